#include "memos/MemoFind.h"

#include "platform/Numbers.h"
#include "shell/RecordFind.h"
#include "store/Blanks.h"

#include <array>

namespace ves {

namespace {

constexpr std::array SearchedFields{
    &MemoRecord::MemoTo,
    &MemoRecord::FromAbout,
    &MemoRecord::MemoDate,
    &MemoRecord::MemoText,
};

} // namespace

bool memoMatches(const MemoRecord& memo, const QString& text)
{
    return anyFieldContains(memo, SearchedFields, text);
}

MemoFind::MemoFind(Prompter& prompter)
    : m_prompter(prompter)
{
}

void MemoFind::run(const std::vector<MemoRecord>& listed, const ShowPlace& showPlace) const
{
    const QString text = trimBlanks(m_prompter.input(QStringLiteral("Enter Text for which to search."),
                                                     QStringLiteral("Enter Text for search")));
    if (text.isEmpty())
        return;

    int matches = 0;
    for (int place = 1; place <= static_cast<int>(listed.size()); ++place) {
        if (!memoMatches(listed[place - 1], text))
            continue;
        ++matches;
        if (!showPlace(place) || !askFindNext(matches, text))
            return;
    }
    tellSearchEnded(matches, text);
}

bool MemoFind::askFindNext(int matches, const QString& text) const
{
    // The question's two lines are parted by a line feed and a carriage return, in this order.
    const QString question = QStringLiteral("Displayed is Memo number ") + numbers::withSignBlank(matches)
        + QStringLiteral(" containing the Text '") + text + QStringLiteral("'\n\r")
        + QStringLiteral("Would you like to find the next memo containing this Text?");
    return m_prompter.message(question, QStringLiteral("Memo found,  Find next?"), Buttons::YesNo) == Answer::Yes;
}

void MemoFind::tellSearchEnded(int matches, const QString& text) const
{
    if (matches > 0)
        m_prompter.message(QStringLiteral("No further memos found containing the Text '") + text + u'\'',
                           QStringLiteral("No Further Memos Found."));
    else
        m_prompter.message(QStringLiteral("No records found containing the Text '") + text + u'\'',
                           QStringLiteral("No Records Found."));
}

} // namespace ves
