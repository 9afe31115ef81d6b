// The users book as a screen reader and a keyboard user meet it, and how it fits the screen.
#include "ScreenReading.h"
#include "UsersBookTest.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace ves::test {

using UsersBookScreenTest = UsersBookTest;

TEST_F(UsersBookScreenTest, ValueLabelsReadTheirValueAndEveryControlHasAName)
{
    seed({{.name = "Ann", .phone = "(555) 010-4477"}});
    openBook();
    view(1);
    for (const char* value : {"phoneLabel", "statusLabel"}) {
        SCOPED_TRACE(value);
        auto* label = child<QLabel>(w(), value);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(spokenName(label), label->text());
        EXPECT_FALSE(spokenDescription(label).isEmpty());
    }
    EXPECT_EQ(spokenName(child<QLabel>(w(), "phoneLabel")), QStringLiteral("(555) 010-4477"));
    EXPECT_EQ(spokenName(child<QLabel>(w(), "statusLabel")), QStringLiteral("User No.  1 0f  1"));

    for (QWidget* control : tabSequence(w()))
        EXPECT_FALSE(spokenName(control).isEmpty()) << control->objectName().toStdString();
    EXPECT_EQ(spokenName(child<QLineEdit>(w(), "nameEdit")), QStringLiteral("User Name:"));
}

TEST_F(UsersBookScreenTest, TabWalksTheControlsInScreenOrder)
{
    openBook();
    w()->resize(w()->sizeHint());
    EXPECT_EQ(screenOrderFault(w()), QString());
    EXPECT_TRUE(tabSequence(w()).contains(child<QWidget>(w(), "phoneLabel")));
}

} // namespace ves::test
