#pragma once

#include <QObject>
#include <QRect>
#include <QString>

class QEvent;
class QWidget;

namespace ves {

class Settings;

// Where a program window stands on screen. A window the user moved or resized opens there again
// next time: its place is kept in the settings store (section "Windows", the window's object
// name as key). Where the window manager or the program put a window is not kept, so a window
// nobody moved keeps opening at the size its contents ask for. Wherever it would open, it is
// moved, and shrunk if need be, to lie wholly - frame and title bar included - on the screen it
// appears on, once the window manager has framed it. A window that was never placed is placed by
// the window manager.
class WindowPlacement : public QObject {
    Q_OBJECT
public:
    WindowPlacement(QWidget& window, Settings& settings);

    // The frame rectangle moved, and shrunk where it is larger, to lie wholly within `available`.
    static QRect fitted(QRect frame, const QRect& available);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Places a window kept in the settings store, or one the program placed before showing it.
    void place();
    // The window manager placed the window: moves it onto the screen where it is not wholly on it.
    void fitWhenFramed(int checksLeft);
    // Keeps the window's last place in the settings store, when the user changed it.
    void save();
    // True for a move or resize the user made (through the window manager) since the window showed.
    bool isUsersChange(const QEvent& event) const;
    // Sets the window's geometry inside its frame, as the placement's own change.
    void setPlace(const QRect& inside);
    QString key() const;

    QWidget& m_window;
    Settings& m_settings;
    bool m_adjusting = false;           // moves and resizes made here are no user's
    QString m_place;                    // where the window stands now (while shown, not minimised or maximised)
    QString m_saved;                    // the place last kept
    bool m_activatedSinceShown = false; // placing and framing are done when the window manager activates it
    bool m_placedByUser = false;
    QRect m_requested; // the geometry this placement asked for last
};

} // namespace ves
