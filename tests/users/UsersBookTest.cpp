/*
 * Builds Book.dat records by hand and drives the users book window for the tests. stored() lays
 * six Latin-1 fields side by side at widths 25, 25, 25, 30, 20 and 10, making 135 bytes. openBook
 * must run before any helper that reaches the window through w().
 */
#include "UsersBookTest.h"

namespace ves::test {

namespace {
QByteArray field(const QString& value, int width)
{
    // Passing true to leftJustified cuts text longer than the width; shorter text is padded with
    // blanks, so "Ann" at width 25 becomes "Ann" followed by 22 blanks.
    return value.toLatin1().leftJustified(width, ' ', true);
}
} // namespace

QByteArray stored(const StoredUser& user)
{
    return field(user.name, 25) + field(user.phone, 25) + field(user.address, 25) + field(user.city, 30)
        + field(user.country, 20) + field(user.password, 10);
}

QByteArray stored(std::initializer_list<StoredUser> users)
{
    QByteArray bytes;
    for (const StoredUser& user : users)
        bytes += stored(user);
    return bytes;
}

void UsersBookTest::TearDown()
{
    // The window is destroyed before the base class's teardown runs.
    window.reset();
    WindowTest::TearDown();
}

void UsersBookTest::openBook()
{
    window = std::make_unique<UsersBookWindow>(platform);
    window->load();
    window->show();
}

void UsersBookTest::view(int n)
{
    // Clicks only when not already viewing, because in viewing mode the same button stops the
    // view.
    if (textOf(w(), "viewOrStopButton") != QStringLiteral("Stop View"))
        click(w(), "viewOrStopButton");
    scrollBar()->setValue(n);
}

void UsersBookTest::addUser(const QString& name, const QString& address, const QString& phone)
{
    click(w(), "makeOrSaveButton");
    typeInto(w(), "nameEdit", name);
    typeInto(w(), "addressEdit", address);
    expectNumberEntry(phone);
    click(w(), "phoneLabel");
    click(w(), "makeOrSaveButton");
}

} // namespace ves::test
