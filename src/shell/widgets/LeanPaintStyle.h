#pragma once

#include <QProxyStyle>

#include <initializer_list>

class QWidget;

namespace ves {

// The application's own style with two of its drawings made cheap for widgets that a command
// repaints each time, and every pixel as the style draws it:
// - a scroll bar is drawn in bands a few dozen pixels long. Qt's raster painter shares a fill
//   or line of many spans (the groove and the slider) out to its thread pool and waits for the
//   pieces; the hand-over and the wait cost far more than the drawing. A band is too short to
//   be shared out. Each band is drawn with the groove and only the parts (arrows, slider) that
//   reach into it.
// - a line edit's frame and background (its panel) are drawn once for each size, state and
//   palette and then copied. The style strokes the rounded frame pixel by pixel, a painter
//   call for each, which costs several times the copy. With Fusion a scroll bar's groove is
//   copied the same way.
class LeanPaintStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit LeanPaintStyle(const QString& baseStyleName);

    // Makes `widget` draw with the lean style of its window (made on first use, owned by the
    // window).
    static void use(QWidget& widget);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

private:
    // False when the painter cannot take the copy as the style would draw it (not the raster
    // engine, a transform beyond a move and the device's pixel ratio, another composition or
    // some transparency).
    static bool copyIsFaithful(const QPainter& painter);
    void drawPanelFromCopy(const QStyleOption& option, QPainter& painter, const QWidget* widget) const;
    // The key of a copied drawing: what it is, what it depends on in the option and the painter,
    // and `more`.
    QString copyKey(const char* drawing, const QStyleOption& option, const QPainter& painter,
                    std::initializer_list<qint64> more) const;
    // The drawing of `key`, from the cache, or made by draw(painter of the copy, option at the
    // copy's origin) on a transparent copy of the option's size and kept.
    template <class Option, class Draw>
    static QPixmap copyOf(const QString& key, const Option& option, const QPainter& painter, Draw draw);
};

} // namespace ves
