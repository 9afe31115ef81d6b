/*
 * Turns a QLabel into a clickable control by filtering its own events. A left-button release
 * inside it, or Space, Return or Enter pressed, runs the command and is consumed, and every other
 * event passes on.
 */
#include "shell/widgets/LabelClicks.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include <utility>

namespace ves {

LabelClicks::LabelClicks(QLabel& label, std::function<void()> command)
    : QObject(&label)
    , m_label(label)
    , m_command(std::move(command))
{
    // Without focus the label would never get key presses, so the key branch could never run.
    m_label.setFocusPolicy(Qt::StrongFocus);
    m_label.installEventFilter(this);
}

bool LabelClicks::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_label)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // It acts on release, and only inside rect(), so a press dragged off the label does
        // nothing.
        if (mouse->button() == Qt::LeftButton && m_label.rect().contains(mouse->position().toPoint())) {
            m_command();
            return true;
        }
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            m_command();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ves
