/*
 * Passes the memo window's boxes on to the program's prompter while counting how many are open.
 * Each box call holds a Wait for its duration. A Wait raises the count when made, lowers it when
 * destroyed, and runs the all-closed callback when the count reaches zero. beep opens no box, so
 * it is not counted.
 */
#include "memos/MemoPrompts.h"

namespace ves {

MemoPrompts::MemoPrompts(Prompter& prompter)
    : m_prompter(prompter)
{}

MemoPrompts::Wait::Wait(MemoPrompts& prompts)
    : m_prompts(prompts)
{
    ++m_prompts.m_waiting;
}

MemoPrompts::Wait::~Wait()
{
    // Only the drop to zero runs the callback, so a box opened while another waits adds no extra
    // call.
    if (--m_prompts.m_waiting == 0 && m_prompts.m_allClosed)
        m_prompts.m_allClosed();
}

Answer MemoPrompts::message(const QString& text, const QString& title, Buttons buttons, Icon icon)
{
    const Wait open(*this);
    return m_prompter.message(text, title, buttons, icon);
}

QString MemoPrompts::input(const QString& prompt, const QString& title, const QString& defaultText)
{
    const Wait open(*this);
    return m_prompter.input(prompt, title, defaultText);
}

QString MemoPrompts::hiddenInput(const QString& prompt, const QString& title)
{
    const Wait open(*this);
    return m_prompter.hiddenInput(prompt, title);
}

void MemoPrompts::beep()
{
    m_prompter.beep();
}

} // namespace ves
