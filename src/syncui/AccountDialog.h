#pragma once

#include "sync/DavTypes.h"
#include "syncui/SyncSettings.h"

#include <QDialog>

#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace ves {

struct Platform;

// The server account of one user, or the household's ("All"): the server address, the login,
// the password (into the secret store), and the address book and task list to sync with, found
// on the server or made there. The household's also sets how often the program syncs by
// itself. The caller has passed the user's password gate before it opens this.
class AccountDialog : public QDialog {
    Q_OBJECT
public:
    AccountDialog(Platform& platform, const QString& owner, QWidget* parent = nullptr);
    ~AccountDialog() override;

    void accept() override;

    // Asks the server for the owner's address books and task lists and offers them.
    void findCollections();

private:
    // The server address and login of the boxes, with the typed password; nothing (and told
    // why) when the address or the login will not do.
    std::optional<sync::ServerAccount> addressFromBoxes();
    // Puts in the stored password, or asks for it, where none was typed; false when none is given.
    bool addPassword(sync::ServerAccount& account);
    void offer(QComboBox& box, sync::Collection::Kind kind, const std::vector<sync::Collection>& found,
               const QUrl& chosen);
    // The collection chosen in the box; a new one is made on the server first. Nothing when
    // making it failed or was cancelled.
    std::optional<QUrl> chosenCollection(QComboBox& box, sync::Collection::Kind kind, sync::ServerAccount& account);
    void tell(const QString& text);

    Platform& m_platform;
    QString m_owner;
    bool m_hasSecretStore;
    syncsettings::Account m_stored;
    QLineEdit* m_server;
    QLineEdit* m_login;
    QLineEdit* m_password;
    QLabel* m_passwordNote;
    QPushButton* m_find;
    QComboBox* m_addressBook;
    QComboBox* m_taskList;
    QSpinBox* m_minutes = nullptr;
};

} // namespace ves
