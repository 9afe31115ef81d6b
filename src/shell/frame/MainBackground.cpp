#include "shell/frame/MainBackground.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include <algorithm>
#include <array>

namespace ves {

namespace {

constexpr qreal DesignWidth = 640;
constexpr qreal DesignHeight = 440;
const QColor SkyTop(0xe7, 0xf0, 0xf8);
const QColor SkyBottom(0xf7, 0xf3, 0xe8);

// A shape laid over the sky in its colour at its own opacity.
struct Shape {
    QPainterPath path;
    QRgb colour;
    qreal opacity;
};

QPainterPath circle(qreal x, qreal y, qreal radius)
{
    QPainterPath path;
    path.addEllipse(QPointF(x, y), radius, radius);
    return path;
}

QPainterPath hills()
{
    QPainterPath path(QPointF(0, 330));
    path.cubicTo(160, 290, 300, 370, 460, 330);
    path.cubicTo(620, 290, 640, 300, 640, 300);
    path.lineTo(640, DesignHeight);
    path.lineTo(0, DesignHeight);
    path.closeSubpath();
    return path;
}

// In the order they are laid on.
const std::array<Shape, 5>& shapes()
{
    static const std::array<Shape, 5> all{{
        {circle(40, 400, 140), 0x2f6fb0, 0.07},
        {circle(610, 60, 120), 0xe0a030, 0.09},
        {circle(560, 420, 90), 0x1f9e89, 0.08},
        {circle(170, 40, 70), 0xd9594c, 0.06},
        {hills(), 0x7a5ea8, 0.06},
    }};
    return all;
}

// `under` moved towards `over` by weight / 65536.
QRgb mixed(QRgb under, QRgb over, int weight)
{
    const auto channel = [weight](int from, int to) { return from + (((to - from) * weight + 32768) >> 16); };
    return qRgb(channel(qRed(under), qRed(over)), channel(qGreen(under), qGreen(over)),
                channel(qBlue(under), qBlue(over)));
}

// The sky fades from top to bottom: each row in one colour, taken at the row's middle.
void drawSky(QImage& picture)
{
    const int height = picture.height();
    for (int y = 0; y < height; ++y) {
        const int along = int((y + 0.5) * 65536 / height);
        const QRgb colour = mixed(SkyTop.rgb(), SkyBottom.rgb(), along);
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        std::fill(row, row + picture.width(), colour);
    }
}

// Lays `shape` over the picture: its coverage of each pixel, antialiased, is drawn opaque on a
// transparent mask of the shape's reach, and the pixel moves towards the shape's colour by its
// opacity times the coverage.
void layOn(QImage& picture, const Shape& shape, const QTransform& toPixels)
{
    const QRect reach = toPixels.mapRect(shape.path.boundingRect()).toAlignedRect() & picture.rect();
    if (reach.isEmpty())
        return;
    QImage mask(reach.size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    QPainter onMask(&mask);
    onMask.setRenderHint(QPainter::Antialiasing);
    onMask.setTransform(toPixels * QTransform::fromTranslate(-reach.left(), -reach.top()));
    onMask.fillPath(shape.path, Qt::black);
    onMask.end();

    // The weight of a covered pixel for each of the 255 steps of coverage, out of 65536.
    const qreal perStep = shape.opacity * 65536 / 255;
    for (int y = 0; y < reach.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(reach.top() + y)) + reach.left();
        const auto* coverage = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < reach.width(); ++x) {
            if (const int covered = qAlpha(coverage[x]))
                row[x] = mixed(row[x], shape.colour, int(covered * perStep));
        }
    }
}

QImage drawPicture(const QSize& pixels)
{
    QImage picture(pixels, QImage::Format_RGB32);
    if (picture.isNull())
        return picture;
    drawSky(picture);
    const QTransform toPixels = QTransform::fromScale(pixels.width() / DesignWidth, pixels.height() / DesignHeight);
    for (const Shape& shape : shapes())
        layOn(picture, shape, toPixels);
    return picture;
}

} // namespace

const QImage& MainBackground::picture(const QSize& size, qreal ratio)
{
    const QSize pixels = (QSizeF(size) * ratio).toSize();
    if (m_picture.size() != pixels || m_picture.devicePixelRatio() != ratio) {
        m_picture = drawPicture(pixels);
        m_picture.setDevicePixelRatio(ratio);
    }
    return m_picture;
}

void MainBackground::paint(QPainter& painter, const QSize& size, const QRegion& region)
{
    const qreal ratio = painter.device()->devicePixelRatio();
    const QImage& shown = picture(size, ratio);
    // Clipped to one rectangle the copy is a plain copy of rows; through a clip of several
    // rectangles it would be a fill.
    for (const QRect& rect : region) {
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
        painter.drawImage(QRectF(rect), shown, QRectF(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio));
        painter.restore();
    }
}

} // namespace ves
