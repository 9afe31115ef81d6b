#include "shell/PhoneGrid.h"

#include "Printing.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace ves {
namespace {

// The dialer's columns and three of its rows (fields at their stored widths).
const std::vector<GridColumn> DialerColumns{{QStringLiteral("Index"), 450},        {QStringLiteral("Name"), 1800},
                                            {QStringLiteral("Phone Number"), 1675}, {QStringLiteral("Cost($)"), 550},
                                            {QStringLiteral("Period"), 525},        {QStringLiteral("User Name"), 1450}};

QString row(int index, const char* name, const char* number, const char* period)
{
    return QStringList{QString::number(index), QString::fromLatin1(name).leftJustified(25),
                       QString::fromLatin1(number).leftJustified(25), QStringLiteral("0.10     "),
                       QString::fromLatin1(period), QStringLiteral("All").leftJustified(25)}
        .join(u'\t');
}

class PhoneGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        grid = new PhoneGrid;
        grid->setObjectName(QStringLiteral("Grid1"));
        other = new QLineEdit;
        layout->addWidget(grid);
        layout->addWidget(other);
        grid->setColumns(DialerColumns);
        window.resize(800, 400);
    }

    void fill(int rows)
    {
        QStringList texts;
        const char* names[] = {"Adams", "Baker", "Clark"};
        for (int i = 1; i <= rows; ++i)
            texts << row(i, names[(i - 1) % 3], "(555) 123-456", i == 2 ? "Hour" : "Minute");
        grid->appendRows(texts);
    }

    void showActive()
    {
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QPoint centreOf(int gridRow, int column)
    {
        return grid->visualRect(grid->model()->index(gridRow - 1, column)).center();
    }

    QWidget window;
    PhoneGrid* grid = nullptr;
    QLineEdit* other = nullptr;
};

