/*
 * Runs the envelope window. It fills its eight boxes from the addresses given, with blanks
 * trimmed. Print asks for confirmation, builds the printed lines once from the boxes as they are,
 * and prints those same lines once per envelope, each with its own printDocument call. Help shows
 * a fixed text.
 */
#include "addresses/Envelope.h"
#include "platform/TranslatedText.h"

#include "ui_Envelope.h"

#include "platform/Platform.h"
#include "shell/frame/HelpBoxes.h"
#include "shell/lists/FailureReports.h"
#include "shell/lists/PrintDocument.h"
#include "store/Blanks.h"

namespace ves {

namespace {

const TranslatedText HelpTitle = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Print Envelope Help"));
const TranslatedText HelpText = TranslatedText(
    QT_TRANSLATE_NOOP("Vesmarin",
                      "Return Address: The return address for the envelope/s. Supplied by the "
                      "'User' displayed in the Addresses/Phone Records form.\r\n"
                      "Mailing Address: The Mailing address for the envelope/s. Supplied by "
                      "the record shown in the Addresses/Phone Records form.\r\n"
                      "This information can be changed by clicking the appropriate boxes and "
                      "entering the desired information.\r\n"
                      "\r\n"
                      "Envelope Type: Select whether the envelope/s to be printed are Business "
                      "(Sizes 9-12), or Personal (Sizes smaller than 9).\r\n"
                      "Number to Print: Use the arrow to increase or decrease the number of envelopes.\r\n"
                      "Print: Prints the envelope/s.\r\n"
                      "Cancel: Exits.\r\n"));

} // namespace

Envelope::Envelope(Platform& platform, const EnvelopeAddresses& addresses, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::Envelope>())
    , m_platform(platform)
{
    // The widgets must exist before connectCommands and load can use them.
    m_ui->setupUi(this);
    connectCommands();
    load(addresses);
}

Envelope::~Envelope() = default;

void Envelope::connectCommands()
{
    connect(m_ui->printButton, &QAbstractButton::clicked, this, &Envelope::printEnvelopes);
    connect(m_ui->cancelButton, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(m_ui->helpButton, &QAbstractButton::clicked, this, &Envelope::showHelp);
    // The lower arrow raises the number, the upper one lowers it: a vertical scroll bar's way.
    connect(m_ui->numberToPrintScrollBar, &QScrollBar::valueChanged, this,
            [this](int value) { m_ui->numberToPrintLabel->setText(QString::number(value)); });
}

void Envelope::load(const EnvelopeAddresses& addresses)
{
    // The return name and address boxes take several lines; the other six are single-line edits.
    m_ui->returnNameEdit->setPlainText(trimBlanks(addresses.msr1));
    m_ui->returnAddressEdit->setPlainText(trimBlanks(addresses.msr2));
    m_ui->returnCityStateZipEdit->setText(trimBlanks(addresses.msr3));
    m_ui->returnCountryOtherEdit->setText(trimBlanks(addresses.msr4));
    m_ui->mailingNameEdit->setText(trimBlanks(addresses.msm1));
    m_ui->mailingAddressEdit->setText(trimBlanks(addresses.msm2));
    m_ui->mailingCityStateZipEdit->setText(trimBlanks(addresses.msm3));
    m_ui->mailingCountryOtherEdit->setText(trimBlanks(addresses.msm4));
}

EnvelopeType Envelope::envelopeType() const
{
    // Any state other than Personal checked counts as Business.
    return m_ui->personalOption->isChecked() ? EnvelopeType::Personal : EnvelopeType::Business;
}

EnvelopeAddress Envelope::returnAddress() const
{
    return {m_ui->returnNameEdit->toPlainText(), m_ui->returnAddressEdit->toPlainText(),
            m_ui->returnCityStateZipEdit->text(), m_ui->returnCountryOtherEdit->text()};
}

EnvelopeAddress Envelope::mailingAddress() const
{
    return {m_ui->mailingNameEdit->text(), m_ui->mailingAddressEdit->text(), m_ui->mailingCityStateZipEdit->text(),
            m_ui->mailingCountryOtherEdit->text()};
}

void Envelope::printEnvelopes()
{
    // The count comes from the label's text. toInt gives 0 for text that is not a number, and then
    // the loop prints nothing.
    const QString count = m_ui->numberToPrintLabel->text();
    const QString question = QCoreApplication::translate("Vesmarin", "Printing ") + count
        + QCoreApplication::translate("Vesmarin", " envelope/s.\r\n")
        + QCoreApplication::translate("Vesmarin", "Make sure envelopes are inserted in printer and then push ")
        + QCoreApplication::translate("Vesmarin", "'OK' or push 'Cancel' to quit.");
    if (m_platform.prompter.message(question, QCoreApplication::translate("Vesmarin", "Print?"), Buttons::OkCancel)
        != Answer::Ok)
        return;

    // Built once before the loop, so every envelope prints the same lines.
    const QStringList lines = envelopeLines(envelopeType(), returnAddress(), mailingAddress());
    const int envelopes = count.toInt();
    for (int printed = 0; printed < envelopes; ++printed) {
        // Printing stops at the first failed job; envelopes already printed are not undone.
        if (!printDocument(m_platform.printer, lines)) {
            reportPrinterFailure(m_platform.prompter,
                                 QCoreApplication::translate("Vesmarin", "The envelopes could not be printed."),
                                 m_platform.printer);
            return;
        }
    }
}

void Envelope::showHelp()
{
    // HelpText uses CR LF line breaks for the help box.
    showHelpBox(m_platform.prompter, HelpTitle, HelpText);
}

} // namespace ves
