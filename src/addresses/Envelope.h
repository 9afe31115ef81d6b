#pragma once

#include "addresses/EnvelopePrintout.h"

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class Envelope;
}

namespace ves {

struct Platform;

// What the address window hands to the envelope window: the return address (msr1 to msr4)
// and the mailing address (msm1 to msm4), each name, address, city/state/zip, country/other.
struct EnvelopeAddresses {
    QString msr1, msr2, msr3, msr4;
    QString msm1, msm2, msm3, msm4;
};

// The envelope window ("Envelope", caption "Print Envelope"): prints 1 to 200 envelopes with a
// return and a mailing address, each envelope a print job of its own. The address window shows
// it blocking; the addresses may be changed in it before printing and are kept nowhere else.
class Envelope : public QDialog {
    Q_OBJECT
public:
    // Loads the boxes from the addresses, blanks trimmed.
    Envelope(Platform& platform, const EnvelopeAddresses& addresses, QWidget* parent = nullptr);
    ~Envelope() override;

private:
    void load(const EnvelopeAddresses& addresses);
    void connectCommands();

    void printEnvelopes();
    void showHelp();

    EnvelopeType envelopeType() const;
    EnvelopeAddress returnAddress() const;
    EnvelopeAddress mailingAddress() const;

    std::unique_ptr<Ui::Envelope> m_ui;
    Platform& m_platform;
};

} // namespace ves
