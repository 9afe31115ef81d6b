/*
 * Keeps a record window's mode and recaptions its two buttons whenever set() changes it. showOn()
 * only remembers the buttons; it writes no caption itself.
 */
#include "shell/widgets/WindowMode.h"

#include <QAbstractButton>

namespace ves {

namespace {

const TranslatedText FinishedSaveCaption = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Finished/Save"));
const TranslatedText StopViewCaption = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Stop View"));

} // namespace

WindowMode::WindowMode(TranslatedText makeCaption, TranslatedText viewCaption)
    : m_makeCaption(makeCaption)
    , m_viewCaption(viewCaption)
{}

void WindowMode::showOn(QAbstractButton& makeOrSaveButton, QAbstractButton& viewOrStopButton)
{
    m_makeOrSaveButton = &makeOrSaveButton;
    m_viewOrStopButton = &viewOrStopButton;
}

void WindowMode::set(Mode mode)
{
    m_mode = mode;
    // Until showOn() has run, set() records the mode alone, and the buttons get no caption before
    // the next set().
    if (m_makeOrSaveButton)
        m_makeOrSaveButton->setText(mode == Mode::Adding ? FinishedSaveCaption : m_makeCaption);
    if (m_viewOrStopButton)
        m_viewOrStopButton->setText(mode == Mode::Viewing ? StopViewCaption : m_viewCaption);
}

} // namespace ves
