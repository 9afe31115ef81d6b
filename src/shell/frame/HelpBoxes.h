#pragma once

#include "platform/Prompter.h"

#include <QString>

namespace ves {

// The program's version, as the build names it (the project version in the top CMakeLists.txt).
QString programVersion();

// A window's basic help: an information box with an OK button, the given title and text.
void showHelpBox(Prompter& prompter, const QString& title, const QString& text);

// The about box that every window with a menu shows.
void showAboutBox(Prompter& prompter);

} // namespace ves
