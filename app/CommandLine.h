#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace ves {

// What `--version` prints: "Vesmarin <version>".
QString versionText();

// What `--help` prints: what the program does and where its data lives, from the current folder
// and the environment (the desktop menu starts the program in the user's data folder).
QString helpText(const QString& currentFolder);

// The folder a start from the desktop menu works in: "$XDG_DATA_HOME/Vesmarin", or
// "~/.local/share/Vesmarin" when XDG_DATA_HOME is unset or not an absolute path.
// The menu's launcher script chooses the same folder.
QString menuDataFolder();

// Answers `--version` and `--help` (the first of them on the command line wins): the text to
// print, after which the program ends. Any other argument is passed over.
std::optional<QString> commandLineAnswer(const QStringList& arguments, const QString& currentFolder);

} // namespace ves
