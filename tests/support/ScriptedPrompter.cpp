/*
 * A test double for the prompter that checks each dialog the program opens against a queue of
 * expected steps. The expect builders append steps to m_script and return the prompter, so calls
 * chain. Every message, input and hidden input goes through take. take logs the rendered prompt in
 * m_shown, pops the front step and compares the two as lines built by describe. A match runs the
 * step's action and returns the scripted answer. A mismatch, or a prompt with no step left,
 * records a GoogleTest failure and falls back to a cancel-like result. verifyDone reports any
 * steps never used.
 */
#include "ScriptedPrompter.h"

#include <gtest/gtest.h>

namespace ves::test {

namespace {
// An empty title is read as the application title on both the scripted and the shown side, so a
// step written with the default matches a prompt shown with an empty title.
QString effectiveTitle(const QString& title)
{
    return title.isEmpty() ? ApplicationTitle : title;
}

// Gives the button set's name for the rendered line; "?" only covers a value outside the listed
// cases.
const char* buttonsName(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok:
        return "Ok";
    case Buttons::OkCancel:
        return "OkCancel";
    case Buttons::YesNo:
        return "YesNo";
    case Buttons::YesNoCancel:
        return "YesNoCancel";
    }
    return "?";
}
} // namespace

ScriptedPrompter& ScriptedPrompter::expectMessage(const QString& text, const QString& title, Buttons buttons, Icon icon,
                                                  Answer answer, Action whileOpen)
{
    // The brace list follows Step's field order: kind, text, title, buttons, icon, default text
    // (empty for a message), answer, typed text (empty), then the action.
    m_script.push_back(
        {Kind::Message, text, effectiveTitle(title), buttons, icon, {}, answer, {}, std::move(whileOpen)});
    return *this;
}

ScriptedPrompter& ScriptedPrompter::expectMessage(const QString& text, Answer answer)
{
    return expectMessage(text, ApplicationTitle, Buttons::Ok, Icon::None, answer);
}

ScriptedPrompter& ScriptedPrompter::expectInput(const QString& prompt, const QString& title, const QString& defaultText,
                                                const QString& answer, Action whileOpen)
{
    // Input steps store OkCancel, no icon and Answer::Ok, the same values input() passes to take.
    // Only prompt, title and default text can make an input step differ.
    m_script.push_back({Kind::Input, prompt, effectiveTitle(title), Buttons::OkCancel, Icon::None, defaultText,
                        Answer::Ok, answer, std::move(whileOpen)});
    return *this;
}

ScriptedPrompter& ScriptedPrompter::expectHiddenInput(const QString& prompt, const QString& title,
                                                      const QString& answer, Action whileOpen)
{
    m_script.push_back({Kind::HiddenInput,
                        prompt,
                        effectiveTitle(title),
                        Buttons::OkCancel,
                        Icon::None,
                        {},
                        Answer::Ok,
                        answer,
                        std::move(whileOpen)});
    return *this;
}

// Matching compares these lines, so a field left out is never checked. The icon counts only when
// it is Information, and buttons are ignored for both input kinds. Example: text "Save?", title
// "T", YesNo and no icon give "message [Save?] title [T] buttons YesNo"; with the Information icon
// the line ends in " information icon".
QString ScriptedPrompter::describe(Kind kind, const QString& text, const QString& title, Buttons buttons, Icon icon,
                                   const QString& defaultText)
{
    switch (kind) {
    case Kind::Message:
        return QStringLiteral("message [%1] title [%2] buttons %3%4")
            .arg(text, title, QLatin1String(buttonsName(buttons)),
                 icon == Icon::Information ? QStringLiteral(" information icon") : QString());
    case Kind::Input:
        return QStringLiteral("input [%1] title [%2] default [%3]").arg(text, title, defaultText);
    case Kind::HiddenInput:
        return QStringLiteral("hidden input [%1] title [%2]").arg(text, title);
    }
    return {};
}

std::optional<ScriptedPrompter::Step> ScriptedPrompter::take(Kind kind, const QString& text, const QString& title,
                                                             Buttons buttons, Icon icon, const QString& defaultText)
{
    const QString shownNow = describe(kind, text, effectiveTitle(title), buttons, icon, defaultText);
    // The prompt is logged before any check, so shown() also lists prompts that failed to match.
    m_shown << shownNow;
    if (m_script.empty()) {
        ADD_FAILURE() << "Unexpected prompt: " << shownNow.toStdString();
        return std::nullopt;
    }
    // The front step is consumed even when it then fails to match, so the next prompt is compared
    // with the step after it.
    Step step = std::move(m_script.front());
    m_script.pop_front();
    const QString expected = describe(step.kind, step.text, step.title, step.buttons, step.icon, step.defaultText);
    if (expected != shownNow) {
        ADD_FAILURE() << "Prompt differs from the script.\n  expected: " << expected.toStdString()
                      << "\n  shown:    " << shownNow.toStdString();
        return std::nullopt;
    }
    // The action runs after the match and before the answer goes back, as the user's clicks would
    // run inside an open modal box. A prompt it opens takes the next step in the script.
    if (step.whileOpen)
        step.whileOpen();
    return step;
}

Answer ScriptedPrompter::message(const QString& text, const QString& title, Buttons buttons, Icon icon)
{
    const auto step = take(Kind::Message, text, title, buttons, icon, {});
    if (step)
        return step->answer;
    // With no usable step, the answer is the most cautious one the buttons offer: Ok for Ok alone,
    // No for YesNo, and Cancel for OkCancel and YesNoCancel.
    return buttons == Buttons::Ok ? Answer::Ok : (buttons == Buttons::YesNo ? Answer::No : Answer::Cancel);
}

QString ScriptedPrompter::input(const QString& prompt, const QString& title, const QString& defaultText)
{
    const auto step = take(Kind::Input, prompt, title, Buttons::OkCancel, Icon::None, defaultText);
    // A failed match returns an empty string.
    return step ? step->typed : QString();
}

QString ScriptedPrompter::hiddenInput(const QString& prompt, const QString& title)
{
    const auto step = take(Kind::HiddenInput, prompt, title, Buttons::OkCancel, Icon::None, {});
    return step ? step->typed : QString();
}

void ScriptedPrompter::verifyDone()
{
    for (const Step& step : m_script)
        ADD_FAILURE()
            << "Scripted prompt never shown: "
            << describe(step.kind, step.text, step.title, step.buttons, step.icon, step.defaultText).toStdString();
    // Clearing means a second call reports nothing, and done() is true afterwards.
    m_script.clear();
}

} // namespace ves::test
