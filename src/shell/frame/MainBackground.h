#pragma once

#include <QImage>

class QPainter;
class QRegion;
class QSize;

namespace ves {

// The main window's background: a pale sky fading into sand, with soft shapes in the launchers'
// colours, drawn for a 640 x 440 area and stretched over the window's whole area as it is. It is
// drawn once for each size and kept; a paint copies it.
//
// All on the program's one thread. Qt's raster painter shares a translucent fill, and a copy
// through a clip of several rectangles, out to its thread pool once they reach about a hundred
// spans (rows or pieces of rows), and starts the pool's threads for it. So the shapes' edges are
// drawn as opaque masks (an opaque fill is not shared out) and laid on pixel by pixel, and a paint
// copies the picture one rectangle of its region at a time.
class MainBackground {
public:
    // Copies the picture of an area of `size` into `region` of the painter's widget.
    void paint(QPainter& painter, const QSize& size, const QRegion& region);

    // The picture of an area of `size` on a device of pixel ratio `ratio`, drawn when the size or
    // ratio changed since the last one.
    const QImage& picture(const QSize& size, qreal ratio);

private:
    QImage m_picture;
};

} // namespace ves
