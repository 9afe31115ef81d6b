/*
 * Implements the two prompt loops behind the phone and rate labels. Each one asks through the
 * Prompter; on a refused answer it shows a message and asks again, and it ends on an empty answer
 * or on one that passes its check. The phone check accepts only digits, blanks, '-', '(' and ')',
 * while the rate check is left to numbers::readCurrency. A NumberEntry's Style decides, window by
 * window, whether the current caption is offered as the default and whether IdleCaption stops the
 * entry.
 */
#include "shell/widgets/Entries.h"
#include "platform/TranslatedText.h"

#include "platform/Numbers.h"

#include <algorithm>
#include <utility>

namespace ves {

namespace {

const TranslatedText NumberPrompt = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Enter New Number"));
const TranslatedText NoNumberMessage = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "No Number!"));
const TranslatedText InvalidNumberMessage =
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Not a valid phone number, try again!"));

const TranslatedText RateTitle = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Enter Rate"));
const QString RateDefault = QStringLiteral("0.10");
const TranslatedText InvalidRateMessage =
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Invalid rate given, try again!"));

bool isPhoneCharacter(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u' ' || c == u'-' || c == u'(' || c == u')';
}

} // namespace

bool isValidPhoneNumber(const QString& text)
{
    // std::all_of is true on an empty range, so an empty text counts as valid; run never tests an
    // empty answer, because that case ends the loop first.
    return std::all_of(text.cbegin(), text.cend(), isPhoneCharacter);
}

NumberEntry::Style NumberEntry::recordsStyle()
{
    return {QCoreApplication::translate("Vesmarin", "Phone Number"), true, true};
}

NumberEntry::Style NumberEntry::usersBookStyle()
{
    // Both flags are false: the current caption is never offered, and IdleCaption does not stop
    // the entry.
    return {QString(), false, false};
}

NumberEntry::NumberEntry(Prompter& prompter, Style style)
    : m_prompter(prompter)
    , m_style(std::move(style))
{}

QString NumberEntry::run(const QString& currentCaption) const
{
    // While the label shows IdleCaption nothing is asked, and the caption comes back as it was.
    if (m_style.ignoreWhenIdle && currentCaption == IdleCaption)
        return currentCaption;

    // A refused answer is not kept: every round offers what the label showed before.
    const QString defaultText =
        m_style.currentAsDefault && currentCaption != NoNumberCaption ? currentCaption : QString();
    for (;;) {
        const QString answer = m_prompter.input(NumberPrompt, m_style.title, defaultText);
        // An empty answer ends the entry with NoNumberCaption after the message, instead of asking
        // again.
        if (answer.isEmpty()) {
            m_prompter.message(NoNumberMessage);
            return NoNumberCaption;
        }
        if (isValidPhoneNumber(answer))
            return answer;
        m_prompter.message(InvalidNumberMessage);
    }
}

RateEntry::RateEntry(Prompter& prompter)
    : m_prompter(prompter)
{}

std::optional<QString> RateEntry::run(bool perHour) const
{
    const QString prompt = perHour ? QCoreApplication::translate("Vesmarin", "Enter Rate in $ / Hour")
                                   : QCoreApplication::translate("Vesmarin", "Enter Rate in $ / Minute");
    for (;;) {
        const QString answer = m_prompter.input(prompt, RateTitle, RateDefault);
        // An empty answer leaves the rate label as it is.
        if (answer.isEmpty())
            return std::nullopt;
        // Whatever readCurrency gives is only tested here: the text as typed is returned, so
        // "0.10" comes back as "0.10".
        if (numbers::readCurrency(answer))
            return answer;
        m_prompter.message(InvalidRateMessage);
    }
}

} // namespace ves
