#include "addresses/PhoneFind.h"

#include "addresses/RecordVisibility.h"
#include "platform/Numbers.h"

#include <array>

namespace ves {

namespace {

constexpr std::array SearchedFields{
    &PhoneRecord::Name,    &PhoneRecord::Telephone,    &PhoneRecord::Rate,
    &PhoneRecord::Address, &PhoneRecord::CountryOther, &PhoneRecord::CityStateZip,
};

} // namespace

bool phoneRecordMatches(const PhoneRecord& record, const QString& text)
{
    for (QString PhoneRecord::*field : SearchedFields) {
        if ((record.*field).contains(text, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

PhoneFind::PhoneFind(Prompter& prompter)
    : m_prompter(prompter)
{
}

void PhoneFind::run(const std::vector<PhoneRecord>& listed, const ShowEntry& showEntry) const
{
    const QString text = m_prompter.input(QStringLiteral("Enter Text for which to search."),
                                          QStringLiteral("Enter Text for search"));
    if (text.isEmpty())
        return;

    int hits = 0;
    for (int position = 1; position <= int(listed.size()); ++position) {
        if (!phoneRecordMatches(listed[position - 1], text))
            continue;
        ++hits;
        if (!showEntry(position) || !askFindNext(hits, text))
            return;
    }
    tellSearchEnded(hits, text);
}

bool PhoneFind::askFindNext(int hits, const QString& text) const
{
    // The question's two lines are parted by a line feed and a carriage return, in this order.
    const QString question = QStringLiteral("Displayed is Address Record Number ") + numbers::withSignBlank(hits)
        + QStringLiteral(" containing the Text '") + text + QStringLiteral("'\n\r")
        + QStringLiteral("Would you like to find the next address containing this Text?");
    return m_prompter.message(question, QStringLiteral("Address found,  Find next?"), Buttons::YesNo) == Answer::Yes;
}

void PhoneFind::tellSearchEnded(int hits, const QString& text) const
{
    const QString shownText = trimBlanks(text);
    if (hits > 0)
        m_prompter.message(QStringLiteral("No further addresses found containing the Text '") + shownText + u'\'',
                           QStringLiteral("No Further Addresses Found."));
    else
        m_prompter.message(QStringLiteral("No addresses found containing the Text '") + shownText + u'\'',
                           QStringLiteral("No Address Records Found."));
}

} // namespace ves
