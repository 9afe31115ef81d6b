// The export's new file survives a power cut once the user is told it was written: the system
// calls are watched (tests/crash/SyscallHook) for a change that could reach the disk before the
// rename that put the file in place.

#include "addresses/ContactCommands.h"
#include "store/RecordFile.h"
#include "store/Records.h"

#include "SyscallHook.h"
#include "WindowTest.h"

#include <QFile>
#include <QWidget>

using namespace ves;
using namespace ves::test;

namespace {

class ExportDurabilityTest : public WindowTest {};

TEST_F(ExportDurabilityTest, TheRenameOfTheExportedFileIsMadeDurable)
{
    writeFile(QStringLiteral("Phone.dat"),
              encodeRecord(PhoneRecord{QStringLiteral("Ann Lee"),
                                       QStringLiteral("555-0100"),
                                       QStringLiteral("0.10"),
                                       QStringLiteral("0"),
                                       {},
                                       {},
                                       {},
                                       QStringLiteral("All")}));
    QWidget parent;
    RecordFile phone{QStringLiteral("Phone.dat"), RecordTraits<PhoneRecord>::Length};
    ContactCommands commands(platform, parent, phone, {QStringLiteral("0.10"), QStringLiteral("0")},
                             {[] { return QStringLiteral("All"); }, [] {}, [] { return QStringLiteral("011"); }});
    // Over an older export: the new file is renamed over it (a new name is linked in place, which
    // the watch does not see).
    for (const char* name : {"out.vcf", "out.csv"}) {
        writeFile(QString::fromLatin1(name), "older export");
        fileChooser.answers = {path(QString::fromLatin1(name))};
        prompter.expectMessage(
            QStringLiteral("%1 already exists.\r\nDo you want to replace it?").arg(QString::fromLatin1(name)),
            ContactCommands::ExportTitle, Buttons::YesNo, Icon::None, Answer::Yes);
        prompter.expectMessage(QStringLiteral("Exported for All to %1: 1").arg(QString::fromLatin1(name)),
                               ContactCommands::ExportTitle, Buttons::Ok, Icon::Information);
        {
            crash::Armed watching(0, crash::Action::None);
            commands.exportContacts();
            finishFolderSyncs();
            // Whatever the program writes next must not reach the disk before that rename.
            QFile next(path(QStringLiteral("next.txt")));
            ASSERT_TRUE(next.open(QIODevice::WriteOnly));
            next.write("x");
            next.close();
            EXPECT_EQ(crash::plan().changeBeforeFolderSync, "") << name;
            EXPECT_EQ(crash::plan().orderViolation, "") << name;
        }
        EXPECT_TRUE(fileBytes(QString::fromLatin1(name)).contains("Ann Lee")) << name;
    }
}

} // namespace
