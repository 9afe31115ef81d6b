#include "UsersBookTest.h"

namespace ves::test {

namespace {
QByteArray field(const QString& value, int width)
{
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
    window.reset();
    WindowTest::TearDown();
}

void UsersBookTest::openBook()
{
    window = std::make_unique<UsersBook>(platform);
    window->load();
    window->show();
}

void UsersBookTest::view(int n)
{
    if (textOf(w(), "Command2") != QStringLiteral("Stop View"))
        click(w(), "Command2");
    scrollBar()->setValue(n);
}

void UsersBookTest::addUser(const QString& name, const QString& address, const QString& phone)
{
    click(w(), "Command1");
    typeInto(w(), "Text1", name);
    typeInto(w(), "Text2", address);
    expectNumberEntry(phone);
    click(w(), "Label6");
    click(w(), "Command1");
}

} // namespace ves::test
