#pragma once

#include <QObject>

#include <functional>

class QLabel;

namespace ves {

// Makes a label act as a button: a left click on it, or Space or Return while it has the
// focus, runs the command.
class LabelClicks : public QObject {
    Q_OBJECT
public:
    LabelClicks(QLabel& label, std::function<void()> command);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel& m_label;
    std::function<void()> m_command;
};

} // namespace ves
