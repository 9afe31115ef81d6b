#pragma once

#include <QString>

class QAbstractButton;

namespace ves {

// Makes a button one of the program's picture buttons: its picture (the drawing named after
// `word` in small letters without blanks, e.g. "Update" -> :/icons/tool-update.svg, "No Alarm"
// -> :/icons/tool-noalarm.svg; a tile with the word's first letter where there is none), a
// tooltip and the accessible name `word`, which is the word the window's label row puts under
// the picture.
void setUpPictureButton(QAbstractButton& button, const QString& word);

} // namespace ves
