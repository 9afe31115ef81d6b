/*
 * Prints a window's image with some controls hidden and others moved, then restores them.
 * printWindowPicture keeps a PictureArrangement alive across the print call. Its constructor
 * disables the layout, records each control's geometry and visibility, and then hides or moves the
 * controls. Its destructor restores the controls in reverse order, re-enables the layout and
 * returns the focus. twipsToPixels scales places by the widget's logical DPI.
 */
#include "memos/MemoPicturePrint.h"

#include <QApplication>
#include <QLayout>
#include <QPointer>
#include <QWidget>

namespace ves {

namespace {

constexpr int TwipsPerInch = 1440;

// Takes the controls out of the layout's hands for as long as it lives, and puts them back.
class PictureArrangement {
public:
    PictureArrangement(QLayout& layout, const std::vector<QWidget*>& hidden, const std::vector<PicturePlace>& moved)
        : m_layout(layout)
        , m_focused(QApplication::focusWidget())
    {
        // Disabled so that the layout does not put the moved controls back before the image is
        // taken.
        m_layout.setEnabled(false);
        for (QWidget* control : hidden) {
            remember(control);
            control->hide();
        }
        for (const PicturePlace& place : moved) {
            remember(place.control);
            QRect pixels = twipsToPixels(*place.control, place.twips);
            // A requested height of 0 would otherwise make the control zero pixels tall.
            if (place.twips.height() == 0)
                pixels.setHeight(place.control->height());
            place.control->setGeometry(pixels);
        }
    }

    ~PictureArrangement()
    {
        // A control both hidden and moved is remembered twice. Going backwards ends with the first
        // record, its state before any change.
        for (auto saved = m_saved.rbegin(); saved != m_saved.rend(); ++saved) {
            saved->control->setGeometry(saved->geometry);
            saved->control->setVisible(!saved->wasHidden);
        }
        m_layout.setEnabled(true);
        // Hiding the control that had the focus passed it on down the tab order (into the user
        // box, its text selected): it goes back where it was.
        if (m_focused && m_focused->isVisible() && QApplication::focusWidget() != m_focused)
            m_focused->setFocus(Qt::OtherFocusReason);
    }

    PictureArrangement(const PictureArrangement&) = delete;
    PictureArrangement& operator=(const PictureArrangement&) = delete;

private:
    struct Saved {
        QWidget* control;
        QRect geometry;
        bool wasHidden;
    };

    void remember(QWidget* control) { m_saved.push_back({control, control->geometry(), control->isHidden()}); }

    QLayout& m_layout;
    // Becomes null if the focused widget is deleted, so the destructor then skips restoring focus.
    QPointer<QWidget> m_focused;
    std::vector<Saved> m_saved;
};

int toPixels(int twips, int dotsPerInch)
{
    // Truncates. For example, 720 twips at 96 dpi gives 48 pixels, and 100 twips gives 9600 / 1440
    // = 6.
    return twips * dotsPerInch / TwipsPerInch;
}

} // namespace

QRect twipsToPixels(const QWidget& widget, const QRect& twips)
{
    const int dpiX = widget.logicalDpiX();
    const int dpiY = widget.logicalDpiY();
    return QRect(toPixels(twips.x(), dpiX), toPixels(twips.y(), dpiY), toPixels(twips.width(), dpiX),
                 toPixels(twips.height(), dpiY));
}

bool printWindowPicture(Printer& printer, QWidget& window, QLayout& layout, const std::vector<QWidget*>& hidden,
                        const std::vector<PicturePlace>& moved)
{
    // Lives until the function returns, so the controls are restored after the print whatever it
    // returns.
    const PictureArrangement arranged(layout, hidden, moved);
    return printer.printWindowImage(window);
}

} // namespace ves