TEST_F(PhoneGridTest, EmptyGridHoldsTheHeaderRowAndOneBlankRow)
{
    EXPECT_EQ(grid->gridRows(), 0);
    EXPECT_EQ(grid->model()->rowCount(), 1);
    EXPECT_EQ(grid->columns(), 6);
    EXPECT_EQ(grid->rowCells(0), (QStringList{"Index", "Name", "Phone Number", "Cost($)", "Period", "User Name"}));
    EXPECT_EQ(grid->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Phone Number"));
    EXPECT_EQ(grid->rowCells(1), QStringList(6, QString()));
    EXPECT_TRUE(grid->isBlankRow(1));
    EXPECT_TRUE(grid->verticalHeader()->isHidden());  // no fixed column
    // Widths in 1/1440 inch: 1800 are an inch and a quarter.
    EXPECT_EQ(grid->columnWidth(1), qRound(grid->logicalDpiX() * 1800 / 1440.0));
}

TEST_F(PhoneGridTest, RowsGoInFrontOfTheBlankRowSplitAtTabsWithTheirBlanks)
{
    grid->appendRow(row(1, "Adams", "555-1000", "Minute"));
    grid->appendRow(row(2, "Clark", "555-3000", ""));
    grid->insertRow(2, row(9, "Baker", "555-2000", "Hour"));
    ASSERT_EQ(grid->gridRows(), 3);
    EXPECT_EQ(grid->cellText(1, 1), QStringLiteral("Adams                    "));
    EXPECT_EQ(grid->cellText(2, 1).trimmed(), QStringLiteral("Baker"));
    EXPECT_EQ(grid->cellText(3, 2), QStringLiteral("555-3000                 "));
    EXPECT_EQ(grid->cellText(3, 4), QString());
    EXPECT_TRUE(grid->isBlankRow(4));
    EXPECT_EQ(grid->rowCells(4), QStringList(6, QString()));

    // Short and long row texts: missing cells are empty, surplus ones are dropped.
    grid->appendRow(QStringLiteral("4\tDoe"));
    grid->appendRow(QStringLiteral("5\ta\tb\tc\td\te\tsurplus"));
    EXPECT_EQ(grid->rowCells(4), (QStringList{"4", "Doe", "", "", "", ""}));
    EXPECT_EQ(grid->rowCells(5), (QStringList{"5", "a", "b", "c", "d", "e"}));

    grid->setSelectedRow(3);
    grid->removeRow(2);
    EXPECT_EQ(grid->gridRows(), 4);
    EXPECT_EQ(grid->cellText(2, 1).trimmed(), QStringLiteral("Clark"));
    EXPECT_EQ(grid->selectedRow(), 2);  // still the Clark row

    grid->clearRows();
    EXPECT_EQ(grid->gridRows(), 0);
    EXPECT_EQ(grid->selectedRow(), 0);
    EXPECT_EQ(grid->model()->rowCount(), 1);
    EXPECT_EQ(grid->cellText(0, 0), QStringLiteral("Index"));
}

TEST_F(PhoneGridTest, ListsTheRecordLimitInOneInsertion)
{
    QSignalSpy inserted(grid->model(), &QAbstractItemModel::rowsInserted);
    QStringList texts;
    for (int i = 1; i <= 32767; ++i)
        texts << row(i, "Name", "555", "Minute");
    grid->appendRows(texts);
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(grid->gridRows(), 32767);
    EXPECT_EQ(grid->cellText(32767, 0), QStringLiteral("32767"));
    EXPECT_TRUE(grid->isBlankRow(32768));

    QSignalSpy removed(grid->model(), &QAbstractItemModel::rowsRemoved);
    grid->clearRows();
    EXPECT_EQ(removed.count(), 1);
}

TEST_F(PhoneGridTest, SelectingCellsLeavesTheCurrentCellWhereItIs)
{
    fill(3);
    grid->setCurrentCell(2, 2);
    grid->selectCells(3, 0, 4);
    EXPECT_EQ(grid->selectionStartRow(), 3);
    EXPECT_EQ(grid->selectionEndRow(), 3);
    EXPECT_EQ(grid->selectionModel()->selectedIndexes().size(), 5);
    EXPECT_EQ(grid->currentRow(), 2);
    EXPECT_EQ(grid->currentColumn(), 2);
    EXPECT_EQ(grid->currentCellText(), QStringLiteral("(555) 123-456            "));

    grid->setCurrentRow(1);
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(grid->currentColumn(), 2);

    grid->selectionModel()->clearSelection();
    EXPECT_EQ(grid->selectionStartRow(), 1);  // nothing selected: the current row
}

TEST_F(PhoneGridTest, ChoiceFromTheBlankRowMovesUpOnlyOnTheAdjustingReportWithTwoRowsOrMore)
{
    const struct {
        int rows;
        PhoneGrid::Report report;
        int chosen;
    } cases[] = {
        {3, PhoneGrid::Report::Adjusting, 3},
        {2, PhoneGrid::Report::Adjusting, 2},
        {1, PhoneGrid::Report::Adjusting, 2},  // one row listed: the blank row stays chosen
        {3, PhoneGrid::Report::Plain, 4},
    };
    for (const auto& c : cases) {
        grid->clearRows();
        fill(c.rows);
        grid->setCurrentCell(c.rows + 1, 1);
        grid->selectCells(c.rows + 1, 1, 1);
        EXPECT_EQ(grid->takeChoice(c.report), c.chosen) << c.rows << " rows";
        EXPECT_EQ(grid->selectedRow(), c.chosen);
        EXPECT_EQ(grid->selectionStartRow(), c.chosen);
        EXPECT_EQ(grid->selectionModel()->selectedIndexes().size(), 6);  // the whole row
    }
}

TEST_F(PhoneGridTest, ChoiceOnAnEmptyCellOfADataRowKeepsThatRow)
{
    // Row 3's period cell is empty; choosing it must not pick row 2's record.
    grid->appendRows({row(1, "Adams", "1", "Minute"), row(2, "Baker", "2", "Minute"), row(3, "Clark", "3", "")});
    grid->setCurrentCell(3, 4);
    grid->selectCells(3, 4, 4);
    EXPECT_EQ(grid->takeChoice(PhoneGrid::Report::Adjusting), 3);
}

TEST_F(PhoneGridTest, ReportsTheUsersChoicesButNotTheProgramsChanges)
{
    fill(3);
    showActive();
    QSignalSpy moved(grid, &PhoneGrid::currentCellMoved);
    QSignalSpy clicked(grid, &PhoneGrid::cellClicked);
    QSignalSpy lost(grid, &PhoneGrid::focusLost);
    QStringList order;
    QObject::connect(grid, &PhoneGrid::currentCellMoved, [&] { order << QStringLiteral("adjusting"); });
    QObject::connect(grid, &PhoneGrid::cellClicked, [&] { order << QStringLiteral("plain"); });

    grid->setCurrentCell(1, 0);
    grid->selectCells(3, 0, 4);
    grid->clearRows();
    fill(3);
    EXPECT_EQ(moved.count() + clicked.count(), 0);

    // A click on the phone number of row 2: the selection has followed before the reports.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centreOf(2, 2));
    EXPECT_EQ(order, (QStringList{"adjusting", "plain"}));
    EXPECT_EQ(grid->selectionStartRow(), 2);
    EXPECT_EQ(grid->takeChoice(PhoneGrid::Report::Plain), 2);
    EXPECT_EQ(grid->currentCellText(), QStringLiteral("(555) 123-456            "));

    // The same cell again: only the plain report.
    order.clear();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centreOf(2, 2));
    EXPECT_EQ(order, QStringList{"plain"});

    // Keys move the current cell: the adjusting report, with the selection on the new row.
    order.clear();
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(order, (QStringList{"adjusting", "adjusting"}));
    EXPECT_EQ(grid->currentRow(), 4);
    EXPECT_EQ(grid->takeChoice(PhoneGrid::Report::Adjusting), 3);  // from the blank row up

    // Leaving the grid for another control; another application or a menu taking the focus
    // for a while is no leaving.
    EXPECT_EQ(lost.count(), 0);
    for (Qt::FocusReason passing : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        QFocusEvent focusOut(QEvent::FocusOut, passing);
        QApplication::sendEvent(grid, &focusOut);
    }
    EXPECT_EQ(lost.count(), 0);
    other->setFocus();
    EXPECT_EQ(lost.count(), 1);
}

} // namespace
} // namespace ves
