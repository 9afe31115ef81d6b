/*
 * Builds the CSV column dialog as a table. Its first row holds one combo box per shown header
 * cell, and the rows below show the file's first rows as read-only text. Each combo box starts at
 * the choice for the column passed in. columns() lays the user's changes over that initial set, so
 * a column left alone keeps its exact initial value. ask() runs the dialog modally and gives
 * nothing when the user cancels.
 */
#include "addresses/ContactColumnsDialog.h"
#include "platform/TranslatedText.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ves {

using contacts::CsvColumns;

const TranslatedText ContactColumnsDialog::Title =
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Import Contacts: Columns"));
const TranslatedText ContactColumnsDialog::NotUnderstood = TranslatedText(
    QT_TRANSLATE_NOOP("Vesmarin",
                      "The program does not understand the header of this file: none of its column names is one it "
                      "knows. Choose for each column what it holds, or Cancel."));

ContactColumnsDialog::ContactColumnsDialog(QWidget* parent, const QStringList& header,
                                           const std::vector<QStringList>& firstRows, const CsvColumns& columns)
    : QDialog(parent)
    , m_initial(columns)
    , m_table(new QTableWidget(this))
{
    setObjectName(QStringLiteral("contactColumnsDialog"));
    setWindowTitle(Title);
    // When namesAField finds no field named in the initial columns, the label shows NotUnderstood
    // instead of the usual hint.
    auto* text =
        new QLabel(contacts::namesAField(columns)
                       ? QCoreApplication::translate("Vesmarin",
                                                     "Choose for each column what it holds. The columns the program "
                                                     "knows are chosen already.")
                       : NotUnderstood,
                   this);
    text->setObjectName(QStringLiteral("columnsText"));
    text->setWordWrap(true);

    // Only the first ShownColumns header cells get a table column. With a header of 250 cells, 200
    // are shown, and the last 50 keep their initial values in columns().
    const int shown = static_cast<int>(std::min<qsizetype>(header.size(), ShownColumns));
    m_table->setObjectName(QStringLiteral("columnsTable"));
    m_table->setColumnCount(shown);
    // Row 0 holds the combo boxes, so the preview rows start at row 1. Three first rows give a
    // table of four rows.
    m_table->setRowCount(1 + static_cast<int>(firstRows.size()));
    m_table->setHorizontalHeaderLabels(header.mid(0, shown));
    m_table->setVerticalHeaderItem(0, new QTableWidgetItem(QCoreApplication::translate("Vesmarin", "Holds")));
    // No cell can be edited; only the combo boxes in row 0 take input.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int c = 0; c < shown; ++c) {
        auto* choice = new QComboBox(m_table);
        choice->setObjectName(QStringLiteral("column%1").arg(c));
        for (const contacts::ColumnChoice& option : contacts::columnChoices())
            choice->addItem(option.label);
        // A header cell past the end of `columns` starts at the choice for std::nullopt.
        choice->setCurrentIndex(contacts::choiceOf(
            static_cast<std::size_t>(c) < columns.size() ? columns[static_cast<std::size_t>(c)] : std::nullopt));
        m_table->setCellWidget(0, c, choice);
        m_choices.push_back(choice);
        for (int r = 0; r < static_cast<int>(firstRows.size()); ++r)
            m_table->setItem(r + 1, c, new QTableWidgetItem(firstRows[static_cast<std::size_t>(r)].value(c)));
    }
    m_table->resizeColumnsToContents();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(m_table);
    layout->addWidget(buttons);
    resize(760, 360);
}

// Starts from the initial columns and overwrites only those whose combo index differs from the
// index choiceOf gave at first. Comparing against the initial choice, rather than writing every
// index back, keeps a value the list cannot show exactly, such as a numbered group. The loop
// covers only indexes present both among the combo boxes and in the initial columns.
CsvColumns ContactColumnsDialog::columns() const
{
    CsvColumns chosen = m_initial;
    for (std::size_t c = 0; c < m_choices.size() && c < chosen.size(); ++c) {
        const int index = m_choices[c]->currentIndex();
        if (index != contacts::choiceOf(m_initial[c]))
            chosen[c] = contacts::columnChoices()[static_cast<std::size_t>(index)].column;
    }
    return chosen;
}

std::optional<CsvColumns> ContactColumnsDialog::ask(QWidget& parent, const QStringList& header,
                                                    const std::vector<QStringList>& firstRows,
                                                    const CsvColumns& columns)
{
    // The dialog lives on the stack with `parent` as its Qt parent, and exec() blocks until OK or
    // Cancel.
    ContactColumnsDialog dialog(&parent, header, firstRows, columns);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.columns();
}

} // namespace ves
