#pragma once

#include "contacts/CsvContacts.h"
#include "platform/TranslatedText.h"

#include <QDialog>
#include <QStringList>

#include <optional>
#include <vector>

class QComboBox;
class QTableWidget;

namespace ves {

// The column step of a CSV import: the file's first rows under its header, and above each
// column what it holds (a name part, a number, an address part, or not imported), chosen already
// for the columns the program knows. A header it does not understand is told so.
class ContactColumnsDialog : public QDialog {
    Q_OBJECT
public:
    // `columns`: what is chosen at first (recognised or remembered), one per header cell.
    ContactColumnsDialog(QWidget* parent, const QStringList& header, const std::vector<QStringList>& firstRows,
                         const contacts::CsvColumns& columns);

    // The columns as the user left them: a column whose choice was not changed keeps what it
    // was (a numbered group, a type column).
    contacts::CsvColumns columns() const;

    // Asks; the columns, or nothing when the user cancelled.
    static std::optional<contacts::CsvColumns> ask(QWidget& parent, const QStringList& header,
                                                   const std::vector<QStringList>& firstRows,
                                                   const contacts::CsvColumns& columns);

    static const TranslatedText Title;         // "Import Contacts: Columns"
    static const TranslatedText NotUnderstood; // the words for a header the program does not understand
    static constexpr int ShownColumns = 200;   // later columns keep what was chosen at first

private:
    contacts::CsvColumns m_initial;
    std::vector<QComboBox*> m_choices;
    QTableWidget* m_table;
};

} // namespace ves
