/*
 * Builds the dialog that edits one owner's server account: boxes for the server address, login and
 * password, one combo box each for the address book and the task list, and a sync interval for the
 * household only. The boxes start from the account kept in the settings. Find asks the server for
 * its collections through a Discovery run in a local event loop, then refills both combo boxes and
 * keeps each current choice. On OK the address and login are checked, and a "New ..." choice is
 * first created on the server. Only then are the account and a typed password saved; any refusal
 * leaves the dialog open.
 */
#include "syncui/AccountDialog.h"

#include "platform/Platform.h"
#include "sync/Discovery.h"
#include "syncui/AccountPassword.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <variant>

namespace ves {

namespace {

using sync::Collection;

// Items of a collection box: the collections, "Do not sync", and "New ..." at the end.
enum class Choice { None, Existing, New };
// Each combo item keeps its collection URL in the default user data and its Choice in this role,
// so the two are read apart. "Do not sync" and "New ..." both carry an empty URL and differ only
// here.
constexpr int ChoiceRole = Qt::UserRole + 1;

// The last item of a collection box, and the question for the new collection's name: whole
// sentences each, as other languages write them differently for the two kinds.
QString newCollectionItem(Collection::Kind kind)
{
    return kind == Collection::Kind::AddressBook ? QCoreApplication::translate("Vesmarin", "New address book...")
                                                 : QCoreApplication::translate("Vesmarin", "New task list...");
}

QString newCollectionQuestion(Collection::Kind kind)
{
    return kind == Collection::Kind::AddressBook
        ? QCoreApplication::translate("Vesmarin", "Name of the new address book:")
        : QCoreApplication::translate("Vesmarin", "Name of the new task list:");
}

// A server address the sync may use: https anywhere, plain http only to this computer.
bool isAcceptable(const QUrl& server)
{
    if (!server.isValid() || server.host().isEmpty())
        return false;
    if (server.scheme() == QLatin1String("https"))
        return true;
    if (server.scheme() != QLatin1String("http"))
        return false;
    const QHostAddress address(server.host());
    return server.host() == QLatin1String("localhost") || (!address.isNull() && address.isLoopback());
}

// Runs one request of a discovery to its end in a local event loop.
using DiscoveryResult = std::variant<std::vector<Collection>, Collection, QString>;
// The result starts as an empty message, and whichever of found, created or failed arrives first
// replaces it and quits the loop. The lambdas capture locals by reference, which holds because the
// loop keeps this function running until then.
DiscoveryResult waitFor(const std::function<void(sync::Discovery&)>& start)
{
    auto* discovery = new sync::Discovery;
    DiscoveryResult result = QString();
    QEventLoop wait;
    QObject::connect(discovery, &sync::Discovery::found, &wait, [&](std::vector<Collection> found) {
        result = std::move(found);
        wait.quit();
    });
    QObject::connect(discovery, &sync::Discovery::created, &wait, [&](Collection made) {
        result = std::move(made);
        wait.quit();
    });
    QObject::connect(discovery, &sync::Discovery::failed, &wait, [&](const QString& message) {
        result = message;
        wait.quit();
    });
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    start(*discovery);
    // A Discovery that answers already inside start leaves a result that is a list, a collection
    // or a non-empty message, so the loop is skipped: a quit before exec would not end it.
    if (std::holds_alternative<QString>(result) && std::get<QString>(result).isEmpty())
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    QGuiApplication::restoreOverrideCursor();
    discovery->deleteLater();
    return result;
}

// The box is the caption's buddy, so the &-marked letter in the text moves focus to the box.
QLabel* captionFor(const QString& text, QWidget* box)
{
    auto* label = new QLabel(text);
    label->setBuddy(box);
    return label;
}

} // namespace

AccountDialog::AccountDialog(Platform& platform, const QString& owner, QWidget* parent)
    : QDialog(parent)
    , m_platform(platform)
    , m_owner(owner)
    , m_hasSecretStore(hasSecretStore(platform))
    , m_stored(syncsettings::accountOf(platform.settings, owner))
    , m_server(new QLineEdit(m_stored.server.toString()))
    , m_login(new QLineEdit(m_stored.login))
    , m_password(new QLineEdit)
    , m_passwordNote(new QLabel)
    , m_find(new QPushButton(QCoreApplication::translate("Vesmarin", "&Find Address Books and Task Lists")))
    , m_addressBook(new QComboBox)
    , m_taskList(new QComboBox)
{
    const bool household = owner == syncsettings::Household;
    setObjectName(QStringLiteral("accountDialog"));
    setWindowTitle(household ? QCoreApplication::translate("Vesmarin", "Household Sync")
                             : QCoreApplication::translate("Vesmarin", "Server Account for %1").arg(owner));

    m_server->setObjectName(QStringLiteral("serverEdit"));
    m_server->setPlaceholderText(QStringLiteral("https://dav.example.org/"));
    m_login->setObjectName(QStringLiteral("loginEdit"));
    m_password->setObjectName(QStringLiteral("passwordEdit"));
    m_password->setEchoMode(QLineEdit::Password);
    m_passwordNote->setObjectName(QStringLiteral("passwordNote"));
    m_passwordNote->setWordWrap(true);
    // The note is picked once, when the dialog opens, from whether the secret store answered at
    // that moment.
    m_passwordNote->setText(
        m_hasSecretStore
            ? QCoreApplication::translate("Vesmarin",
                                          "Kept in the desktop's secret store. Leave it empty to keep the one stored.")
            : QCoreApplication::translate(
                "Vesmarin", "This desktop has no secret store: the password is asked at each sync and kept nowhere."));
    m_find->setObjectName(QStringLiteral("findButton"));
    m_addressBook->setObjectName(QStringLiteral("addressBookBox"));
    m_taskList->setObjectName(QStringLiteral("taskListBox"));
    // Before any Find, the boxes get no found collections, so a stored collection shows as a
    // bare-URL item and is selected.
    offer(*m_addressBook, Collection::Kind::AddressBook, {}, m_stored.addressBook);
    offer(*m_taskList, Collection::Kind::TaskList, {}, m_stored.taskList);

    auto* intro =
        new QLabel(household ? QCoreApplication::translate(
                       "Vesmarin", "The records and memos of All sync with this address book and task list.")
                             : QCoreApplication::translate(
                                   "Vesmarin", "%1's records and memos sync with this address book and task list.")
                                   .arg(owner));
    intro->setWordWrap(true);
    auto* form = new QFormLayout;
    form->addRow(captionFor(QCoreApplication::translate("Vesmarin", "&Server address:"), m_server), m_server);
    form->addRow(captionFor(QCoreApplication::translate("Vesmarin", "&Login:"), m_login), m_login);
    form->addRow(captionFor(QCoreApplication::translate("Vesmarin", "&Password:"), m_password), m_password);
    form->addRow(QString(), m_passwordNote);
    form->addRow(QString(), m_find);
    form->addRow(captionFor(QCoreApplication::translate("Vesmarin", "&Address book:"), m_addressBook), m_addressBook);
    form->addRow(captionFor(QCoreApplication::translate("Vesmarin", "&Task list:"), m_taskList), m_taskList);
    // The interval box exists only for the household, so m_minutes stays null for a user, and
    // accept checks for that.
    if (household) {
        m_minutes = new QSpinBox;
        m_minutes->setObjectName(QStringLiteral("minutesBox"));
        m_minutes->setRange(0, syncsettings::MaxIntervalMinutes);
        m_minutes->setSpecialValueText(QCoreApplication::translate("Vesmarin", "Never"));
        m_minutes->setSuffix(QCoreApplication::translate("Vesmarin", " minutes"));
        m_minutes->setValue(syncsettings::intervalMinutes(platform.settings));
        form->addRow(captionFor(QCoreApplication::translate("Vesmarin", "Synchronize &every:"), m_minutes), m_minutes);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->setObjectName(QStringLiteral("buttons"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(buttons);

    connect(m_find, &QPushButton::clicked, this, &AccountDialog::findCollections);
    connect(buttons, &QDialogButtonBox::accepted, this, &AccountDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &AccountDialog::reject);
}

AccountDialog::~AccountDialog() = default;

void AccountDialog::tell(const QString& text)
{
    // Messages go through the platform prompter, with the dialog's title as caption.
    m_platform.prompter.message(text, windowTitle());
}

std::optional<sync::ServerAccount> AccountDialog::addressFromBoxes()
{
    // StrictMode refuses a malformed address rather than repairing it. The address and login are
    // trimmed, but the password is taken as typed.
    const QUrl server(m_server->text().trimmed(), QUrl::StrictMode);
    if (!isAcceptable(server)) {
        tell(QCoreApplication::translate(
            "Vesmarin",
            "The server address must begin with https:// (plain http:// only for a server on this computer)."));
        return std::nullopt;
    }
    const QString login = m_login->text().trimmed();
    if (login.isEmpty()) {
        tell(QCoreApplication::translate("Vesmarin", "Enter the login of the account."));
        return std::nullopt;
    }
    return sync::ServerAccount{server, login, m_password->text()};
}

bool AccountDialog::addPassword(sync::ServerAccount& account)
{
    // A typed password wins; otherwise the store is read and, failing that, the user is asked.
    // When neither gives one, the account is left without a password and false makes both callers
    // stop without a further message.
    if (!account.password.isEmpty())
        return true;
    const std::optional<QString> password = accountPassword(m_platform, account.server, account.login, true);
    account.password = password.value_or(QString());
    return password.has_value();
}

void AccountDialog::findCollections()
{
    std::optional<sync::ServerAccount> account = addressFromBoxes();
    if (!account || !addPassword(*account))
        return;
    const DiscoveryResult result = waitFor([&](sync::Discovery& discovery) { discovery.start(*account); });
    // A failure message from the Discovery is shown as it came, and the boxes keep their items.
    if (const QString* failure = std::get_if<QString>(&result)) {
        tell(*failure);
        return;
    }
    const auto& found = std::get<std::vector<Collection>>(result);
    // Keeps the user's pick across a refill: an existing collection stays selected, while "Do not
    // sync" or "New ..." fall back to the stored URL. For example, with /books/a/ stored and
    // /books/b/ picked, the refill selects /books/b/; with "New ..." picked, it selects /books/a/.
    const auto chosen = [](const QComboBox& box, const QUrl& stored) {
        return box.currentData(ChoiceRole).toInt() == int(Choice::Existing) ? box.currentData().toUrl() : stored;
    };
    offer(*m_addressBook, Collection::Kind::AddressBook, found, chosen(*m_addressBook, m_stored.addressBook));
    offer(*m_taskList, Collection::Kind::TaskList, found, chosen(*m_taskList, m_stored.taskList));
}

// Rebuilds the box as "Do not sync", then the found collections of this kind in server order, then
// the chosen URL if the server did not list it, then "New ...", and selects the chosen URL. For
// example, with A at /a/, B at /b/ and /c/ chosen, the items are Do not sync, "A (/a/)", "B
// (/b/)", the full URL of /c/, and New ...; index 3 is selected.
void AccountDialog::offer(QComboBox& box, Collection::Kind kind, const std::vector<Collection>& found,
                          const QUrl& chosen)
{
    box.clear();
    box.addItem(QCoreApplication::translate("Vesmarin", "Do not sync"), QUrl());
    box.setItemData(0, int(Choice::None), ChoiceRole);
    // An empty chosen URL counts as listed, since "Do not sync" already stands for it.
    bool chosenListed = chosen.isEmpty();
    const auto add = [&](const QString& name, const QUrl& url) {
        // A collection without a display name shows its full URL; one with a name shows the name
        // and only the URL's path.
        box.addItem(name.isEmpty() ? url.toString() : QStringLiteral("%1 (%2)").arg(name, url.path()), url);
        box.setItemData(box.count() - 1, int(Choice::Existing), ChoiceRole);
        chosenListed = chosenListed || url == chosen;
    };
    for (const Collection& collection : found) {
        if (collection.kind == kind)
            add(collection.displayName, collection.url);
    }
    if (!chosenListed)
        add(QString(), chosen);
    box.addItem(newCollectionItem(kind), QUrl());
    box.setItemData(box.count() - 1, int(Choice::New), ChoiceRole);
    // findData searches the default user data, and the first item with that URL wins. A result of
    // -1 falls back to "Do not sync".
    const int at = chosen.isEmpty() ? 0 : box.findData(chosen);
    box.setCurrentIndex(at < 0 ? 0 : at);
}

std::optional<QUrl> AccountDialog::chosenCollection(QComboBox& box, Collection::Kind kind, sync::ServerAccount& account)
{
    // "Do not sync" returns an empty URL and an existing item returns its URL, both without any
    // server call.
    if (box.currentData(ChoiceRole).toInt() != int(Choice::New))
        return box.currentData().toUrl();
    // The password is needed only for creating, so it is fetched here. accept passes the same
    // account for the task list, so the user is asked at most once.
    if (!addPassword(account))
        return std::nullopt;
    // The question is prefilled with the owner's name and a kind word, such as "<owner> addresses"
    // or "<owner> memos". An empty or all-blank answer creates nothing.
    const QString name =
        m_platform.prompter
            .input(newCollectionQuestion(kind), windowTitle(),
                   QStringLiteral("%1 %2").arg(m_owner,
                                               kind == Collection::Kind::AddressBook
                                                   ? QCoreApplication::translate("Vesmarin", "addresses")
                                                   : QCoreApplication::translate("Vesmarin", "memos")))
            .trimmed();
    if (name.isEmpty())
        return std::nullopt;
    // On success, Discovery::create answers with the made collection. A failure message is shown
    // and the dialog stays open.
    const DiscoveryResult result = waitFor([&](sync::Discovery& discovery) { discovery.create(account, kind, name); });
    if (const QString* failure = std::get_if<QString>(&result)) {
        tell(*failure);
        return std::nullopt;
    }
    const Collection made = std::get<Collection>(result);
    // The box is refilled from its own existing items plus the made collection, which is selected,
    // so a second OK does not create it again.
    std::vector<Collection> listed;
    for (int i = 0; i < box.count(); ++i) {
        if (box.itemData(i, ChoiceRole).toInt() == int(Choice::Existing))
            listed.push_back({kind, box.itemData(i).toUrl(), box.itemText(i)});
    }
    listed.push_back(made);
    offer(box, kind, listed, made.url);
    return made.url;
}

void AccountDialog::accept()
{
    // The interval is saved first, so it is kept even when a later check keeps the dialog open.
    if (m_minutes != nullptr)
        syncsettings::setIntervalMinutes(m_platform.settings, m_minutes->value());

    // Both emptied: the owner syncs no more, and the password is forgotten.
    if (m_server->text().trimmed().isEmpty() && m_login->text().trimmed().isEmpty()) {
        // Only a stored account has a password to remove, and the account is then saved empty.
        if (m_stored.isSet())
            forgetAccountPassword(m_platform, m_stored.server, m_stored.login);
        syncsettings::setAccount(m_platform.settings, m_owner, {});
        QDialog::accept();
        return;
    }
    std::optional<sync::ServerAccount> account = addressFromBoxes();
    if (!account)
        return;
    // The address book is settled before the task list. If the task list then fails, a newly made
    // address book already exists on the server and stays selected in its box.
    const std::optional<QUrl> addressBook = chosenCollection(*m_addressBook, Collection::Kind::AddressBook, *account);
    if (!addressBook)
        return;
    const std::optional<QUrl> taskList = chosenCollection(*m_taskList, Collection::Kind::TaskList, *account);
    if (!taskList)
        return;

    syncsettings::setAccount(m_platform.settings, m_owner, {account->server, account->login, *addressBook, *taskList});
    // Only a typed password is written to the store. An empty box leaves the stored one as it is,
    // and a password asked during OK serves only that creation.
    if (!m_password->text().isEmpty())
        keepAccountPassword(m_platform, account->server, account->login, m_password->text());
    QDialog::accept();
}

} // namespace ves
