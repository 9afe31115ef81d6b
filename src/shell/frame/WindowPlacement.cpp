#include "shell/frame/WindowPlacement.h"

#include "platform/Settings.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>
#include <utility>

namespace ves {

namespace {

const QString WindowsSection = QStringLiteral("Windows");

// How long a window shown where the window manager chose is watched: a check every 20 ms for a
// second.
constexpr int FramingChecks = 50;
constexpr int FramingCheckMsecs = 20;

// "x,y,width,height": the window inside its frame, on the desktop. Kept without the frame, which
// is unknown when the window is placed again.
QString placeText(const QWidget& window)
{
    const QRect inside = window.geometry();
    return QStringLiteral("%1,%2,%3,%4").arg(inside.x()).arg(inside.y()).arg(inside.width()).arg(inside.height());
}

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

// The frame round the window as the window manager reports it; none before it has framed the
// window. A guessed frame would move a window that stands against the screen's edge a little
// further in each time it opens.
QMargins frameMargins(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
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
    frame.moveLeft(std::clamp(frame.left(), available.left(), available.right() + 1 - frame.width()));
    frame.moveTop(std::clamp(frame.top(), available.top(), available.bottom() + 1 - frame.height()));
    return frame;
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_window || m_adjusting)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Show:
        m_activatedSinceShown = false;
        place();
        fitWhenFramed(FramingChecks);
        break;
    case QEvent::WindowActivate:
        m_activatedSinceShown = true;
        break;
    case QEvent::Move:
    case QEvent::Resize:
        // Noted only: a drag moves the window many times a second, and the store is written once,
        // when the window goes.
        if (m_window.isVisible() && !m_window.isMinimized() && !m_window.isMaximized() && !m_window.isFullScreen()) {
            m_place = placeText(m_window);
            if (isUsersChange(*event))
                m_placedByUser = true;
        }
        break;
    case QEvent::Close:
    case QEvent::Hide:
        save();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// The window manager places and frames a window before it activates it, and tells each change
// as the window system's event; the program's own changes are no events of the window system,
// and the window system's answer to one of them brings back the geometry asked for.
bool WindowPlacement::isUsersChange(const QEvent& event) const
{
    return event.spontaneous() && m_activatedSinceShown && m_window.geometry() != m_requested;
}

void WindowPlacement::setPlace(const QRect& inside)
{
    const bool wasAdjusting = std::exchange(m_adjusting, true);
    m_window.setGeometry(inside);
    m_adjusting = wasAdjusting;
    m_requested = m_window.geometry();
}

// One request for the window's place, made as it shows: a second one while the window system
// still answers the first would see stale sizes and places come back. The frame, once the window
// manager has put it round the window, is moved onto the screen where it is not wholly on it.
void WindowPlacement::place()
{
    const std::optional<QRect> kept = placeFrom(m_settings.value(settingkeys::Application, WindowsSection, key(), {}));
    // A window that nobody placed is placed by the window manager.
    if (!kept && !m_window.testAttribute(Qt::WA_Moved))
        return;
    QRect inside = kept.value_or(m_window.geometry());
    inside.setSize(inside.size().expandedTo(m_window.minimumSize()));

    const QMargins margins = frameMargins(m_window);
    const QRect frame = inside.marginsAdded(margins);
    QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = m_window.screen();
    if (screen) {
        inside = fitted(frame, screen->availableGeometry()).marginsRemoved(margins);
        inside.setSize(inside.size().expandedTo(m_window.minimumSize()));
    }
    // Also where the window stands there already: a place set is one the window manager keeps.
    setPlace(inside);
}

void WindowPlacement::fitWhenFramed(int checksLeft)
{
    if (!m_window.isVisible())
        return;
    // The window manager frames the window a moment after it shows, and a window may still grow
    // to its contents then: it is watched for a while and moved onto the screen whenever it is
    // framed and not wholly on it.
    if (checksLeft > 1)
        QTimer::singleShot(FramingCheckMsecs, this, [this, checksLeft] { fitWhenFramed(checksLeft - 1); });
    const QWindow* handle = m_window.windowHandle();
    if (!handle || handle->frameMargins().isNull())
        return;
    // The window system's own account of the frame: the widget's can lag behind it while the
    // window manager is still placing the window (a size of 1x1 was seen), and would pass as on
    // the screen.
    const QRect frame = handle->frameGeometry();
    QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = m_window.screen();
    if (!screen || screen->availableGeometry().contains(frame))
        return;
    QRect inside = fitted(frame, screen->availableGeometry()).marginsRemoved(handle->frameMargins());
    inside.setSize(inside.size().expandedTo(m_window.minimumSize()));
    setPlace(inside);
}

void WindowPlacement::save()
{
    if (!m_placedByUser || key().isEmpty() || m_place.isEmpty() || m_place == m_saved)
        return;
    m_settings.setValue(settingkeys::Application, WindowsSection, key(), m_place);
    m_saved = m_place;
}

QString WindowPlacement::key() const
{
    return m_window.objectName();
}

} // namespace ves
