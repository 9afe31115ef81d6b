// What a screen reader reads in the address and envelope windows, the order Tab walks them in,
// and their fit on a small screen.
#include "AddressRecordsTest.h"
#include "ScreenReading.h"

#include "addresses/Envelope.h"

#include <QCoreApplication>
#include <QLabel>

namespace ves::test {

namespace {

using ScreenReader = AddressRecordsTest;

// Room for a window on a 1024x768 screen, less its frame, title bar and a desktop panel.
const QSize SmallScreen(1000, 700);

// Every field at its stored width, in wide letters.
const QString Widest25 = QString(25, u'W');

} // namespace

TEST_F(ScreenReader, AddressWindowReadsItsValuesAndTabsInScreenOrder)
{
    seedUsers({{Widest25, "", "555"}});
    seed({{Widest25, "(555) 010-4477 (555) 0104", Widest25, Widest25, QString(30, u'W'), QString(20, u'W'), "123456.78",
           "1"}});
    openWindow();
    ASSERT_FALSE(tabSequence(w()).isEmpty());
    EXPECT_EQ(unnamedTabStops(w()), QStringList());
    EXPECT_EQ(screenOrderFault(w()), QString());
    for (const char* value : {"phoneLabel", "rateLabel", "statusLabel"})
        expectValueLabelReadsItsValue(child<QLabel>(w(), value), textOf(w(), value));

    view();
    pick(Widest25);
    EXPECT_EQ(phoneLabel(), QStringLiteral("(555) 010-4477 (555) 0104"));
    for (const char* value : {"phoneLabel", "rateLabel", "statusLabel"})
        expectValueLabelReadsItsValue(child<QLabel>(w(), value), textOf(w(), value));

    // The smallest the layout lets the window be fits a small screen and cuts no value.
    const QSize smallest = w()->minimumSizeHint();
    EXPECT_LE(smallest.width(), SmallScreen.width());
    EXPECT_LE(smallest.height(), SmallScreen.height());
    w()->resize(smallest);
    QCoreApplication::processEvents();
    for (const char* value : {"phoneLabel", "rateLabel", "statusLabel"})
        expectValueShownWhole(child<QWidget>(w(), value));
}

TEST_F(ScreenReader, EnvelopeWindowReadsItsNumberAndTabsInScreenOrder)
{
    EnvelopeAddresses addresses{.msr1 = Widest25,
                                .msr2 = Widest25,
                                .msr3 = QString(30, u'W'),
                                .msr4 = QString(20, u'W'),
                                .msm1 = Widest25,
                                .msm2 = Widest25,
                                .msm3 = QString(30, u'W'),
                                .msm4 = QString(20, u'W')};
    Envelope envelope(platform, addresses);
    envelope.show();
    ASSERT_FALSE(tabSequence(&envelope).isEmpty());
    EXPECT_EQ(unnamedTabStops(&envelope), QStringList());
    EXPECT_EQ(screenOrderFault(&envelope), QString());
    auto* number = child<QLabel>(&envelope, "numberToPrintLabel");
    expectValueLabelReadsItsValue(number, QStringLiteral("1"));

    const QSize smallest = envelope.minimumSizeHint();
    EXPECT_LE(smallest.width(), SmallScreen.width());
    EXPECT_LE(smallest.height(), SmallScreen.height());
    number->setText(QStringLiteral("200"));
    envelope.resize(smallest);
    QCoreApplication::processEvents();
    expectValueShownWhole(number);
}

} // namespace ves::test
