#pragma once

#include "shell/lists/GridRows.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <QTableView>

#include <memory>
#include <vector>

namespace ves {

// One column of a grid: its header text, the least width it ever starts from, in 1/1440 inch
// (0: as narrow as its heading allows), and what its cells can hold at most, which it shows whole.
struct GridColumn {
    enum class Holds {
        Text,       // a text field: its characters counted at the font's average character width
        Numbers,    // a field of digits and separators: its characters counted as digits
        RowNumbers, // the rows' numbers 1, 2, 3...: as wide as the largest one listed
    };
    QString header;
    int widthTwips = 0;
    int characters = 0; // the most characters a cell holds (a stored field's width); 0: the heading decides
    Holds holds = Holds::Text;
};

// The cells of a grid: a header row and the data rows, plus one blank row that always
// trails the data. Rows here are model rows (0 = first data row).
//
// The data rows are runs of rows of their sources, in grid order: appending a source adds one
// run, and inserting or removing a row splits the run it falls into. A fill from a file is a
// single run, however long.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(QObject* parent = nullptr);

    void setHeaders(const QStringList& headers);
    const QStringList& headers() const { return m_headers; }

    int dataRows() const { return m_runEnds.empty() ? 0 : m_runEnds.back(); }
    // The cell's text; empty on the blank row and outside the grid.
    QString cell(int row, int column) const;

    // Inserts every row of `rows` before model row `row` (0..dataRows()), all in one step.
    void insertDataRows(int row, std::shared_ptr<const GridRows> rows);
    // The same for rows given as texts whose cells are separated by TAB characters.
    void insertRowTexts(int row, const QStringList& rowTexts);
    void removeDataRow(int row);
    void clearDataRows();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // Rows first..first + count - 1 of one source.
    struct Run {
        std::shared_ptr<const GridRows> rows;
        int first;
        int count;
    };
    // The run holding model row `row` (0..dataRows() - 1).
    size_t runOf(int row) const;
    int runStart(size_t run) const { return run == 0 ? 0 : m_runEnds[run - 1]; }
    // Cuts the run holding `row` so that a run starts there; gives that run's place.
    size_t splitAt(int row);
    void countRuns();

    QStringList m_headers;
    std::vector<Run> m_runs;
    std::vector<int> m_runEnds; // model row after each run
};

// The text grid of the dialer and the phone log. Row 0 is the fixed header row, rows 1 to
// gridRows() are the data rows, and one blank row trails them. A data row is handed in as
// one text whose cells are separated by TAB characters, or comes from a GridRows source that
// makes its cells when they are shown. All row numbers below are grid rows.
//
// The grid reports the user's choice of a cell in two ways:
//   cellClicked()       the plain report: a click on a cell (mouse released on it);
//   currentCellMoved()  the adjusting report: the user moved the current cell, by mouse or
//                       by keys, and the selection has followed it;
// and focusLost() when the input focus moves to another control of the program (not when the
// window as a whole loses it, nor for a menu). Changes made by the program report nothing.
class PhoneGrid : public QTableView {
    Q_OBJECT
public:
    enum class Report { Plain, Adjusting };

    explicit PhoneGrid(QWidget* parent = nullptr);

    // Sets the columns: their count, header texts and least widths. Removes every data row.
    //
    // A column is as wide as its heading and what its cells can hold at most (the characters
    // of its field, or the digits of the largest row number listed), never narrower than its
    // least width, whichever rows are listed or shown; the last column takes whatever width the
    // grid has left. The user may drag a column wider or narrower: it keeps that width until
    // the columns are set again. The widths change with the font or the style, and when the
    // largest row number gains or loses a digit; a fill of the same size leaves them alone.
    void setColumns(const std::vector<GridColumn>& columns);
    int columns() const;

    // The number of data rows listed.
    int gridRows() const { return m_model.dataRows(); }
    // The row last chosen (0 = none); kept here for the window.
    int selectedRow() const { return m_selectedRow; }
    void setSelectedRow(int row) { m_selectedRow = row; }

    // Adds data rows in front of the blank row. For long lists add them all in one call: one
    // step for the whole list, where one call a row makes the view catch up every time. A
    // source is kept, not copied: its cells are asked for as they are shown.
    void appendRow(const QString& rowText);
    void appendRows(const QStringList& rowTexts);
    void appendRows(std::shared_ptr<const GridRows> rows);
    // Inserts a data row at `row` (1..gridRows() + 1); later rows move down.
    void insertRow(int row, const QString& rowText);
    void removeRow(int row);
    // Removes every data row; selectedRow() goes back to 0.
    void clearRows();

    // Row 0 gives the header texts; the blank row and cells outside the grid give "".
    QString cellText(int row, int column) const;
    QStringList rowCells(int row) const;
    bool isBlankRow(int row) const { return row == gridRows() + 1; }

    // The current cell (0 for both when there is none).
    int currentRow() const;
    int currentColumn() const;
    QString currentCellText() const;
    void setCurrentCell(int row, int column);
    // Makes `row` the current row, keeping the current column.
    void setCurrentRow(int row);

    // Selects columns firstColumn..lastColumn of one row; the current cell stays where it is.
    void selectCells(int row, int firstColumn, int lastColumn);
    // First and last row of the selection; the current row when nothing is selected.
    int selectionStartRow() const;
    int selectionEndRow() const;

    // The row selection both windows run on a report of the user's choice: on the adjusting
    // report from the trailing blank row (with two or more data rows) the choice moves up to
    // the last data row; the whole chosen row is selected and becomes selectedRow(), which is
    // returned.
    int takeChoice(Report report);

signals:
    void cellClicked();
    void currentCellMoved();
    void focusLost();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    // As wide as the columns, so that a window opens showing them whole (within a screen of
    // 1024 by 768).
    QSize sizeHint() const override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QModelIndex modelIndex(int row, int column) const;
    // Sets the widths of the columns the user has not dragged.
    void sizeColumns();
    // Sizes the columns again when the largest row number gained or lost a digit.
    void followLargestIndex();
    int indexDigits() const;
    int neededWidth(int column) const;
    // The headings' widths as the header measures them, taken again when the headings, the
    // header's font or its style changed: measuring lays out every heading.
    void measureHeadings();
    // Emits currentCellMoved() when the user's input moved the current cell.
    void reportIfCurrentMoved();

    GridModel m_model;
    std::vector<GridColumn> m_columns;
    std::vector<bool> m_dragged;      // columns the user has sized
    std::vector<int> m_headingWidths; // pixels, one a column; empty: not measured
    QFont m_headingFont;
    int m_sizedIndexDigits = 0; // the digits of the largest row number the widths were set for
    const QStyle* m_headingStyle = nullptr;
    QSize m_reportedHint; // the size hint the layouts were last told of
    bool m_fitting = false;
    bool m_headerPressed = false; // a mouse button is down on the header
    int m_selectedRow = 0;
    QPersistentModelIndex m_reportedCurrent;
};

} // namespace ves
