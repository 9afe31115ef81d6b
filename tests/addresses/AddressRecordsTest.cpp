/*
 * Helpers for the address window tests. Raw file bytes are built from fixed-width Latin-1 fields,
 * 160 bytes per phone record and 135 per user. Other helpers open the window, pick a user from its
 * combo box and start an add.
 */
#include "AddressRecordsTest.h"

#include <QComboBox>

namespace ves::test {

namespace {

QByteArray field(const QString& value, int width)
{
    // Truncation is on, so every field has exactly `width` bytes: "Walt" at width 6 becomes "Walt
    // ", and longer text is cut.
    return value.toLatin1().leftJustified(width, ' ', true);
}

} // namespace

QByteArray stored(const StoredPhone& record)
{
    // The field order here sets the layout of the record bytes.
    return field(record.name, 25) + field(record.phone, 25) + field(record.rate, 9) + field(record.period, 1)
        + field(record.address, 25) + field(record.city, 30) + field(record.country, 20) + field(record.owner, 25);
}

QByteArray stored(std::initializer_list<StoredPhone> records)
{
    QByteArray bytes;
    for (const StoredPhone& record : records)
        bytes += stored(record);
    return bytes;
}

QByteArray storedUsers(std::initializer_list<StoredUser> users)
{
    QByteArray bytes;
    for (const StoredUser& user : users)
        bytes += field(user.name, 25) + field(user.phone, 25) + field(user.address, 25) + field(user.city, 30)
            + field(user.country, 20) + field(user.password, 10);
    return bytes;
}

void AddressRecordsTest::TearDown()
{
    // The window is destroyed before the base class tears down.
    window.reset();
    WindowTest::TearDown();
}

void AddressRecordsTest::openWindow()
{
    // Every window the address window asks to show is recorded in shownWindows.
    window = std::make_unique<AddressWindow>(platform, [this](WindowId id) { shownWindows.push_back(id); });
    window->loadForShowing();
    window->show();
    window->activationStep();
}

void AddressRecordsTest::pick(const QString& user)
{
    auto* box = child<QComboBox>(w(), QStringLiteral("userBox"));
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemText(i).trimmed() == user) {
            // The padded item text is set, not the trimmed name.
            box->setEditText(box->itemText(i)); // what a pick from the list puts into the box
            return;
        }
    }
    ADD_FAILURE() << "The user box does not list " << user.toStdString();
}

void AddressRecordsTest::startAdd(const QString& name, const QString& address, const QString& phone)
{
    click(w(), "makeOrSaveButton");
    typeInto(w(), "nameEdit", name);
    typeInto(w(), "addressEdit", address);
    // The expected number entry is set up before the click on the phone label, which asks for it.
    expectNumberEntry(QString(), phone);
    click(w(), "phoneLabel");
}

} // namespace ves::test
