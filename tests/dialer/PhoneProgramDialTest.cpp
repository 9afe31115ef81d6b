/*
 * Tests the dialer that hands a number to the desktop's phone program as a tel: link. The fixture
 * builds PhoneProgramDial over the test's handover, prompter and settings, and records each
 * handedOver signal with a spy. The tests check the link built from the dialing settings, the
 * messages and outcomes for missing or unusable numbers, the refusal of a dial made during a
 * handover, and the message shown when no program takes phone links.
 */
#include "dialer/PhoneProgramDial.h"
#include "shell/settings/DialingSettings.h"

#include "NoPhoneProgramText.h"
#include "WindowTest.h"

#include <QSignalSpy>

#include <optional>

namespace ves {
namespace {

class PhoneProgramDialTest : public test::WindowTest {
protected:
    // Members initialize in declaration order, so the dialer exists before the spy connects to its
    // signal.
    PhoneProgramDial dialer{phoneHandover, prompter, settings};
    QSignalSpy handedOver{&dialer, &PhoneProgramDial::handedOver};
};

TEST_F(PhoneProgramDialTest, HandsTheLinkOverAndTellsTheNumberAsShownForTheLog)
{
    setOutsideLinePrefix(settings, QStringLiteral("9,"));
    setOwnAreaCode(settings, QStringLiteral("555"));

    // The outside-line prefix does not appear in the link. The number, in the own area code,
    // becomes +1 followed by its ten digits.
    EXPECT_EQ(dialer.dial(QStringLiteral("  (555) 123-4567 ")), PhoneProgramDial::Outcome::HandedOver);
    ASSERT_EQ(phoneHandover.links.size(), 1u);
    EXPECT_EQ(phoneHandover.links[0].toString(), QStringLiteral("tel:+15551234567"));
    ASSERT_EQ(handedOver.size(), 1);
    // The signal carries the number trimmed but otherwise as entered, for the log.
    EXPECT_EQ(handedOver[0][0].toString(), QStringLiteral("(555) 123-4567"));

    // The rules are read at every dial: the default international prefix turns 011 into "+".
    setOutsideLinePrefix(settings, QString());
    // With no outside-line prefix set, 011 becomes "+", giving +44 followed by the digits.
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
    // An empty box and a box of spaces get different messages and titles, though both count as no
    // number.
    const std::vector<Case> cases = {
        {QString(), QStringLiteral("No number selected or entered in the 'Number to Dial' box"),
         QStringLiteral("No Number!"), PhoneProgramDial::Outcome::NoNumber},
        {QStringLiteral("   "), QStringLiteral("No phone number, try again!"), ApplicationTitle,
         PhoneProgramDial::Outcome::NoNumber},
        {QStringLiteral("555-CALL"), QStringLiteral("Not a valid phone number, try again!"), ApplicationTitle,
         PhoneProgramDial::Outcome::InvalidNumber},
        {QStringLiteral("+44 20 7946 0000"), QStringLiteral("Not a valid phone number, try again!"), ApplicationTitle,
         PhoneProgramDial::Outcome::InvalidNumber},
        // Separators alone would hand over "tel:" with no number.
        {QStringLiteral("---"), QStringLiteral("Not a valid phone number, try again!"), ApplicationTitle,
         PhoneProgramDial::Outcome::InvalidNumber},
        {QStringLiteral(" ( ) "), QStringLiteral("Not a valid phone number, try again!"), ApplicationTitle,
         PhoneProgramDial::Outcome::InvalidNumber},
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

TEST_F(PhoneProgramDialTest, ADialWhileTheDesktopAnswersDoesNothingAndDialIsDisabledMeanwhile)
{
    QSignalSpy dialButton(&dialer, &PhoneProgramDial::dialButtonEnabled);
    std::optional<PhoneProgramDial::Outcome> secondDial;
    // This runs inside the first handover: the button has already been disabled once, and a second
    // dial re-enters the dialer.
    phoneHandover.whileHandingOver = [&] {
        EXPECT_EQ(dialButton.size(), 1);
        secondDial = dialer.dial(QStringLiteral("555-9876"));
    };
    EXPECT_EQ(dialer.dial(QStringLiteral("555-1234")), PhoneProgramDial::Outcome::HandedOver);
    EXPECT_EQ(secondDial, PhoneProgramDial::Outcome::Busy);
    EXPECT_EQ(phoneHandover.links.size(), 1u);
    ASSERT_EQ(handedOver.size(), 1);
    EXPECT_EQ(handedOver[0][0].toString(), QStringLiteral("555-1234"));
    ASSERT_EQ(dialButton.size(), 2);
    // The button is disabled when the handover starts and enabled again once it ends.
    EXPECT_FALSE(dialButton[0][0].toBool());
    EXPECT_TRUE(dialButton[1][0].toBool());

    // Over: the next dial goes through.
    phoneHandover.whileHandingOver = nullptr;
    EXPECT_EQ(dialer.dial(QStringLiteral("555-9876")), PhoneProgramDial::Outcome::HandedOver);
    EXPECT_EQ(phoneHandover.links.size(), 2u);
}

TEST_F(PhoneProgramDialTest, SaysPlainlyWhenNoProgramTakesPhoneLinks)
{
    // The handover now reports that no program takes the link.
    phoneHandover.takes = false;
    prompter.expectMessage(test::NoPhoneProgramText, test::NoPhoneProgramTitle);
    EXPECT_EQ(dialer.dial(QStringLiteral("123-4567")), PhoneProgramDial::Outcome::NoPhoneProgram);
    EXPECT_EQ(handedOver.size(), 0); // so nothing is timed or logged
}

} // namespace
} // namespace ves
