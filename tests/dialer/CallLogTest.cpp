#include "dialer/CallLog.h"

#include "Printing.h"
#include "WindowTest.h"
#include "store/RecordFile.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>

namespace ves {
namespace {

class CallLogTest : public test::WindowTest {};

QByteArray field(const char* text, int width)
{
    return QByteArray(text).leftJustified(width, ' ', true);
}

TEST_F(CallLogTest, AppendsOneTrimmedRecordPerCallAtTheEnd)
{
    const QDateTime first(QDate(1996, 12, 15), QTime(9, 3, 11));
    ASSERT_TRUE(
        appendCallToLog(makeCallRecord(QStringLiteral("Mary                     "), QStringLiteral("  Bob Smith "),
                                       QStringLiteral(" (555) 123-4567 "), first)));
    const QByteArray one =
        field("Mary", 25) + field("Bob Smith", 25) + field("(555) 123-4567", 25) + field("12/15/96 9:03:11 AM", 30);
    EXPECT_EQ(fileBytes(QStringLiteral("Log.dat")), one);
    EXPECT_EQ(QFile::permissions(path(QStringLiteral("Log.dat"))) & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
              QFileDevice::Permissions());

    // The second call goes behind the first, which stays as it was; a name wider than the
    // field is cut.
    ASSERT_TRUE(appendCallToLog(makeCallRecord(QStringLiteral("All"),
                                               QStringLiteral("A name much longer than the field is wide"),
                                               QStringLiteral("555"), first.addSecs(3600 * 5))));
    const QByteArray two =
        field("All", 25) + field("A name much longer than t", 25) + field("555", 25) + field("12/15/96 2:03:11 PM", 30);
    EXPECT_EQ(fileBytes(QStringLiteral("Log.dat")), one + two);
}

TEST_F(CallLogTest, LeavesNoHandleOpenAndReportsAFailureWithTheFileName)
{
    ASSERT_TRUE(
        appendCallToLog(makeCallRecord(QStringLiteral("All"), {}, QStringLiteral("1"), QDateTime::currentDateTime())));
    // Nothing holds Log.dat: a copy, refused while a handle is open, goes through.
    EXPECT_TRUE(copyFile(QStringLiteral("Log.dat"), QStringLiteral("Log.bak")));

    // A folder in the way of the file: the append fails and says which file.
    QFile::remove(path(QStringLiteral("Log.dat")));
    ASSERT_TRUE(QDir::current().mkdir(QStringLiteral("Log.dat")));
    const StoreStatus failed =
        appendCallToLog(makeCallRecord(QStringLiteral("All"), {}, QStringLiteral("1"), QDateTime::currentDateTime()));
    ASSERT_FALSE(failed);
    EXPECT_TRUE(failed.error().message().startsWith(QStringLiteral("Log.dat")))
        << failed.error().message().toStdString();
}

} // namespace
} // namespace ves
