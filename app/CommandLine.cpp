/*
 * Builds the text that the command line prints for --version and --help, and picks which one
 * applies by scanning the arguments after the program's path. The help names both the current
 * folder and the desktop menu's data folder, which menuDataFolder derives from XDG_DATA_HOME. When
 * neither flag appears the answer is empty, and the caller goes on to start normally.
 */
#include "CommandLine.h"

#include "shell/frame/HelpBoxes.h"

#include <QDir>

namespace ves {

QString versionText()
{
    return QStringLiteral("Vesmarin %1\n").arg(programVersion());
}

QString menuDataFolder()
{
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    // An unset variable reads as empty, which is not absolute, so it falls back just as a relative
    // value such as "data" does.
    if (!QDir::isAbsolutePath(dataHome))
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    // cleanPath folds the doubled slash from a trailing one, so "/home/a/" gives
    // "/home/a/Vesmarin".
    return QDir::cleanPath(dataHome + QStringLiteral("/Vesmarin"));
}

QString helpText(const QString& currentFolder)
{
    return QStringLiteral("Usage: vesmarin [--help | --version]\n"
                          "\n"
                          "Vesmarin is an organiser for everyone who shares this computer: a users book with\n"
                          "passwords, address and phone records, a modem phone dialer that prices and logs its\n"
                          "calls, a phone log and a memo board with alarms.\n"
                          "\n"
                          "Its data files (Book.dat, Phone.dat, Memos.dat, Log.dat, and the .bak copies that\n"
                          "Back Up makes) live in the folder it is started in:\n"
                          "  from a terminal, the current folder: %1\n"
                          "  from the desktop menu, the data folder: %2\n"
                          "One copy runs in a folder: a second start there brings the running copy to the front.\n"
                          "\n"
                          "  --help     show this text and end\n"
                          "  --version  show the version and end\n")
        .arg(QDir::toNativeSeparators(currentFolder), QDir::toNativeSeparators(menuDataFolder()));
}

std::optional<QString> commandLineAnswer(const QStringList& arguments, const QString& currentFolder)
{
    // mid(1) skips the program's own path, and the loop returns at the first flag it meets, so
    // "--help --version" prints the help.
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QLatin1String("--version"))
            return versionText();
        if (argument == QLatin1String("--help"))
            return helpText(currentFolder);
    }
    return std::nullopt;
}

} // namespace ves
