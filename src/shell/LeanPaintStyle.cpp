#include "shell/LeanPaintStyle.h"

#include <QApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>

namespace ves {

namespace {

// Fewer than the painter shares out (96 spans): a line along a band gives a span for each
// pixel, a fill across it one for each row.
constexpr int BandPixels = 90;

// How far a part of a scroll bar may be drawn outside its own rectangle (its outline).
constexpr int PartOverhang = 3;

// Draws `area` once for each band along its longer side, clipped to the band: draw(band). The
// band bounds the painter's system clip, which no clip of the style's own reaches past, so
// every pixel is drawn once and comes out as the style draws it whole.
template <class Draw>
void inBands(QPainter* painter, const QRect& area, Draw draw)
{
    QPaintEngine* engine = painter ? painter->paintEngine() : nullptr;
    if (!engine || engine->type() != QPaintEngine::Raster || painter->transform().type() > QTransform::TxTranslate
        || area.isEmpty()) {
        draw(area);
        return;
    }
    const QTransform toDevice = painter->deviceTransform();
    const int band = std::max(1, int(BandPixels / std::max<qreal>(1.0, painter->device()->devicePixelRatio())));
    const bool across = area.width() > area.height();  // bands side by side
    const int length = across ? area.width() : area.height();
    if (length <= band) {
        draw(area);
        return;
    }
    const QRegion system = engine->systemClip();
    const QRegion whole = system.isEmpty() ? QRegion(toDevice.mapRect(area)) : system;
    painter->save();
    for (int start = 0; start < length; start += band) {
        const int size = std::min(band, length - start);
        const QRect part = across ? QRect(area.left() + start, area.top(), size, area.height())
                                  : QRect(area.left(), area.top() + start, area.width(), size);
        engine->setSystemClip(whole.intersected(toDevice.mapRect(part)));
        // Setting a clip makes the engine take the new system clip.
        painter->save();
        painter->setClipRect(part, Qt::IntersectClip);
        draw(part);
        painter->restore();
    }
    engine->setSystemClip(system);
    // As above: the painter's clip, if any, is taken again within the whole system clip.
    if (painter->hasClipping())
        painter->setClipRegion(painter->clipRegion());
    painter->restore();
}

} // namespace

LeanPaintStyle::LeanPaintStyle(const QString& baseStyleName)
    : QProxyStyle(baseStyleName)
{
}

void LeanPaintStyle::use(QWidget& widget)
{
    QWidget* window = widget.window();
    auto* style = window->findChild<LeanPaintStyle*>(QString(), Qt::FindDirectChildrenOnly);
    if (!style) {
        style = new LeanPaintStyle(QApplication::style()->name());
        style->setParent(window);
    }
    widget.setStyle(style);
}

void LeanPaintStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                        const QWidget* widget) const
{
    if (control != CC_ScrollBar) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (!bar) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // A band is drawn with the groove and only those of the other parts that reach into it: the
    // arrows and the slider lie in one or two bands.
    struct Part {
        SubControl control;
        QRect reach;
    };
    Part parts[] = {{SC_ScrollBarSubLine, {}}, {SC_ScrollBarAddLine, {}}, {SC_ScrollBarSlider, {}}};
    for (Part& part : parts) {
        part.reach = proxy()->subControlRect(control, bar, part.control, widget)
                         .adjusted(-PartOverhang, -PartOverhang, PartOverhang, PartOverhang);
    }
    inBands(painter, bar->rect, [&](const QRect& band) {
        QStyleOptionSlider inBand = *bar;
        for (const Part& part : parts) {
            if (!part.reach.intersects(band))
                inBand.subControls &= ~part.control;
        }
        QProxyStyle::drawComplexControl(control, &inBand, painter, widget);
    });
}

void LeanPaintStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    if (element == PE_PanelLineEdit && painter && copyIsFaithful(*painter)
        && qstyleoption_cast<const QStyleOptionFrame*>(option) && !option->rect.isEmpty()) {
        drawPanelFromCopy(*option, *painter, widget);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

bool LeanPaintStyle::copyIsFaithful(const QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    return engine && engine->type() == QPaintEngine::Raster && painter.transform().type() <= QTransform::TxTranslate
           && painter.compositionMode() == QPainter::CompositionMode_SourceOver && painter.opacity() == 1.0;
}

void LeanPaintStyle::drawPanelFromCopy(const QStyleOption& option, QPainter& painter, const QWidget* widget) const
{
    const auto& frame = *qstyleoption_cast<const QStyleOptionFrame*>(&option);
    const qreal ratio = painter.device()->devicePixelRatio();
    // Everything the panel's drawing depends on.
    const QString key = QStringLiteral("ves-lineedit-panel-%1-%2x%3-%4-%5-%6-%7-%8-%9")
                            .arg(baseStyle()->name())
                            .arg(option.rect.width())
                            .arg(option.rect.height())
                            .arg(option.state.toInt())
                            .arg(option.palette.cacheKey())
                            .arg(frame.lineWidth)
                            .arg(frame.midLineWidth)
                            .arg(uint(frame.features.toInt()) | uint(option.direction) << 8)
                            .arg(ratio);
    QPixmap copy;
    if (!QPixmapCache::find(key, &copy)) {
        copy = QPixmap((QSizeF(option.rect.size()) * ratio).toSize());
        copy.setDevicePixelRatio(ratio);
        copy.fill(Qt::transparent);
        QStyleOptionFrame atOrigin = frame;
        atOrigin.rect.moveTo(0, 0);
        QPainter onCopy(&copy);
        QProxyStyle::drawPrimitive(PE_PanelLineEdit, &atOrigin, &onCopy, widget);
        onCopy.end();
        QPixmapCache::insert(key, copy);
    }
    painter.drawPixmap(option.rect.topLeft(), copy);
}

} // namespace ves
