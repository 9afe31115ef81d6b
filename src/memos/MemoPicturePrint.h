#pragma once

#include "platform/Printer.h"

#include <QRect>

#include <vector>

class QLayout;
class QWidget;

namespace ves {

// A control that the picture print moves, its place given in 1/1440 inch from the top left
// of the window's client area. A height of 0 keeps the control's own height.
struct PicturePlace {
    QWidget* control;
    QRect twips;
};

// Prints the window's image with some controls hidden and others moved and resized, then puts
// every control back exactly as it was (place, size and visibility) and lets `layout` manage
// them again. Gives what the printer gave.
bool printWindowPicture(Printer& printer, QWidget& window, QLayout& layout, const std::vector<QWidget*>& hidden,
                        const std::vector<PicturePlace>& moved);

// Converts a place in 1/1440 inch to pixels of the widget's screen.
QRect twipsToPixels(const QWidget& widget, const QRect& twips);

} // namespace ves
