#pragma once

// The "Dialing Rules..." dialog of the dialer's Configure menu: the outside-line prefix, the
// user's own area code, the international access prefix and the user's country code, read from
// and saved to the settings store. OK checks the four entries; an entry that is not allowed is told in a message box and
// the dialog stays open with everything as typed. Cancel saves nothing.
//
//     DialingRulesDialog dialog(platform.settings, platform.prompter, this);
//     dialog.exec();

#include <QDialog>

#include <memory>

namespace Ui {
class DialingRulesDialog;
}

namespace ves {

class Prompter;
class Settings;

class DialingRulesDialog : public QDialog {
    Q_OBJECT
public:
    DialingRulesDialog(Settings& settings, Prompter& prompter, QWidget* parent = nullptr);
    ~DialingRulesDialog() override;

    // OK: saves the rules and closes, when every entry is allowed.
    void accept() override;

private:
    std::unique_ptr<Ui::DialingRulesDialog> m_ui;
    Settings& m_settings;
    Prompter& m_prompter;
};

} // namespace ves
