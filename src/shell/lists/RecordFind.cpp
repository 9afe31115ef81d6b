/*
 * Runs a text search over records numbered 1 to count. It asks the user for the text and tests
 * each record with the caller's matcher. Each match is shown, and the user is asked whether to go
 * on; at the end the user is told how the search ended.
 */
#include "shell/lists/RecordFind.h"

#include "platform/Numbers.h"
#include "store/Blanks.h"

#include <optional>
#include <utility>

namespace ves {

RecordFind::RecordFind(Prompter& prompter, FindTexts texts)
    : m_prompter(prompter)
    , m_texts(std::move(texts))
{}

void RecordFind::run(int count, const Matches& matches, const Show& show) const
{
    const QString typed = m_prompter.input(QCoreApplication::translate("Vesmarin", "Enter Text for which to search."),
                                           QCoreApplication::translate("Vesmarin", "Enter Text for search"));
    const QString text = m_texts.trimTyped ? trimBlanks(typed) : typed;
    // When nothing is typed, or only blanks where trimming is on, no search starts.
    if (text.isEmpty())
        return;

    int found = 0;
    for (int n = 1; n <= count; ++n) {
        if (!matches(n, text))
            continue;
        ++found;
        // Stopping here, because the show step failed or the user answered No, skips the closing
        // message.
        if (!show(n) || !askFindNext(found, text))
            return;
    }
    tellSearchEnded(found, text);
}

void RecordFind::runStored(int count, const MatchesStored& matches, const Show& show) const
{
    std::optional<StoredTextSearch> search;
    const auto matchesText = [&](int n, const QString& text) {
        // One StoredTextSearch is built for the typed text and reused for every record; it is
        // rebuilt only when the text differs.
        if (!search || search->text() != text)
            search.emplace(text);
        return matches(n, *search);
    };
    run(count, matchesText, show);
}

bool RecordFind::askFindNext(int matches, const QString& text) const
{
    const QString question = m_texts.found + numbers::withSignBlank(matches)
        + QCoreApplication::translate("Vesmarin", " containing the Text '") + text + u'\'' + m_texts.questionBreak
        + m_texts.findNext;
    return m_prompter.message(question, m_texts.foundTitle, Buttons::YesNo) == Answer::Yes;
}

void RecordFind::tellSearchEnded(int matches, const QString& text) const
{
    const QString shownText = trimBlanks(text) + u'\'';
    if (matches > 0)
        m_prompter.message(m_texts.noFurther + shownText, m_texts.noFurtherTitle);
    else
        m_prompter.message(m_texts.noneFound + shownText, m_texts.noneFoundTitle);
}

} // namespace ves
