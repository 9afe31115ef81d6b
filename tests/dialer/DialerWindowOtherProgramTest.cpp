// Another program changes Phone.dat or Book.dat under the dialer: a sort writes nothing over
// what it added, the grid reads the file again and the boxes keep what the user typed.
#include "DialerWindowTest.h"
#include "OtherProgram.h"

#include <QFile>
#include <QLineEdit>

namespace ves::test {
namespace {

using DialerOtherProgramTest = DialerWindowTest;

TEST_F(DialerOtherProgramTest, ASortRefusedAfterAnotherProgramChangedThePhoneFileListsItAgain)
{
    struct Case {
        OtherProgramChange change;
        QByteArray theirs;
        QByteArray before;  // the file once the other program is done
        QStringList listed; // the grid once the file was read again
        QByteArray sorted;  // the file after a second sort
    };
    const PhoneRecord zeller = phone("Zeller", "555-6", "All");
    const PhoneRecord adams = phone("Adams", "555-4", "All");
    const PhoneRecord baker = phone("Baker", "555-1", "All");
    const Case cases[] = {
        {Appended,
         bytesOf({baker}),
         bytesOf({zeller, adams, baker}),
         {"Zeller", "Adams", "Baker"},
         bytesOf({adams, baker, zeller})},
        {Replaced, bytesOf({zeller, baker}), bytesOf({zeller, baker}), {"Zeller", "Baker"}, bytesOf({baker, zeller})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change.name);
        writePhones({zeller, adams});
        openWindow();
        auto* number = child<QLineEdit>(window.get(), QStringLiteral("numberEdit"));
        number->clear();
        typeInto(window.get(), QStringLiteral("numberEdit"), QStringLiteral("555-7777"));
        c.change.apply(path(QStringLiteral("Phone.dat")), c.theirs);

        prompter.expectMessage(
            refusedElsewhere(QStringLiteral("The phone records were not sorted; Phone.dat keeps its order."),
                             QStringLiteral("Phone.dat")));
        click(window.get(), QStringLiteral("sortButton"));
        EXPECT_EQ(fileBytes(QStringLiteral("Phone.dat")), c.before);
        EXPECT_EQ(listedNames(), c.listed);
        EXPECT_EQ(number->text(), QStringLiteral("555-7777"));

        prompter.expectMessage(QStringLiteral("Sort completed"), QStringLiteral("Sort Successful"));
        click(window.get(), QStringLiteral("sortButton"));
        EXPECT_EQ(fileBytes(QStringLiteral("Phone.dat")), c.sorted);
        prompter.verifyDone();
        window.reset();
        closeAllFiles();
    }
}

// Phone.dat removed by another program: the sort is refused and told, not passed over in silence,
// and the grid lists what is there now.
TEST_F(DialerOtherProgramTest, ASortAfterAnotherProgramRemovedThePhoneFileIsTold)
{
    writePhones({phone("Zeller", "555-6", "All"), phone("Adams", "555-4", "All")});
    openWindow();
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("Phone.dat"))));

    prompter.expectMessage(refusedElsewhere(
        QStringLiteral("The phone records were not sorted; Phone.dat keeps its order."), QStringLiteral("Phone.dat")));
    click(window.get(), QStringLiteral("sortButton"));
    EXPECT_EQ(listedNames(), QStringList());
}

TEST_F(DialerOtherProgramTest, FilesPastTheRecordLimitAreToldOnLoad)
{
    for (const auto& [file, length] : {std::pair{"Book.dat", 135}, std::pair{"Phone.dat", 160}}) {
        SCOPED_TRACE(file);
        const QString name = QString::fromLatin1(file);
        {
            QFile big(path(name));
            ASSERT_TRUE(big.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_TRUE(big.resize(qint64(MaxRecords + 1) * length)); // sparse: no disk space taken
        }
        prompter.expectMessage(name
                               + QStringLiteral(" holds more records than the program can use; only the "
                                                "first 32767 are shown, and the file is not rewritten."));
        openWindow();
        prompter.verifyDone();
        window.reset();
        closeAllFiles();
        ASSERT_TRUE(QFile::remove(path(name)));
    }
}

} // namespace
} // namespace ves::test
