/*
 * Lets the user edit the four dialing rules held in the settings store. The constructor fills each
 * entry from the store. accept() tidies the typed texts, checks them in a fixed order, and writes
 * all four back only when every one passes. The first entry that fails gets a message box, the
 * focus and a full selection, and the dialog stays open with nothing saved.
 */
#include "dialer/DialingRulesDialog.h"
#include "platform/TranslatedText.h"

#include "ui_DialingRulesDialog.h"

#include "dialer/DialingRules.h"
#include "platform/Prompter.h"
#include "shell/settings/DialingSettings.h"

namespace ves {

namespace {

const TranslatedText RulesTitle = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Dialing Rules"));
const TranslatedText BadOutsideLineMessage = TranslatedText(QT_TRANSLATE_NOOP(
    "Vesmarin", "The outside line prefix may hold only digits, \"*\", \"#\", \",\" (a pause) and blanks."));
const TranslatedText BadAreaCodeMessage =
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "The area code may hold only digits."));
const TranslatedText BadInternationalPrefixMessage =
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "The international access prefix may hold only digits."));
const TranslatedText BadCountryCodeMessage =
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "The country code may hold only digits."));

// The country code as typed, without the "+" a user may write in front of it.
QString countryCodeDigits(const QString& typed)
{
    // The text is trimmed before the "+" test, so " +1" gives "1". Only one leading "+" is
    // removed, so "++1" keeps "+1" and then fails the digits check.
    QString digits = typed.trimmed();
    if (digits.startsWith(u'+'))
        digits.remove(0, 1);
    return digits;
}

// The area code as typed, without the parentheses and blanks a user may write around it.
QString areaCodeDigits(const QString& typed)
{
    QString digits = typed;
    // Blanks inside are removed too, so "(5 55)" becomes "555"; other characters stay and are
    // caught by the digits check.
    digits.remove(u'(').remove(u')').remove(u' ');
    return digits;
}

} // namespace

DialingRulesDialog::DialingRulesDialog(Settings& settings, Prompter& prompter, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::DialingRulesDialog>())
    , m_settings(settings)
    , m_prompter(prompter)
{
    m_ui->setupUi(this);
    m_ui->outsideLineEdit->setText(outsideLinePrefix(settings));
    m_ui->areaCodeEdit->setText(ownAreaCode(settings));
    m_ui->internationalPrefixEdit->setText(internationalPrefix(settings));
    m_ui->countryCodeEdit->setText(countryCode(settings));
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &DialingRulesDialog::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &DialingRulesDialog::reject);
}

DialingRulesDialog::~DialingRulesDialog() = default;

void DialingRulesDialog::accept()
{
    // Only the ends are trimmed; blanks inside the prefix are kept because the prefix may hold
    // them.
    const QString outsideLine = m_ui->outsideLineEdit->text().trimmed();
    const QString areaCode = areaCodeDigits(m_ui->areaCodeEdit->text());
    const QString international = m_ui->internationalPrefixEdit->text().trimmed();
    const QString country = countryCodeDigits(m_ui->countryCodeEdit->text());

    // The checks run in entry order, and only the first failure is reported and selected.
    QLineEdit* wrongEntry = nullptr;
    if (!isValidOutsideLinePrefix(outsideLine)) {
        m_prompter.message(BadOutsideLineMessage, RulesTitle);
        wrongEntry = m_ui->outsideLineEdit;
    } else if (!isDigitsOnly(areaCode)) {
        m_prompter.message(BadAreaCodeMessage, RulesTitle);
        wrongEntry = m_ui->areaCodeEdit;
    } else if (!isDigitsOnly(international)) {
        m_prompter.message(BadInternationalPrefixMessage, RulesTitle);
        wrongEntry = m_ui->internationalPrefixEdit;
    } else if (!isDigitsOnly(country)) {
        m_prompter.message(BadCountryCodeMessage, RulesTitle);
        wrongEntry = m_ui->countryCodeEdit;
    }
    // Returning without QDialog::accept() keeps the dialog open and skips every setter below, so a
    // half-valid set of rules is never stored.
    if (wrongEntry) {
        wrongEntry->setFocus();
        wrongEntry->selectAll();
        return;
    }

    // An empty entry passes its check (all_of on an empty text is true), so clearing an entry
    // stores an empty rule.
    setOutsideLinePrefix(m_settings, outsideLine);
    setOwnAreaCode(m_settings, areaCode);
    setInternationalPrefix(m_settings, international);
    setCountryCode(m_settings, country);
    QDialog::accept();
}

} // namespace ves
