/*
 * Asks which character set an imported contacts file uses. An editable box offers common character
 * sets, and every change of its text runs showPreview, which checks the name with the contacts
 * converter, enables OK only for a known name, and fills the list with the names the caller's
 * Preview decodes in that set. The constructor picks the caller's likely set, or the first common
 * one when none is given, and previews once itself. ask runs the dialog modally and returns the
 * trimmed box text only when OK closed it.
 */
#include "addresses/ContactCharsetDialog.h"
#include "platform/TranslatedText.h"

#include "contacts/TextDecoding.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace ves {

namespace {

// The character sets of the files people meet most; any other may be typed.
const QStringList CommonCharsets{
    QStringLiteral("windows-1252"), QStringLiteral("ISO-8859-1"),   QStringLiteral("ISO-8859-15"),
    QStringLiteral("windows-1250"), QStringLiteral("ISO-8859-2"),   QStringLiteral("windows-1251"),
    QStringLiteral("KOI8-R"),       QStringLiteral("KOI8-U"),       QStringLiteral("IBM866"),
    QStringLiteral("windows-1253"), QStringLiteral("ISO-8859-7"),   QStringLiteral("windows-1254"),
    QStringLiteral("windows-1255"), QStringLiteral("windows-1256"), QStringLiteral("windows-1257"),
    QStringLiteral("Shift_JIS"),    QStringLiteral("EUC-JP"),       QStringLiteral("ISO-2022-JP"),
    QStringLiteral("GB18030"),      QStringLiteral("Big5"),         QStringLiteral("EUC-KR"),
    QStringLiteral("macintosh"),    QStringLiteral("UTF-16LE"),     QStringLiteral("UTF-16BE"),
    QStringLiteral("UTF-8"),
};

} // namespace

const TranslatedText ContactCharsetDialog::Title = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Character Set"));

// The widgets are children of the dialog and are deleted with it; m_preview is set before the
// constructor body runs, so the showPreview calls there can use it.
ContactCharsetDialog::ContactCharsetDialog(QWidget* parent, const QString& fileName, const QString& likely,
                                           Preview preview)
    : QDialog(parent)
    , m_preview(std::move(preview))
    , m_charsets(new QComboBox(this))
    , m_names(new QListWidget(this))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setObjectName(QStringLiteral("contactCharsetDialog"));
    setWindowTitle(Title);
    auto* text =
        new QLabel(QCoreApplication::translate("Vesmarin",
                                               "%1 does not say which character set its text is in, and it is not "
                                               "UTF-8.\nChoose the character set in which the names below read right:")
                       .arg(fileName),
                   this);
    text->setWordWrap(true);
    m_charsets->setObjectName(QStringLiteral("charsetBox"));
    m_charsets->setEditable(true);
    // NoInsert keeps typed names out of the list; the typed text is still what charset() returns.
    m_charsets->setInsertPolicy(QComboBox::NoInsert);
    m_charsets->addItems(CommonCharsets);
    m_names->setObjectName(QStringLiteral("charsetPreview"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(m_charsets);
    layout->addWidget(m_names);
    layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connected before the likely set is chosen so that choosing it previews; the direct call
    // below covers a choice equal to the current item, which emits no change.
    connect(m_charsets, &QComboBox::currentTextChanged, this, &ContactCharsetDialog::showPreview);
    // MatchFixedString compares without regard to case, so "utf-8" selects the listed "UTF-8".
    const int found = m_charsets->findText(likely, Qt::MatchFixedString);
    if (found >= 0)
        m_charsets->setCurrentIndex(found);
    else
        m_charsets->setEditText(likely.isEmpty() ? CommonCharsets.front() : likely);
    showPreview();
}

QString ContactCharsetDialog::charset() const
{
    // Trimmed so that blanks typed around a name do not make it unknown.
    return m_charsets->currentText().trimmed();
}

void ContactCharsetDialog::showPreview()
{
    m_names->clear();
    const bool known = contacts::knowsCharset(charset());
    // OK stays disabled while the name is unknown, so an accepted dialog returns a name that
    // knowsCharset accepted.
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(known);
    if (known)
        m_names->addItems(m_preview(charset()));
    else
        m_names->addItem(QCoreApplication::translate("Vesmarin", "(no character set of this name is known)"));
}

std::optional<QString> ContactCharsetDialog::ask(QWidget& parent, const QString& fileName, const QString& likely,
                                                 Preview preview)
{
    ContactCharsetDialog dialog(&parent, fileName, likely, std::move(preview));
    // Cancel, Escape and the close control all reject, so each of them gives no result.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.charset();
}

} // namespace ves
