#include "users/UserFind.h"

#include "shell/FieldSpan.h"
#include "store/Cp1252.h"

namespace ves {

namespace {

constexpr std::array SearchedFields{
    fieldSpan(&UserRecord::Name),         fieldSpan(&UserRecord::Address),
    fieldSpan(&UserRecord::CityStateZip), fieldSpan(&UserRecord::CountryOther),
    fieldSpan(&UserRecord::Telephone),
};

constexpr FieldSpan PasswordSpan = fieldSpan(&UserRecord::Password);
static_assert(PasswordSpan.offset + PasswordSpan.width == RecordTraits<UserRecord>::Length,
              "the password is the last field: the searched fields are the bytes before it");

// Each stored byte as the character it reads as, case-folded.
const std::array<char16_t, 256>& foldedBytes()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> folded{};
        for (int byte = 0; byte < 256; ++byte) {
            const char stored = static_cast<char>(byte);
            folded[byte] = fromCp1252(QByteArrayView(&stored, 1)).at(0).toCaseFolded().unicode();
        }
        return folded;
    }();
    return table;
}

} // namespace

const int UserTextSearch::SearchedWidth = PasswordSpan.offset;

UserTextSearch::UserTextSearch(const QString& text)
    : m_text(text)
{
    for (const QChar c : text) {
        // A stored character is never half of a surrogate pair: such a text matches nothing.
        if (c.isSurrogate()) {
            m_folded.clear();
            return;
        }
        m_folded.push_back(c.toCaseFolded().unicode());
    }
    if (m_folded.empty())
        return;
    const auto& folded = foldedBytes();
    for (int byte = 0; byte < 256; ++byte)
        m_startsMatch[byte] = folded[byte] == m_folded.front();
}

bool UserTextSearch::matches(QByteArrayView searched) const
{
    if (m_folded.empty())
        return false;
    for (const FieldSpan span : SearchedFields) {
        if (fieldContains(fieldOf(searched, span)))
            return true;
    }
    return false;
}

bool UserTextSearch::fieldContains(QByteArrayView field) const
{
    const auto length = static_cast<qsizetype>(m_folded.size());
    const auto& folded = foldedBytes();
    for (qsizetype at = 0; at + length <= field.size(); ++at) {
        if (!m_startsMatch[static_cast<uchar>(field[at])])
            continue;
        qsizetype k = 1;
        while (k < length && folded[static_cast<uchar>(field[at + k])] == m_folded[k])
            ++k;
        if (k == length)
            return true;
    }
    return false;
}

bool userMatches(const UserRecord& user, const QString& text)
{
    return UserTextSearch(text).matches(QByteArrayView(encodeRecord(user)).first(UserTextSearch::SearchedWidth));
}

const FindTexts UserFindTexts{
    .found = QStringLiteral("Displayed is User Record Number "),
    .questionBreak = QStringLiteral("\r\n"),
    .findNext = QStringLiteral("Would you like to find the next user containing this Text?"),
    .foundTitle = QStringLiteral("User found,  Find next?"),
    .noFurther = QStringLiteral("No further users found containing the Text '"),
    .noFurtherTitle = QStringLiteral("No Further Matching Users Found."),
    .noneFound = QStringLiteral("No users found containing the Text '"),
    .noneFoundTitle = QStringLiteral("No Matching Users Found."),
};

} // namespace ves
