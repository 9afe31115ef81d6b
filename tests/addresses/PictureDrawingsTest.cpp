// Every picture button of the program has a drawing of its own.
#include "shell/widgets/PictureButtons.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QToolButton>

#include <gtest/gtest.h>

namespace ves::test {

// Each word is turned into a resource path, which must exist and must render to a non-null 32 by
// 32 image that paints something.
TEST(PictureDrawings, EveryWordUnderAPictureHasADrawingThatRenders)
{
    // The words of the windows' label rows, and the other commands' words.
    const char* words[] = {
        "Update",   "Delete", "Sort",  "Find",     "Undo",      "Password", "Help",      "Exit",  "Envelope", "Dial",
        "HangUp",   "Start",  "Stop",  "Scribbet", "Addresses", "PhoneLog", "Phone Log", "Print", "Alarm",    "OK",
        "No Alarm", "Copy",   "Paste", "Cut",      "New",       "Save",     "Memos",     "Users", "Timer",    "Rate",
    };
    for (const char* word : words) {
        // The word is lowercased and its blanks are removed, so "Phone Log" and "PhoneLog" both
        // name ":/icons/tool-phonelog.svg", and "No Alarm" names ":/icons/tool-noalarm.svg".
        const QString drawing =
            QStringLiteral(":/icons/tool-%1.svg").arg(QString::fromLatin1(word).toLower().remove(u' '));
        ASSERT_TRUE(QFile::exists(drawing)) << word;
        const QImage picture = QIcon(drawing).pixmap(32, 32).toImage();
        ASSERT_FALSE(picture.isNull()) << word;
        // Alpha is sampled at the centre and at two points on the diagonal. The sum is above zero
        // only if at least one of them is not fully transparent, so a drawing that is blank at all
        // three points fails.
        EXPECT_GT(qAlpha(picture.pixel(16, 16)) + qAlpha(picture.pixel(8, 8)) + qAlpha(picture.pixel(24, 24)), 0)
            << word << " draws nothing";
    }
}

TEST(PictureDrawings, ButtonGetsTheDrawingATooltipAndItsAccessibleName)
{
    QToolButton button;
    // "No Alarm" has a blank. The icon must come from the blank-free file name, while the tooltip
    // and the accessible name keep the word as given.
    setUpPictureButton(button, QStringLiteral("No Alarm"));
    EXPECT_EQ(button.icon().pixmap(32, 32).toImage(),
              QIcon(QStringLiteral(":/icons/tool-noalarm.svg")).pixmap(32, 32).toImage());
    EXPECT_EQ(button.toolTip(), QStringLiteral("No Alarm"));
    EXPECT_EQ(button.accessibleName(), QStringLiteral("No Alarm"));
}

} // namespace ves::test
