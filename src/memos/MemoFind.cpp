/*
 * Tests memos against a search text, either on decoded records or directly on their stored bytes.
 * memoMatches checks the four searched fields through anyFieldContains. StoredMemoSearch folds an
 * ASCII search text once, then scans the leading stretch of each record field by field. It falls
 * back to memoMatches for a non-ASCII or empty text, or for a record too short to hold the
 * stretch. MemoFind::run plugs a lazily made StoredMemoSearch into RecordFind, slicing each list
 * place's record out of the listed bytes.
 */
#include "memos/MemoFind.h"
#include "platform/TranslatedText.h"

#include "shell/lists/FieldSpan.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

namespace ves {

namespace {

// Member pointers for the fields memoMatches searches; SearchedSpans below follows the same order.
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

namespace {

// The searched fields lie back to back at the start of the record.
constexpr std::array SearchedSpans{
    fieldSpan(&MemoRecord::MemoTo),
    fieldSpan(&MemoRecord::FromAbout),
    fieldSpan(&MemoRecord::MemoDate),
    fieldSpan(&MemoRecord::MemoText),
};
// Bytes from the record's start up to the end of MemoText; only this stretch is folded for each
// record.
constexpr int SearchedLength = SearchedSpans.back().offset + SearchedSpans.back().width;
// If the fields stop lying back to back, compilation fails instead of the byte scan reading gaps
// or other fields.
static_assert(SearchedSpans[0].offset == 0 && SearchedSpans[1].offset == SearchedSpans[0].width
                  && SearchedSpans[2].offset == SearchedSpans[1].offset + SearchedSpans[1].width
                  && SearchedSpans[3].offset == SearchedSpans[2].offset + SearchedSpans[2].width,
              "the searched fields are read as one stretch");

// Only A to Z change. Every other byte, including bytes of 0x80 and above, passes through
// unchanged, so the text and the record are folded alike.
constexpr char foldAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

} // namespace

StoredMemoSearch::StoredMemoSearch(const QString& text)
    : m_text(text)
{
    const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    // An empty or non-ASCII text leaves m_folded empty, which sends every record to the decoded
    // test.
    if (!ascii || text.isEmpty())
        return;
    // Each character is below 0x80 here, so each becomes exactly one byte.
    m_folded = text.toLatin1();
    std::transform(m_folded.begin(), m_folded.end(), m_folded.begin(), foldAscii);
}

bool StoredMemoSearch::matches(QByteArrayView record) const
{
    if (m_folded.isEmpty() || record.size() < SearchedLength)
        return memoMatches(decodeRecord<MemoRecord>(record), m_text);
    // Sized at compile time, so no allocation is needed for each record.
    std::array<char, SearchedLength> folded;
    std::transform(record.begin(), record.begin() + SearchedLength, folded.begin(), foldAscii);
    for (const FieldSpan& span : SearchedSpans) {
        // A text longer than a field cannot be found in it. Each field is searched on its own, so
        // a match straddling two fields is not found, as with memoMatches.
        if (m_folded.size() <= span.width
            && ::memmem(folded.data() + span.offset, size_t(span.width), m_folded.constData(), size_t(m_folded.size())))
            return true;
    }
    return false;
}

const FindTexts MemoFindTexts{
    .found = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Displayed is Memo number ")),
    // The question's two lines are parted by a line feed and a carriage return, in this order.
    .questionBreak = QStringLiteral("\n\r"),
    .findNext =
        TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Would you like to find the next memo containing this Text?")),
    .foundTitle = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Memo found,  Find next?")),
    .noFurther = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "No further memos found containing the Text '")),
    .noFurtherTitle = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "No Further Memos Found.")),
    .noneFound = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "No records found containing the Text '")),
    .noneFoundTitle = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "No Records Found.")),
    .trimTyped = true,
};

MemoFind::MemoFind(Prompter& prompter)
    : m_prompter(prompter)
{}

void MemoFind::run(const QByteArray& listed, const ShowPlace& showPlace) const
{
    constexpr int Length = RecordTraits<MemoRecord>::Length;
    std::optional<StoredMemoSearch> search; // made for the typed text
    const auto matches = [&](int place, const QString& text) {
        // Made on the first call and reused for the rest of the run, so the text is folded once.
        if (!search)
            search.emplace(text);
        // Places count from 1. For example, place 3 with record length L reads bytes 2L to 3L - 1.
        return search->matches(QByteArrayView(listed).sliced(qsizetype(place - 1) * Length, Length));
    };
    // Integer division: bytes after the last whole record are not searched.
    RecordFind(m_prompter, MemoFindTexts).run(int(listed.size() / Length), matches, showPlace);
}

} // namespace ves
