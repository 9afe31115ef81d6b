/*
 * Keeps each program window's place in the settings store and keeps the window wholly on its
 * screen. An event filter on the window restores the kept place and fits it on screen when it is
 * shown, and saves the place after moves and resizes and when the window hides or closes. For a
 * second after showing, moves and resizes are fitted again, since the window manager may still be
 * placing the window. Moves and resizes made here set m_adjusting so that the filter ignores their
 * events; minimised, maximised and full-screen states are never saved.
 */
#include "shell/WindowPlacement.h"

#include "platform/Settings.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <utility>

namespace ves {

namespace {

const QString WindowsSection = QStringLiteral("Windows");

// How long after showing a move or resize is still the window manager placing the window.
constexpr qint64 PlacingMilliseconds = 1000;

// "x,y,width,height": the frame's top left corner and the size of the window inside the frame.
QString placeText(const QWidget& window)
{
    return QStringLiteral("%1,%2,%3,%4").arg(window.x()).arg(window.y()).arg(window.width()).arg(window.height());
}

// Accepts only four integers, blanks around each allowed, with positive width and height; anything
// else counts as never placed.
std::optional<QRect> placeFrom(const QString& text)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != 4)
        return std::nullopt;
    int numbers[4];
    for (int n = 0; n < 4; ++n) {
        bool ok = false;
        numbers[n] = parts[n].trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    if (numbers[2] <= 0 || numbers[3] <= 0)
        return std::nullopt;
    return QRect(numbers[0], numbers[1], numbers[2], numbers[3]);
}

// The frame round the window: as the window manager reports it, or, before it has framed the
// window, as large as a title bar and borders usually are.
QMargins frameMargins(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect inside = window.geometry();
    // Equal rectangles mean the window manager has not framed the window yet.
    if (frame != inside)
        return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
                frame.bottom() - inside.bottom()};
    const QStyle* style = window.style();
    const int border = std::max(style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window), 4);
    const int titleBar = std::max(style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window), 24);
    return {border, titleBar + border, border, border};
}

} // namespace

WindowPlacement::WindowPlacement(QWidget& window, Settings& settings)
    : QObject(&window)
    , m_window(window)
    , m_settings(settings)
{
    window.installEventFilter(this);
}

QRect WindowPlacement::fitted(QRect frame, const QRect& available)
{
    frame.setWidth(std::min(frame.width(), available.width()));
    frame.setHeight(std::min(frame.height(), available.height()));
    // Shrinking first keeps the clamp bounds ordered; with available 0..1919 and a frame 400 wide
    // at left 1800, the left becomes 1520.
    frame.moveLeft(std::clamp(frame.left(), available.left(), available.right() + 1 - frame.width()));
    frame.moveTop(std::clamp(frame.top(), available.top(), available.bottom() + 1 - frame.height()));
    return frame;
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event)
{
    // Moves and resizes made here pass through untouched, so they are neither saved nor fitted
    // again.
    if (watched != &m_window || m_adjusting)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Show:
        restore();
        fitOnScreen();
        m_shown.start();
        break;
    case QEvent::Hide:
    case QEvent::Close:
        if (!m_window.isMinimized() && !m_window.isMaximized() && !m_window.isFullScreen())
            save();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (!m_window.isVisible() || m_window.isMinimized() || m_window.isMaximized() || m_window.isFullScreen())
            break;
        // Within a second of showing, a move is taken as the window manager's placement and fitted
        // before it is saved.
        if (m_shown.isValid() && m_shown.elapsed() < PlacingMilliseconds)
            fitOnScreen();
        save();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void WindowPlacement::restore()
{
    const QString kept = m_settings.value(settingkeys::Application, WindowsSection, key(), {});
    const auto place = placeFrom(kept);
    if (!place)
        return;
    const bool wasAdjusting = std::exchange(m_adjusting, true);
    // A kept size below the window's minimum size grows to that minimum.
    m_window.resize(place->size().expandedTo(m_window.minimumSize()));
    m_window.move(place->topLeft());
    m_adjusting = wasAdjusting;
}

void WindowPlacement::fitOnScreen()
{
    const QMargins margins = frameMargins(m_window);
    // pos() is the frame's corner, so only the right and bottom grow, by the whole frame's width
    // and height.
    const QRect frame = QRect(m_window.pos(), m_window.size()).marginsAdded(QMargins(0, 0, margins.left() + margins.right(),
                                                                                     margins.top() + margins.bottom()));
    // The screen under the frame's centre, else the window's own; with neither, nothing moves.
    QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = m_window.screen();
    if (!screen)
        return;
    const QRect place = fitted(frame, screen->availableGeometry());
    if (place == frame)
        return;
    const bool wasAdjusting = std::exchange(m_adjusting, true);
    // Shrinking by the margins turns the fitted frame back into the size inside it.
    m_window.resize(place.size().shrunkBy(margins).expandedTo(m_window.minimumSize()));
    m_window.move(place.topLeft());
    m_adjusting = wasAdjusting;
}

void WindowPlacement::save()
{
    const QString place = placeText(m_window);
    // A window without an object name is never saved, and an unchanged place is not written again.
    if (key().isEmpty() || place == m_saved)
        return;
    m_settings.setValue(settingkeys::Application, WindowsSection, key(), place);
    m_saved = place;
}

QString WindowPlacement::key() const
{
    return m_window.objectName();
}

} // namespace ves
