#pragma once

#include <QObject>

#include <functional>

class QScrollBar;

namespace ves {

// The scroll bar that moves a window from record to record. The window's own placing of it is
// no move by the user (a range that clamps the value changes it too): only the user's moves
// reach `moved`. A click in its trough steps one record.
class RecordScrollBar : public QObject {
    Q_OBJECT
public:
    RecordScrollBar(QScrollBar& bar, std::function<void(int value)> moved);

    void place(int minimum, int maximum, int value);

private:
    QScrollBar& m_bar;
    std::function<void(int)> m_moved;
    bool m_placing = false;
};

} // namespace ves
