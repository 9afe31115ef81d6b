#pragma once

#include <QObject>
#include <QRect>
#include <QString>

class QWidget;

namespace ves {

class Settings;

// Where a program window stands on screen. A window the user moved or resized opens there again
// next time: its place is kept in the settings store (section "Windows", the window's object
// name as key). Wherever it would open, it is moved, and shrunk if need be, to lie wholly -
// frame and title bar included - on the screen it appears on. A window that was never placed
// is placed by the window manager; once it has framed the window, a window it left partly off
// the screen is moved onto it.
class WindowPlacement : public QObject {
    Q_OBJECT
public:
    WindowPlacement(QWidget& window, Settings& settings);

    // The frame rectangle moved, and shrunk where it is larger, to lie wholly within `available`.
    static QRect fitted(QRect frame, const QRect& available);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Places a window kept in the settings store; false when it was never placed.
    bool place();
    // The window manager placed the window: moves it onto the screen where it is not wholly on it.
    void fitWhenFramed(int checksLeft);
    // Keeps the window's last place in the settings store, when it changed.
    void save();
    QString key() const;

    QWidget& m_window;
    Settings& m_settings;
    bool m_adjusting = false;  // moves and resizes made here are no user's
    QString m_place;           // where the window stands now (while shown, not minimised or maximised)
    QString m_saved;           // the place last kept
};

} // namespace ves
