#pragma once

// Pictures of widgets, for the tests that hold a cheaper way of drawing against the style's own.

#include <QImage>
#include <QPixmap>
#include <QSizeF>
#include <QStyle>
#include <QWidget>

#include <string>

namespace ves::test {

// The widget as it paints itself on a device of that pixel ratio.
inline QImage drawn(QWidget& part, qreal ratio = 1.0)
{
    QPixmap device((QSizeF(part.size()) * ratio).toSize());
    device.setDevicePixelRatio(ratio);
    device.fill(Qt::transparent);
    part.render(&device);
    return device.toImage().convertToFormat(QImage::Format_ARGB32);
}

// Where two drawings differ: "" when they are the same.
inline std::string differences(const QImage& one, const QImage& other)
{
    if (one.size() != other.size())
        return "sizes differ";
    int count = 0;
    std::string first;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            if (one.pixel(x, y) != other.pixel(x, y) && ++count == 1)
                first = "(" + std::to_string(x) + "," + std::to_string(y) + ")";
        }
    }
    return count == 0 ? std::string() : std::to_string(count) + " pixels, first at " + first;
}

// Where `part` as it draws itself differs from the same part drawn with `style`: "" when nowhere.
inline std::string differencesFromStyle(QWidget& part, QStyle& style, qreal ratio = 1.0)
{
    const QImage own = drawn(part, ratio);
    QStyle* ownStyle = part.style();
    part.setStyle(&style);
    const QImage styles = drawn(part, ratio);
    part.setStyle(ownStyle);
    return differences(own, styles);
}

} // namespace ves::test
