#pragma once

#include "platform/TranslatedText.h"
#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QComboBox;
class QDialogButtonBox;
class QListWidget;

namespace ves {

// The question of the contacts import when a file does not say its character set and is not
// UTF-8: a list of character sets (any other name the converter knows may be typed), the likely
// one chosen, and the first names of the file as that character set reads them, so that the
// user sees which one is right.
class ContactCharsetDialog : public QDialog {
    Q_OBJECT
public:
    // The first names of the file read in a character set.
    using Preview = std::function<QStringList(const QString& charset)>;

    ContactCharsetDialog(QWidget* parent, const QString& fileName, const QString& likely, Preview preview);

    QString charset() const;

    // Asks; the chosen character set, or nothing when the user cancelled.
    static std::optional<QString> ask(QWidget& parent, const QString& fileName, const QString& likely, Preview preview);

    static const TranslatedText Title; // "Character Set"

private:
    void showPreview();

    Preview m_preview;
    QComboBox* m_charsets;
    QListWidget* m_names;
    QDialogButtonBox* m_buttons;
};

} // namespace ves
