#include "dialer/PhoneProgramDial.h"
#include "shell/DialingSettings.h"

#include "WindowTest.h"
#include "NoPhoneProgramText.h"

#include <QSignalSpy>

namespace ves {
namespace {

class PhoneProgramDialTest : public test::WindowTest {
protected:
    PhoneProgramDial dialer{phoneHandover, prompter, settings};
    QSignalSpy handedOver{&dialer, &PhoneProgramDial::handedOver};
};

TEST_F(PhoneProgramDialTest, HandsTheLinkOverAndTellsTheNumberAsShownForTheLog)
{
    setOutsideLinePrefix(settings, QStringLiteral("9,"));
    setOwnAreaCode(settings, QStringLiteral("555"));

    EXPECT_EQ(dialer.dial(QStringLiteral("  (555) 123-4567 ")), PhoneProgramDial::Outcome::HandedOver);
    ASSERT_EQ(phoneHandover.links.size(), 1u);
    EXPECT_EQ(phoneHandover.links[0].toString(), QStringLiteral("tel:91234567"));
    ASSERT_EQ(handedOver.size(), 1);
    EXPECT_EQ(handedOver[0][0].toString(), QStringLiteral("(555) 123-4567"));

    // The rules are read at every dial: the default international prefix turns 011 into "+".
    setOutsideLinePrefix(settings, QString());
    EXPECT_EQ(dialer.dial(QStringLiteral("011 44 20 7946 0000")), PhoneProgramDial::Outcome::HandedOver);
    ASSERT_EQ(phoneHandover.links.size(), 2u);
    EXPECT_EQ(phoneHandover.links[1].toString(), QStringLiteral("tel:+442079460000"));
    EXPECT_EQ(handedOver[1][0].toString(), QStringLiteral("011 44 20 7946 0000"));
}

TEST_F(PhoneProgramDialTest, MakesTheModemDialsChecksAndHandsNothingOverOnAFailedOne)
{
    struct Case {
        QString box;
        QString message;
        QString title;
        PhoneProgramDial::Outcome outcome;
    };
    const std::vector<Case> cases = {
        {QString(), QStringLiteral("No number selected or entered in the 'Number to Dial' box"),
         QStringLiteral("No Number!"), PhoneProgramDial::Outcome::NoNumber},
        {QStringLiteral("   "), QStringLiteral("No phone number, try again!"), ApplicationTitle,
         PhoneProgramDial::Outcome::NoNumber},
        {QStringLiteral("555-CALL"), QStringLiteral("Not a valid phone number, try again!"), ApplicationTitle,
         PhoneProgramDial::Outcome::InvalidNumber},
        {QStringLiteral("+44 20 7946 0000"), QStringLiteral("Not a valid phone number, try again!"),
         ApplicationTitle, PhoneProgramDial::Outcome::InvalidNumber},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box.toStdString());
        prompter.expectMessage(c.message, c.title);
        EXPECT_EQ(dialer.dial(c.box), c.outcome);
        prompter.verifyDone();
    }
    EXPECT_TRUE(phoneHandover.links.empty());
    EXPECT_EQ(handedOver.size(), 0);
}

TEST_F(PhoneProgramDialTest, SaysPlainlyWhenNoProgramTakesPhoneLinks)
{
    phoneHandover.takes = false;
    prompter.expectMessage(test::NoPhoneProgramText, test::NoPhoneProgramTitle);
    EXPECT_EQ(dialer.dial(QStringLiteral("123-4567")), PhoneProgramDial::Outcome::NoPhoneProgram);
    EXPECT_EQ(handedOver.size(), 0);  // so nothing is timed or logged
}

} // namespace
} // namespace ves
