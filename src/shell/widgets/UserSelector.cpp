#include "shell/widgets/UserSelector.h"
#include "platform/TranslatedText.h"

#include "shell/lists/FieldSpan.h"
#include "shell/lists/UserNamesModel.h"
#include "store/Blanks.h"
#include "store/Cp1252.h"
#include "store/RecordFile.h"
#include "store/Records.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QListView>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QtMath>

#include <algorithm>
#include <utility>

namespace ves {

namespace {

constexpr int UserLength = RecordTraits<UserRecord>::Length;
constexpr FieldSpan NameField = fieldSpan(&UserRecord::Name);
constexpr FieldSpan PasswordField = fieldSpan(&UserRecord::Password);

// How many of the widest-looking entries are measured as Qt measures text, kerning and all.
constexpr int MeasuredEntries = 8;

const TranslatedText InvalidPasswordMessage = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Invalid Password"));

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
    , m_names(new UserNamesModel(AllUsers, &combo))
    , m_prompter(prompter)
    , m_config(std::move(config))
    , m_refresh(std::move(refresh))
{
    m_combo.setEditable(true);
    // Before the connection below: taking a model may change the box's text, which is no choice.
    m_combo.setModel(m_names);
    // Qt's other size policies measure every entry whenever the box is laid out or first shown,
    // tens of thousands of names; fitWidthToNames() gives the box the width they would. The
    // names have no icons, so no room is kept for one (it would make the box taller).
    m_combo.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_combo.setIconSize(QSize(0, 0));
    if (auto* list = qobject_cast<QListView*>(m_combo.view()))
        list->setUniformItemSizes(true); // its first showing measures one entry, not all
    // Typed text is a choice of its own: it is neither added to the list nor completed to a
    // listed name (a completion would change the text, and so the user asked for).
    m_combo.setInsertPolicy(QComboBox::NoInsert);
    m_combo.setCompleter(nullptr);
    m_connection =
        QObject::connect(&m_combo, &QComboBox::editTextChanged, [this](const QString& text) { onTextChanged(text); });
}

UserSelector::~UserSelector()
{
    QObject::disconnect(m_connection);
}

void UserSelector::fill(RecordFile& book, int userCount)
{
    m_book = &book;
    m_userCount = userCount;
    StoreResult<QByteArray> names = storedNames();
    {
        // The reset puts the first entry's text into the box, and from there on an empty one
        // so that "All" below is always a change and runs the gate.
        const QScopedValueRollback filling(m_filling, true);
        // The memo window lists alphabetically, capitals and small letters alike; equal names
        // keep the order in which they came ("All" first among them).
        m_names->reset(names ? std::move(names.value()) : QByteArray(), NameField.width, m_config.sortedList);
        m_combo.setEditText(QString());
    }
    if (!m_widthFitted) {
        // As Qt would have it: the width of the entries the box holds when its window first
        // shows, which is after the window's first fill.
        fitWidthToNames();
        m_widthFitted = true;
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
    m_combo.setEditText(addressee);
    return m_combo.currentText() == addressee;
}

void UserSelector::onTextChanged(const QString& changedText)
{
    if (m_filling)
        return;
    const QString text = changedText; // the signal's text may change under a nested change
    const quint64 change = ++m_changes;
    if (m_config.ignores && m_config.ignores(text))
        return;

    // A refused text is done with: setting "All" was a change whose own gate refreshed for
    // "All", and a second refresh would read (and tell the failures of) the same files again.
    if (passGate(text, change) != Verdict::Admitted)
        return;
    m_admittedChange = change;
    m_refresh(m_combo.currentText());
}

bool UserSelector::admitCurrentUser()
{
    const quint64 change = m_changes;
    if (m_admittedChange == change)
        return true;
    if (passGate(m_combo.currentText(), change) != Verdict::Admitted)
        return false;
    m_admittedChange = change;
    return true;
}

UserSelector::Verdict UserSelector::passGate(const QString& text, quint64 change)
{
    if (isAll(text))
        return Verdict::Admitted;
    const PasswordLookup lookup = storedPasswordFor(trimBlanks(text));
    if (!lookup.error && !lookup.password)
        return Verdict::Admitted;

    // The boxes below run nested event loops. Should the selector go away, or the box change
    // again (and run its own gate) meanwhile, this gate has nothing left to do.
    const std::weak_ptr<int> alive = m_alive;
    const auto superseded = [&] { return alive.expired() || m_changes != change; };
    if (lookup.error) {
        // Without the book nobody can be checked, so nobody is let in.
        m_prompter.message(lookup.error->message());
    } else {
        const QString answer = m_prompter.hiddenInput(promptFor(text));
        if (superseded())
            return Verdict::Superseded;
        if (trimBlanks(answer) == *lookup.password)
            return Verdict::Admitted;
        m_prompter.message(InvalidPasswordMessage);
    }
    if (superseded())
        return Verdict::Superseded;
    m_combo.setEditText(AllUsers);
    return Verdict::Refused;
}

bool UserSelector::isAll(const QString& text) const
{
    return (m_config.allOnUntrimmedText ? text : trimBlanks(text)) == AllUsers;
}

UserSelector::PasswordLookup UserSelector::storedPasswordFor(const QString& name) const
{
    if (!m_book)
        return {};
    // The book passes by in pieces up to the user who decides, the names compared as stored,
    // and only his password decoded; users that are no longer there (the book shrank since the
    // window counted them) are simply not found.
    const StoredText wanted(name);
    const qsizetype users = std::max(m_userCount, 0);
    qsizetype n = 0;
    PasswordLookup found;
    const StoreStatus read = m_book->readInPieces([&](QByteArrayView piece) {
        for (qsizetype at = 0; at < piece.size() && n < users; at += UserLength, ++n) {
            const QByteArrayView user = piece.sliced(at, UserLength);
            if (!wanted.matches(fieldOf(user, NameField)))
                continue;
            QString password = trimBlanks(fromCp1252(fieldOf(user, PasswordField)));
            if (!password.isEmpty()) {
                found = {std::move(password), std::nullopt, true};
                return false;
            }
            if (m_config.decidingUser == DecidingUser::FirstWithName) {
                found.decided = true;
                return false;
            }
        }
        return n < users;
    });
    if (!read)
        return {std::nullopt, read.error()};
    return found;
}

StoreResult<QByteArray> UserSelector::storedNames() const
{
    StoreResult<QByteArray> names = m_book->readField(NameField.offset, NameField.width);
    if (!names)
        return names;
    QByteArray& listed = names.value();
    listed.truncate(qsizetype(std::max(m_userCount, 0)) * NameField.width);
    // The boxes of the open windows list the same users: a list equal to the one listed last
    // shares its bytes, so that the boxes hold one copy of tens of thousands of names between
    // them. The lists are never changed in place, only replaced.
    static QByteArray listedLast;
    if (listed == listedLast)
        listed = listedLast;
    else
        listedLast = listed;
    return names;
}

void UserSelector::fitWidthToNames()
{
    const QFontMetrics metrics = m_combo.fontMetrics();
    int textWidth = 0;
    for (const QString& text : m_names->widestEntries(QFontMetricsF(m_combo.font()), MeasuredEntries))
        textWidth = std::max(textWidth, metrics.boundingRect(text).width());
    QStyleOptionComboBox option;
    option.initFrom(&m_combo);
    option.editable = m_combo.isEditable();
    option.frame = m_combo.hasFrame();
    const QSize contents(textWidth, std::max(qCeil(QFontMetricsF(metrics).height()), 14) + 2);
    m_combo.setMinimumWidth(
        m_combo.style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, &m_combo).width());
}

QString UserSelector::promptFor(const QString& text) const
{
    switch (m_config.promptForm) {
    case PromptForm::EnterPassword:
        return QCoreApplication::translate("Vesmarin", "Enter Password");
    case PromptForm::ForTrimmedText:
        return QCoreApplication::translate("Vesmarin", "Input Password for '") + trimBlanks(text) + u'\'';
    case PromptForm::ForUntrimmedText:
        return QCoreApplication::translate("Vesmarin", "Input Password for '") + text + u'\'';
    }
    return {};
}

} // namespace ves
