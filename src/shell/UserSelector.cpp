#include "shell/UserSelector.h"

#include "shell/FieldSpan.h"
#include "store/Blanks.h"
#include "store/Cp1252.h"
#include "store/RecordFile.h"
#include "store/Records.h"

#include <QComboBox>
#include <QScopedValueRollback>

#include <algorithm>
#include <utility>

namespace ves {

namespace {

constexpr FieldSpan NameField = fieldSpan(&UserRecord::Name);
constexpr FieldSpan PasswordField = fieldSpan(&UserRecord::Password);

QString storedField(QByteArrayView user, FieldSpan field)
{
    return fromCp1252(user.sliced(field.offset, field.width));
}

const QString InvalidPasswordMessage = QStringLiteral("Invalid Password");

UserSelector::Guard fromWindow(std::function<bool()> windowIgnores)
{
    return [windowIgnores = std::move(windowIgnores)](const QString&) { return windowIgnores && windowIgnores(); };
}

} // namespace

const QString UserSelector::AllUsers = QStringLiteral("All");

UserSelector::Config UserSelector::Config::addressRecords(std::function<bool()> windowIgnores)
{
    return {fromWindow(std::move(windowIgnores)), DecidingUser::FirstWithNameAndPassword, PromptForm::ForTrimmedText,
            false, false};
}

UserSelector::Config UserSelector::Config::dialer()
{
    return {{}, DecidingUser::FirstWithNameAndPassword, PromptForm::EnterPassword, true, false};
}

UserSelector::Config UserSelector::Config::phoneLog()
{
    return {{}, DecidingUser::FirstWithName, PromptForm::ForTrimmedText, false, false};
}

UserSelector::Config UserSelector::Config::memos(std::function<bool()> windowIgnores)
{
    Guard ignoresInMode = fromWindow(std::move(windowIgnores));
    Guard ignores = [ignoresInMode = std::move(ignoresInMode)](const QString& text) {
        return text.isEmpty() || ignoresInMode(text);
    };
    return {std::move(ignores), DecidingUser::FirstWithName, PromptForm::ForUntrimmedText, true, true};
}

UserSelector::UserSelector(QComboBox& combo, Prompter& prompter, Config config, Refresh refresh)
    : m_combo(combo)
    , m_prompter(prompter)
    , m_config(std::move(config))
    , m_refresh(std::move(refresh))
{
    m_combo.setEditable(true);
    // Typed text is a choice of its own: it is neither added to the list nor completed to a
    // listed name (a completion would change the text, and so the user asked for).
    m_combo.setInsertPolicy(QComboBox::NoInsert);
    m_combo.setCompleter(nullptr);
    m_connection = QObject::connect(&m_combo, &QComboBox::editTextChanged,
                                    [this](const QString& text) { onTextChanged(text); });
}

UserSelector::~UserSelector()
{
    QObject::disconnect(m_connection);
}

void UserSelector::fill(RecordFile& book, int userCount)
{
    m_book = &book;
    m_userCount = userCount;
    {
        const QScopedValueRollback filling(m_filling, true);
        m_combo.clear();
        QStringList names{AllUsers};
        if (const auto stored = book.readAllRecords())
            forEachUser(stored.value(), [&](QByteArrayView user) { names << storedField(user, NameField); });
        if (m_config.sortedList) {
            // The list's own order: alphabetical, capitals and small letters alike; equal names
            // keep the order in which they came ("All" first among them).
            std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
                return QString::compare(a, b, Qt::CaseInsensitive) < 0;
            });
        }
        m_combo.addItems(names);
        // Adding the first entry put its text into the box; start from an empty one so that
        // "All" below is always a change and runs the gate.
        m_combo.setEditText(QString());
    }
    m_combo.setEditText(AllUsers);
}

QString UserSelector::text() const
{
    return m_combo.currentText();
}

void UserSelector::setText(const QString& text)
{
    m_combo.setEditText(text);
}

bool UserSelector::setTextForAlarm(const QString& addressee)
{
    {
        const QScopedValueRollback marking(m_alarmMark, true);
        m_combo.setEditText(addressee);
    }
    return m_combo.currentText() == addressee;
}

void UserSelector::onTextChanged(const QString& changedText)
{
    if (m_filling)
        return;
    const QString text = changedText;  // the signal's text may change under a nested change
    const quint64 change = ++m_changes;
    const bool forAlarm = m_alarmMark;
    if (m_config.ignores && m_config.ignores(text))
        return;

    if (!isAll(text)) {
        const PasswordLookup lookup = storedPasswordFor(trimBlanks(text));
        if (lookup.error || lookup.password) {
            // The boxes below run nested event loops. Should the selector go away, or the box
            // change again (and run its own gate) meanwhile, this gate has nothing left to do.
            const std::weak_ptr<int> alive = m_alive;
            const auto superseded = [&] { return alive.expired() || m_changes != change; };

            bool admitted = false;
            if (lookup.error) {
                // Without the book nobody can be checked, so nobody is let in.
                m_prompter.message(lookup.error->message());
            } else {
                const QString answer = m_prompter.hiddenInput(promptFor(text));
                if (superseded())
                    return;
                admitted = trimBlanks(answer) == *lookup.password;
                if (!admitted)
                    m_prompter.message(InvalidPasswordMessage);
            }
            if (!admitted) {
                if (superseded())
                    return;
                m_combo.setEditText(AllUsers);  // a change: its own gate refreshes for "All"
                if (alive.expired() || forAlarm)
                    return;
            }
        }
    }
    m_refresh(m_combo.currentText());
}

bool UserSelector::isAll(const QString& text) const
{
    return (m_config.allOnUntrimmedText ? text : trimBlanks(text)) == AllUsers;
}

UserSelector::PasswordLookup UserSelector::storedPasswordFor(const QString& name) const
{
    if (!m_book)
        return {};
    // One read for the whole book, and only the names decoded on the way; users that are no
    // longer there (the book shrank since the window counted them) are simply not found.
    const StoreResult<QByteArray> book = m_book->readAllRecords();
    if (!book)
        return {std::nullopt, book.error()};
    PasswordLookup found;
    forEachUser(book.value(), [&](QByteArrayView user) {
        if (found.decided || trimBlanks(storedField(user, NameField)) != name)
            return;
        QString password = trimBlanks(storedField(user, PasswordField));
        if (!password.isEmpty()) {
            found.password = std::move(password);
            found.decided = true;
        } else if (m_config.decidingUser == DecidingUser::FirstWithName) {
            found.decided = true;
        }
    });
    return found;
}

void UserSelector::forEachUser(QByteArrayView book, const std::function<void(QByteArrayView)>& visit) const
{
    constexpr int Length = RecordTraits<UserRecord>::Length;
    const qsizetype users = std::min<qsizetype>(book.size() / Length, std::max(m_userCount, 0));
    for (qsizetype n = 0; n < users; ++n)
        visit(book.sliced(n * Length, Length));
}

QString UserSelector::promptFor(const QString& text) const
{
    switch (m_config.promptForm) {
    case PromptForm::EnterPassword:
        return QStringLiteral("Enter Password");
    case PromptForm::ForTrimmedText:
        return QStringLiteral("Input Password for '") + trimBlanks(text) + u'\'';
    case PromptForm::ForUntrimmedText:
        return QStringLiteral("Input Password for '") + text + u'\'';
    }
    return {};
}


} // namespace ves
