/*
 * Tests how dialing rules change a stored number into the modem's dial command and a tel: link,
 * how the rules are read from and written to the settings store, and the dialog that edits them.
 * The table test passes each number through modemNumber and then dialCommand in tone mode. It
 * checks the link as text, for validity and against RFC 3966's subscriber form. The settings test
 * writes through one QtSettings, reopens the folder and reads the raw INI file. The dialog tests
 * fill the four entries, press a button-box button, then check what was saved, refused or kept.
 */
#include "dialer/DialingRules.h"
#include "dialer/DialingRulesDialog.h"
#include "dialer/ModemDialer.h"
#include "platform/QtSettings.h"
#include "shell/settings/DialingSettings.h"

#include "WindowTest.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

namespace ves {
namespace {

// One table row: the rules, the stored number, the expected dial bytes and the expected link text.
struct RulesCase {
    const char* what;
    DialingRules rules;
    QString number;
    QByteArray modemCommand; // tone dialing
    QString telLink;
};

// The telephone-subscriber of RFC 3966, for the links made here: a global number ("+", digits)
// or a local one (digits) that carries a phone-context of a global number prefix.
bool isRfc3966TelephoneSubscriber(const QString& text)
{
    // Static, so each pattern is compiled once. "+15551234567" matches global.
    // "1234567;phone-context=+1555" matches local: digits, "*" or "#", then a context of "+" and
    // digits.
    static const QRegularExpression global(QStringLiteral("^\\+[0-9]+$"));
    static const QRegularExpression local(QStringLiteral("^[0-9*#]+;phone-context=\\+[0-9]+$"));
    return global.match(text).hasMatch() || local.match(text).hasMatch();
}

// Country code is left out; these cases' links come out with country code 1.
DialingRules rules(const char* outsideLine, const char* areaCode, const char* international)
{
    return {QString::fromLatin1(outsideLine), QString::fromLatin1(areaCode), QString::fromLatin1(international)};
}

TEST(DialingRulesTest, ChangeWhatIsDialedOnlyAsTheRulesSay)
{
    // A link is for a phone that may be anywhere: the outside line is the modem's alone, a number
    // with its area code is made global with the country code ("1" unless set), any other number
    // is local to the user's own line and says so.
    const std::vector<RulesCase> cases = {
        {"empty rules leave the modem's bytes as they always were", rules("", "", ""), QStringLiteral("(555) 123-4567"),
         "ATDT(555) 123-4567;\r", QStringLiteral("tel:+15551234567")},
        {"the international prefix alone does not touch the modem", rules("", "", "011"),
         QStringLiteral("011 44 20 7946 0000"), "ATDT011 44 20 7946 0000;\r", QStringLiteral("tel:+442079460000")},
        {"outside line in front of every number the modem dials, never in a link", rules("9,", "", "011"),
         QStringLiteral("(555) 123-4567"), "ATDT9,(555) 123-4567;\r", QStringLiteral("tel:+15551234567")},
        {"own area code in parentheses is left out by the modem", rules("", "555", "011"),
         QStringLiteral("(555) 123-4567"), "ATDT123-4567;\r", QStringLiteral("tel:+15551234567")},
        {"blanks inside the parentheses and a dash after them", rules("", "555", ""),
         QStringLiteral("( 555 )-123-4567"), "ATDT123-4567;\r", QStringLiteral("tel:+15551234567")},
        {"all three rules on a number with its area code", rules("9,", "555", "011"), QStringLiteral("(555) 123-4567"),
         "ATDT9,123-4567;\r", QStringLiteral("tel:+15551234567")},
        {"another area code is dialed in full", rules("9,", "555", "011"), QStringLiteral("(556) 123-4567"),
         "ATDT9,(556) 123-4567;\r", QStringLiteral("tel:+15561234567")},
        {"a number without area code is local to the own area", rules("9,", "555", "011"), QStringLiteral("123-4567"),
         "ATDT9,123-4567;\r", QStringLiteral("tel:1234567;phone-context=+1555")},
        {"an area code that is not in parentheses stays in a local number", rules("", "555", ""),
         QStringLiteral("555-123-4567"), "ATDT555-123-4567;\r", QStringLiteral("tel:5551234567;phone-context=+1555")},
        {"with no own area code a local number is local to the country", rules("", "", "011"),
         QStringLiteral("1 555 123 4567"), "ATDT1 555 123 4567;\r", QStringLiteral("tel:15551234567;phone-context=+1")},
        {"a number that is only the area code keeps it", rules("", "555", ""), QStringLiteral("(555)"), "ATDT(555);\r",
         QStringLiteral("tel:555;phone-context=+1555")},
        {"an international number takes no outside line in its link", rules("9,", "555", "011"),
         QStringLiteral("011 44 20 7946 0000"), "ATDT9,011 44 20 7946 0000;\r", QStringLiteral("tel:+442079460000")},
        {"another international prefix", rules("", "", "00"), QStringLiteral("0044-20-7946-0000"),
         "ATDT0044-20-7946-0000;\r", QStringLiteral("tel:+442079460000")},
        {"the prefix alone is not an international number", rules("", "", "011"), QStringLiteral("011"), "ATDT011;\r",
         QStringLiteral("tel:011;phone-context=+1")},
        {"star and hash of the outside line reach the modem alone", rules("*7 #,", "", ""), QStringLiteral("123"),
         "ATDT*7 #,123;\r", QStringLiteral("tel:123;phone-context=+1")},
        {"another country code",
         {QString(), QStringLiteral("20"), QStringLiteral("00"), QStringLiteral("44")},
         QStringLiteral("(161) 496 0000"),
         "ATDT(161) 496 0000;\r",
         QStringLiteral("tel:+441614960000")},
        {"another country code on a local number",
         {QString(), QStringLiteral("20"), QStringLiteral("00"), QStringLiteral("44")},
         QStringLiteral("7946 0000"),
         "ATDT7946 0000;\r",
         QStringLiteral("tel:79460000;phone-context=+4420")},
    };
    // For example, rules("9,", "555", "011") on "(555) 123-4567" gives "ATDT9,123-4567;\r". The
    // own area code in parentheses is dropped, while the link is "tel:+15551234567".
    for (const RulesCase& c : cases) {
        SCOPED_TRACE(c.what);
        // modemNumber applies the outside line and the area code. dialCommand then wraps the
        // result in "ATDT", ";" and a carriage return.
        EXPECT_EQ(dialCommand(DialMode::Tone, c.rules.modemNumber(c.number)), c.modemCommand);
        EXPECT_EQ(c.rules.telLink(c.number).toString(QUrl::FullyEncoded), c.telLink);
        EXPECT_TRUE(c.rules.telLink(c.number).isValid());
        // The link's path is the subscriber part, without the "tel:" scheme.
        EXPECT_TRUE(isRfc3966TelephoneSubscriber(c.rules.telLink(c.number).path()))
            << c.rules.telLink(c.number).path().toStdString();
    }
}

TEST(DialingRulesTest, ComeFromTheSettingsStoreBesideThePortAndToneSettings)
{
    // A fresh folder, so the first reads see nothing stored.
    QTemporaryDir folder;
    {
        // Scoped, so this store is gone before the folder is opened again.
        QtSettings settings(folder.path());
        // Nothing stored yet: the modem, no outside line, no area code, "011".
        EXPECT_EQ(dialingWay(settings), DialingWay::Modem);
        const DialingRules fresh = DialingRules::fromSettings(settings);
        EXPECT_EQ(fresh.outsideLinePrefix, QString());
        EXPECT_EQ(fresh.ownAreaCode, QString());
        EXPECT_EQ(fresh.internationalPrefix, QStringLiteral("011"));
        EXPECT_EQ(internationalPrefix(settings), QStringLiteral("011"));
        EXPECT_EQ(fresh.countryCode, QStringLiteral("1"));

        setDialingWay(settings, DialingWay::PhoneProgram);
        setOutsideLinePrefix(settings, QStringLiteral("9,"));
        setOwnAreaCode(settings, QStringLiteral("555"));
        // An empty prefix is stored as empty (its key exists), not as the "011" default.
        setInternationalPrefix(settings, QString()); // cleared by the user: no international rule
        setCountryCode(settings, QStringLiteral("44"));
    }

    QtSettings reopened(folder.path());
    EXPECT_EQ(dialingWay(reopened), DialingWay::PhoneProgram);
    const DialingRules stored = DialingRules::fromSettings(reopened);
    EXPECT_EQ(stored.outsideLinePrefix, QStringLiteral("9,"));
    EXPECT_EQ(stored.ownAreaCode, QStringLiteral("555"));
    EXPECT_EQ(stored.internationalPrefix, QString());
    EXPECT_EQ(stored.countryCode, QStringLiteral("44"));
    // With no international prefix, "011 44 20" is not international. It becomes local, with a
    // context of country 44 followed by area code 555.
    EXPECT_EQ(stored.telLink(QStringLiteral("011 44 20")).toString(),
              QStringLiteral("tel:0114420;phone-context=+44555"));
    // An empty country code reads back as "1".
    setCountryCode(reopened, QString()); // cleared: 1 again
    EXPECT_EQ(DialingRules::fromSettings(reopened).countryCode, QStringLiteral("1"));

    // The INI file read directly shows the groups and key names used.
    QSettings raw(folder.filePath(QStringLiteral("Vesmarin.ini")), QSettings::IniFormat);
    EXPECT_EQ(raw.value(QStringLiteral("StartUp/Dial")).toString(), QStringLiteral("PhoneProgram"));
    EXPECT_EQ(raw.value(QStringLiteral("Dialing/OutsideLine")).toString(), QStringLiteral("9,"));
    EXPECT_EQ(raw.value(QStringLiteral("Dialing/AreaCode")).toString(), QStringLiteral("555"));
    EXPECT_TRUE(raw.contains(QStringLiteral("Dialing/InternationalPrefix")));

    setDialingWay(reopened, DialingWay::Modem);
    EXPECT_EQ(dialingWay(reopened), DialingWay::Modem);
}

class DialingRulesDialogTest : public test::WindowTest {
protected:
    // The country code defaults to "1" and is set before the other three entries.
    static void setEntries(DialingRulesDialog& dialog, const QString& outsideLine, const QString& areaCode,
                           const QString& international, const QString& country = QStringLiteral("1"))
    {
        child<QLineEdit>(&dialog, QStringLiteral("countryCodeEdit"))->setText(country);
        child<QLineEdit>(&dialog, QStringLiteral("outsideLineEdit"))->setText(outsideLine);
        child<QLineEdit>(&dialog, QStringLiteral("areaCodeEdit"))->setText(areaCode);
        child<QLineEdit>(&dialog, QStringLiteral("internationalPrefixEdit"))->setText(international);
    }
    // Clicks one of the standard buttons in the dialog's button box.
    static void press(DialingRulesDialog& dialog, QDialogButtonBox::StandardButton which)
    {
        child<QDialogButtonBox>(&dialog, QStringLiteral("buttonBox"))->button(which)->click();
    }
};

TEST_F(DialingRulesDialogTest, ShowsTheStoredRulesAndSavesThemOnOk)
{
    // Stored before the dialog is made, so the dialog must show it.
    setOutsideLinePrefix(settings, QStringLiteral("8"));
    DialingRulesDialog dialog(settings, prompter);
    dialog.show();
    EXPECT_EQ(textOf(&dialog, QStringLiteral("outsideLineEdit")), QStringLiteral("8"));
    EXPECT_EQ(textOf(&dialog, QStringLiteral("areaCodeEdit")), QString());
    EXPECT_EQ(textOf(&dialog, QStringLiteral("internationalPrefixEdit")), QStringLiteral("011"));
    EXPECT_EQ(textOf(&dialog, QStringLiteral("countryCodeEdit")), QStringLiteral("1"));

    // Entries with blanks, parentheses and "+" are saved stripped: "9,", "555", "00" and "44".
    setEntries(dialog, QStringLiteral(" 9, "), QStringLiteral("(555)"), QStringLiteral("00"), QStringLiteral(" +44"));
    press(dialog, QDialogButtonBox::Ok);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(outsideLinePrefix(settings), QStringLiteral("9,"));
    EXPECT_EQ(ownAreaCode(settings), QStringLiteral("555"));
    EXPECT_EQ(internationalPrefix(settings), QStringLiteral("00"));
    EXPECT_EQ(countryCode(settings), QStringLiteral("44"));
}

TEST_F(DialingRulesDialogTest, RefusesAnEntryThatCannotBeDialedAndKeepsWhatWasTyped)
{
    // One refused entry: the four texts, the expected message and the name of the entry at fault.
    // The country code defaults to "1".
    struct Wrong {
        QString outsideLine, areaCode, international, message, entry, country = QStringLiteral("1");
    };
    // Faults, one per case: ";" and letters in the outside line, a letter in the area code, a lone
    // "+" as the prefix and "-" in the country code. Each other entry holds a valid value.
    const std::vector<Wrong> wrongs = {
        {QStringLiteral("9;ATH"), QStringLiteral("555"), QStringLiteral("011"),
         QStringLiteral("The outside line prefix may hold only digits, \"*\", \"#\", \",\" (a pause) and blanks."),
         QStringLiteral("outsideLineEdit")},
        {QStringLiteral("9,"), QStringLiteral("55a"), QStringLiteral("011"),
         QStringLiteral("The area code may hold only digits."), QStringLiteral("areaCodeEdit")},
        {QStringLiteral("9,"), QStringLiteral("555"), QStringLiteral("+"),
         QStringLiteral("The international access prefix may hold only digits."),
         QStringLiteral("internationalPrefixEdit")},
        {QStringLiteral("9,"), QStringLiteral("555"), QStringLiteral("011"),
         QStringLiteral("The country code may hold only digits."), QStringLiteral("countryCodeEdit"),
         QStringLiteral("1-")},
    };
    for (const Wrong& wrong : wrongs) {
        SCOPED_TRACE(wrong.entry.toStdString());
        DialingRulesDialog dialog(settings, prompter);
        dialog.show();
        setEntries(dialog, wrong.outsideLine, wrong.areaCode, wrong.international, wrong.country);
        // Each refusal is told under the title "Dialing Rules".
        prompter.expectMessage(wrong.message, QStringLiteral("Dialing Rules"));
        press(dialog, QDialogButtonBox::Ok);
        prompter.verifyDone();
        // The dialog stays open after a refusal.
        EXPECT_TRUE(dialog.isVisible());
        // The entry at fault still holds exactly what was typed; the chain of conditions picks
        // that typed text by the entry's name.
        EXPECT_EQ(textOf(&dialog, wrong.entry),
                  wrong.entry == QStringLiteral("outsideLineEdit")               ? wrong.outsideLine
                      : wrong.entry == QStringLiteral("areaCodeEdit")            ? wrong.areaCode
                      : wrong.entry == QStringLiteral("internationalPrefixEdit") ? wrong.international
                                                                                 : wrong.country);
        // The test settings store holds no value after any refusal.
        EXPECT_TRUE(settings.values.isEmpty()) << "nothing is saved";
    }

    // Cancel saves nothing either.
    DialingRulesDialog dialog(settings, prompter);
    dialog.show();
    setEntries(dialog, QStringLiteral("9"), QStringLiteral("555"), QStringLiteral("00"));
    // Cancel rejects the dialog even with valid entries, and saves none of them.
    press(dialog, QDialogButtonBox::Cancel);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(settings.values.isEmpty());
}

} // namespace
} // namespace ves
