// The contacts import and export from the address window's File menu: they act for the user in
// the box only once the gate let him in, and the window lists what the import added.

#include "AddressRecordsTest.h"

#include "addresses/ContactCommands.h"

using namespace ves;
using namespace ves::test;

namespace {

using ContactsMenu = AddressRecordsTest;

const QByteArray OneCard = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Cy Ho\r\nTEL;TYPE=HOME:555-0199\r\nEND:VCARD\r\n";

TEST_F(ContactsMenu, ImportForAProtectedUserChosenWhileIdleAsksHisPasswordFirst)
{
    seedUsers({{"Bob", "secret"}});
    openWindow();
    writeFile(QStringLiteral("in.vcf"), OneCard);
    const QString question = QStringLiteral("Input Password for 'Bob'");

    pick("Bob"); // idle: the box takes the name without a question
    prompter.expectHiddenInput(question, ApplicationTitle, QStringLiteral("guess"));
    prompter.expectMessage(QStringLiteral("Invalid Password"));
    triggerMenu(w(), "importContactsAction");
    EXPECT_TRUE(fileChooser.titles.empty()); // refused before any file was asked for
    EXPECT_EQ(phoneBytes(), QByteArray());

    pick("Bob");
    prompter.expectHiddenInput(question, ApplicationTitle, QStringLiteral("secret"));
    fileChooser.answers = {path(QStringLiteral("in.vcf"))};
    prompter.expectMessage(QStringLiteral("Imported for Bob: 1"), ContactCommands::ImportTitle, Buttons::Ok,
                           Icon::Information);
    triggerMenu(w(), "importContactsAction");
    EXPECT_EQ(phoneBytes(), stored({{"Cy Ho", "555-0199", "", "Bob"}}));
}

TEST_F(ContactsMenu, ImportWhileViewingListsTheNewRecord)
{
    seed({{"Ann", "1"}});
    openWindow();
    view();
    writeFile(QStringLiteral("in.vcf"), OneCard);
    fileChooser.answers = {path(QStringLiteral("in.vcf"))};
    prompter.expectMessage(QStringLiteral("Imported for All: 1"), ContactCommands::ImportTitle, Buttons::Ok,
                           Icon::Information);
    triggerMenu(w(), "importContactsAction");
    EXPECT_EQ(status(), QStringLiteral("Record No.  2 0f  2 For All"));
    EXPECT_EQ(shownName(), QStringLiteral("Cy Ho"));
}

} // namespace
