#include "memos/MemoFind.h"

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

const FindTexts MemoFindTexts{
    .found = QStringLiteral("Displayed is Memo number "),
    // The question's two lines are parted by a line feed and a carriage return, in this order.
    .questionBreak = QStringLiteral("\n\r"),
    .findNext = QStringLiteral("Would you like to find the next memo containing this Text?"),
    .foundTitle = QStringLiteral("Memo found,  Find next?"),
    .noFurther = QStringLiteral("No further memos found containing the Text '"),
    .noFurtherTitle = QStringLiteral("No Further Memos Found."),
    .noneFound = QStringLiteral("No records found containing the Text '"),
    .noneFoundTitle = QStringLiteral("No Records Found."),
    .trimTyped = true,
};

MemoFind::MemoFind(Prompter& prompter)
    : m_prompter(prompter)
{
}

void MemoFind::run(const std::vector<MemoRecord>& listed, const ShowPlace& showPlace) const
{
    RecordFind(m_prompter, MemoFindTexts).run(listed, memoMatches, showPlace);
}

} // namespace ves
