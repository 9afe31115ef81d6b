#pragma once

#include <QString>

class QAbstractButton;

namespace ves {

// Makes a button one of the program's picture buttons: its picture (the icon named after
// `word`, e.g. "Update" -> :/icons/tool-update.svg), a tooltip and the accessible name `word`,
// which is the word the window's label row puts under the picture.
void setUpPictureButton(QAbstractButton& button, const QString& word);

} // namespace ves
