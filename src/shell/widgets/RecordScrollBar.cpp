#include "shell/widgets/RecordScrollBar.h"

#include "shell/widgets/LeanPaintStyle.h"

#include <QScrollBar>

#include <utility>

namespace ves {

RecordScrollBar::RecordScrollBar(QScrollBar& bar, std::function<void(int value)> moved)
    : QObject(&bar)
    , m_bar(bar)
    , m_moved(std::move(moved))
{
    // A click in the trough steps one record, as the arrows do.
    m_bar.setPageStep(1);
    // Every record shown moves it: it is repainted each time.
    LeanPaintStyle::use(m_bar);
    connect(&m_bar, &QScrollBar::valueChanged, this, [this](int value) {
        if (!m_placing)
            m_moved(value);
    });
}

void RecordScrollBar::place(int minimum, int maximum, int value)
{
    const bool wasPlacing = std::exchange(m_placing, true);
    m_bar.setRange(minimum, maximum);
    m_bar.setValue(value);
    m_placing = wasPlacing;
}

} // namespace ves
