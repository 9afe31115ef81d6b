// The users book as a screen reader and a keyboard user meet it, and how it fits the screen.
#include "ScreenReading.h"
#include "UsersBookTest.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

namespace ves::test {

using UsersBookScreenTest = UsersBookTest;

TEST_F(UsersBookScreenTest, ValueLabelsReadTheirValueAndEveryControlHasAName)
{
    seed({{.name = "Ann", .phone = "(555) 010-4477"}});
    openBook();
    view(1);
    expectValueLabelReadsItsValue(child<QLabel>(w(), "phoneLabel"), QStringLiteral("(555) 010-4477"));
    expectValueLabelReadsItsValue(child<QLabel>(w(), "statusLabel"), QStringLiteral("User No.  1 0f  1"));

    EXPECT_EQ(unnamedTabStops(w()), QStringList());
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
