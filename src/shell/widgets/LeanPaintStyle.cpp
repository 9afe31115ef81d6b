#include "shell/widgets/LeanPaintStyle.h"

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
    // Scaled to the device (another pixel ratio), the bands' clips do not fall where the style's
    // drawing does: the scroll bar is drawn whole.
    if (!engine || engine->type() != QPaintEngine::Raster || painter->deviceTransform().type() > QTransform::TxTranslate
        || area.isEmpty()) {
        draw(area);
        return;
    }
    const QTransform toDevice = painter->deviceTransform();
    const int band = BandPixels;
    const bool across = area.width() > area.height(); // bands side by side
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
{}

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
    const auto* bar = control == CC_ScrollBar ? qstyleoption_cast<const QStyleOptionSlider*>(option) : nullptr;
    if (!bar) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // Fusion draws nothing of a scroll bar outside the parts asked for, the groove first: its
    // groove alone can be copied, and the other parts drawn over it.
    const bool grooveFromCopy = painter && copyIsFaithful(*painter) && (bar->subControls & SC_ScrollBarGroove)
        && !bar->rect.isEmpty() && baseStyle()->name().compare(u"fusion", Qt::CaseInsensitive) == 0;
    if (grooveFromCopy) {
        QStyleOptionSlider groove = *bar;
        groove.subControls = SC_ScrollBarGroove;
        const QString key =
            copyKey("scrollbar-groove", *bar, *painter, {bar->orientation, qint64(bar->activeSubControls.toInt())});
        painter->drawPixmap(bar->rect.topLeft(),
                            copyOf(key, groove, *painter, [&](QPainter& onCopy, const QStyleOption& at) {
                                QStyleOptionSlider grooveAt = groove;
                                grooveAt.rect = at.rect;
                                inBands(&onCopy, grooveAt.rect, [&](const QRect&) {
                                    QProxyStyle::drawComplexControl(CC_ScrollBar, &grooveAt, &onCopy, widget);
                                });
                            }));
    }
    // A band is drawn with only those parts that reach into it (the groove too, when it is not
    // copied): the arrows and the slider lie in one or two bands.
    struct Part {
        SubControl control;
        QRect reach;
    };
    Part parts[] = {{SC_ScrollBarSubLine, {}}, {SC_ScrollBarAddLine, {}}, {SC_ScrollBarSlider, {}}};
    for (Part& part : parts) {
        part.reach = proxy()
                         ->subControlRect(control, bar, part.control, widget)
                         .adjusted(-PartOverhang, -PartOverhang, PartOverhang, PartOverhang);
    }
    inBands(painter, bar->rect, [&](const QRect& band) {
        QStyleOptionSlider inBand = *bar;
        if (grooveFromCopy)
            inBand.subControls &= ~SC_ScrollBarGroove;
        for (const Part& part : parts) {
            if (!part.reach.intersects(band))
                inBand.subControls &= ~part.control;
        }
        if (inBand.subControls != SC_None || !grooveFromCopy)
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
    if (!engine || engine->type() != QPaintEngine::Raster
        || painter.compositionMode() != QPainter::CompositionMode_SourceOver || painter.opacity() != 1.0)
        return false;
    // A copy of the device's pixel ratio lands pixel for pixel: the painter moves, or scales by
    // just that ratio.
    const QTransform toDevice = painter.deviceTransform();
    const qreal ratio = painter.device()->devicePixelRatio();
    if (toDevice.type() <= QTransform::TxTranslate)
        return ratio == 1.0;
    return toDevice.type() == QTransform::TxScale && toDevice.m11() == ratio && toDevice.m22() == ratio;
}

void LeanPaintStyle::drawPanelFromCopy(const QStyleOption& option, QPainter& painter, const QWidget* widget) const
{
    const auto& frame = *qstyleoption_cast<const QStyleOptionFrame*>(&option);
    const QString key = copyKey("lineedit-panel", option, painter,
                                {frame.lineWidth, frame.midLineWidth, qint64(frame.features.toInt())});
    painter.drawPixmap(option.rect.topLeft(),
                       copyOf(key, frame, painter, [&](QPainter& onCopy, const QStyleOption& at) {
                           QProxyStyle::drawPrimitive(PE_PanelLineEdit, &at, &onCopy, widget);
                       }));
}

QString LeanPaintStyle::copyKey(const char* drawing, const QStyleOption& option, const QPainter& painter,
                                std::initializer_list<qint64> more) const
{
    // Everything the drawing depends on: the option's size, state, palette (and the colour group
    // it draws with) and direction, the device's pixel ratio and what the drawing adds.
    QString key = QStringLiteral("ves-") + QLatin1StringView(drawing) + u'-' + baseStyle()->name();
    for (const qint64 value : {qint64(option.rect.width()), qint64(option.rect.height()), qint64(option.state.toInt()),
                               qint64(option.palette.cacheKey()), qint64(option.palette.currentColorGroup()),
                               qint64(option.direction), qint64(painter.device()->devicePixelRatio() * 1000)}) {
        key += u'-';
        key += QString::number(value);
    }
    for (const qint64 value : more) {
        key += u'-';
        key += QString::number(value);
    }
    return key;
}

template <class Option, class Draw>
QPixmap LeanPaintStyle::copyOf(const QString& key, const Option& option, const QPainter& painter, Draw draw)
{
    QPixmap copy;
    if (QPixmapCache::find(key, &copy))
        return copy;
    const qreal ratio = painter.device()->devicePixelRatio();
    copy = QPixmap((QSizeF(option.rect.size()) * ratio).toSize());
    copy.setDevicePixelRatio(ratio);
    copy.fill(Qt::transparent);
    Option atOrigin = option;
    atOrigin.rect.moveTo(0, 0);
    QPainter onCopy(&copy);
    draw(onCopy, atOrigin);
    onCopy.end();
    QPixmapCache::insert(key, copy);
    return copy;
}

} // namespace ves
