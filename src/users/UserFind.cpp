#include "users/UserFind.h"

#include "platform/Numbers.h"
#include "users/UserFields.h"

#include <array>

namespace ves {

namespace {

constexpr std::array SearchedFields{
    &UserRecord::Name, &UserRecord::Address, &UserRecord::CityStateZip,
    &UserRecord::CountryOther, &UserRecord::Telephone,
};

} // namespace

bool userMatches(const UserRecord& user, const QString& text)
{
    for (QString UserRecord::*field : SearchedFields) {
        if ((user.*field).contains(text, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

UserFind::UserFind(Prompter& prompter)
    : m_prompter(prompter)
{
}

void UserFind::run(const std::vector<UserRecord>& users, const ShowUser& showUser) const
{
    const QString text = m_prompter.input(QStringLiteral("Enter Text for which to search."),
                                          QStringLiteral("Enter Text for search"));
    if (text.isEmpty())
        return;

    int matches = 0;
    for (int n = 1; n <= int(users.size()); ++n) {
        if (!userMatches(users[n - 1], text))
            continue;
        ++matches;
        if (!showUser(n) || !askFindNext(matches, text))
            return;
    }
    tellSearchEnded(matches, text);
}

bool UserFind::askFindNext(int matches, const QString& text) const
{
    const QString question = QStringLiteral("Displayed is User Record Number ") + numbers::withSignBlank(matches)
        + QStringLiteral(" containing the Text '") + text + QStringLiteral("'\r\n")
        + QStringLiteral("Would you like to find the next user containing this Text?");
    return m_prompter.message(question, QStringLiteral("User found,  Find next?"), Buttons::YesNo)
        == Answer::Yes;
}

void UserFind::tellSearchEnded(int matches, const QString& text) const
{
    const QString shownText = trimBlanks(text);
    if (matches > 0)
        m_prompter.message(QStringLiteral("No further users found containing the Text '") + shownText + u'\'',
                           QStringLiteral("No Further Matching Users Found."));
    else
        m_prompter.message(QStringLiteral("No users found containing the Text '") + shownText + u'\'',
                           QStringLiteral("No Matching Users Found."));
}

} // namespace ves
