/*
 * Ties four line edits and a phone label into one address form. It fills and reads the widgets
 * together, runs the number entry when the phone label is clicked, and joins all five texts into
 * the block that is copied to the clipboard. The widgets are held by reference, so they must
 * outlive this object.
 */
#include "shell/widgets/AddressBoxes.h"

#include "platform/Clipboard.h"
#include "shell/widgets/LabelClicks.h"
#include "shell/widgets/LeanPaintStyle.h"

#include <QLabel>
#include <QLineEdit>
#include <QStringList>

#include <utility>

namespace ves {

AddressBoxes::AddressBoxes(QLineEdit& name, QLineEdit& address, QLineEdit& cityStateZip, QLineEdit& countryOther,
                           QLabel& phone, NumberEntry numberEntry)
    : m_name(name)
    , m_address(address)
    , m_cityStateZip(cityStateZip)
    , m_countryOther(countryOther)
    , m_phone(phone)
    , m_numberEntry(std::move(numberEntry))
{
    // A click on the phone label runs the number entry with the current caption and shows the text
    // it returns.
    new LabelClicks(m_phone, [this] { enterPhoneNumber(); });
    // Showing a record repaints all four boxes.
    for (QLineEdit* box : {&m_name, &m_address, &m_cityStateZip, &m_countryOther})
        LeanPaintStyle::use(*box);
}

void AddressBoxes::clear(const QString& phoneCaption)
{
    // Clearing still writes the phone label, with the given caption in place of a number.
    showTexts(QString(), QString(), QString(), QString(), phoneCaption);
}

void AddressBoxes::showTexts(const QString& name, const QString& address, const QString& cityStateZip,
                             const QString& countryOther, const QString& phone)
{
    m_name.setText(name);
    m_address.setText(address);
    m_cityStateZip.setText(cityStateZip);
    m_countryOther.setText(countryOther);
    m_phone.setText(phone);
}

QString AddressBoxes::text(Box box) const
{
    switch (box) {
    case Box::Name:
        return m_name.text();
    case Box::Address:
        return m_address.text();
    case Box::CityStateZip:
        return m_cityStateZip.text();
    case Box::CountryOther:
        return m_countryOther.text();
    }
    // Reached only by a Box value outside the four cases.
    return {};
}

QString AddressBoxes::phoneCaption() const
{
    return m_phone.text();
}

void AddressBoxes::enterPhoneNumber()
{
    m_phone.setText(m_numberEntry.run(m_phone.text()));
}

void AddressBoxes::askPhoneUntilGiven()
{
    // The number entry opens again after every answer that still leaves hasNoNumber() true.
    while (hasNoNumber())
        enterPhoneNumber();
}

QString AddressBoxes::addressText() const
{
    const QStringList lines{m_name.text(), m_address.text(), m_cityStateZip.text(), m_countryOther.text(),
                            m_phone.text()};
    // The lines are joined with CR LF. An empty box still gives its empty line, so each part of
    // the address keeps its place in the five lines.
    return lines.join(QStringLiteral("\r\n"));
}

void AddressBoxes::copyTo(Clipboard& clipboard) const
{
    clipboard.clear();
    clipboard.setText(addressText());
}

} // namespace ves
