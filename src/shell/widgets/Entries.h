#pragma once

#include "platform/Prompter.h"
#include "platform/TranslatedText.h"

#include <QString>

#include <optional>

namespace ves {

// Captions of a phone label that are not numbers.
inline const TranslatedText NoNumberCaption =
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Click here to enter phone number"));
inline const TranslatedText IdleCaption =
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Click 'Make...' or 'View..' to Begin"));

// Digits, the blank, "-", "(" and ")" only. An empty text is valid.
bool isValidPhoneNumber(const QString& text);

// The phone number entry: asks for a number until the answer is valid or empty, working on
// the phone label's caption only. Windows differ in the input box's title and default text.
class NumberEntry {
public:
    struct Style {
        QString title;                // empty: the application's title
        bool currentAsDefault = true; // offer the current caption (unless it is NoNumberCaption)
        bool ignoreWhenIdle = true;   // do nothing while the caption is IdleCaption
    };
    static Style recordsStyle();   // address records: title "Phone Number", current as default
    static Style usersBookStyle(); // users book: no title, no default, works in every mode

    NumberEntry(Prompter& prompter, Style style);

    // Gives the label's new caption: the number as typed, or NoNumberCaption when none was given
    // (after "No Number!"), or the caption unchanged when the entry does not apply.
    QString run(const QString& currentCaption) const;

private:
    Prompter& m_prompter;
    Style m_style;
};

// The call rate entry: asks until the answer reads as a currency amount or is empty. Gives the
// rate label's new caption (the answer exactly as typed), or nothing when it stays as it is.
class RateEntry {
public:
    explicit RateEntry(Prompter& prompter);
    std::optional<QString> run(bool perHour) const;

private:
    Prompter& m_prompter;
};

} // namespace ves
