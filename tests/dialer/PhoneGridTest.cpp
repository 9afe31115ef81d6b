/*
 * Tests the PhoneGrid widget as the dialer uses it: its heading row, its trailing blank row, its
 * column widths, how tab-split row texts become cells, how rows come lazily from a GridRows
 * source, and how selection and the user's choice behave. Each test gets a fresh fixture with the
 * grid and a line edit laid out in a window, and the grid holds the dialer's six columns before
 * the test starts. Grid row numbers count the headings as row 0, so data rows start at 1 and grid
 * row n is model row n - 1. The blank row always follows the last data row, so an empty grid still
 * has one model row. One test feeds encoded phone records through dialerGridRows and dialerRows
 * and checks the cells a given user may see.
 */
#include "shell/widgets/PhoneGrid.h"

#include "Printing.h"
#include "dialer/DialerRows.h"
#include "store/Records.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace ves {
namespace {

// The dialer's columns and three of its rows (fields at their stored widths).
const std::vector<GridColumn> DialerColumns{
    {QStringLiteral("Index"), 450},   {QStringLiteral("Name"), 1800},  {QStringLiteral("Phone Number"), 1675},
    {QStringLiteral("Cost($)"), 550}, {QStringLiteral("Period"), 525}, {QStringLiteral("User Name"), 1450}};

// Builds one row text the way the dialer lists it. The index is bare, the name and number are
// padded to 25 characters, the rate is a fixed nine characters, the period is left as given, and
// the user name "All" is padded to 25. The six parts are joined by tabs, so row(1, "Adams", "555",
// "Minute") gives "1", then "Adams" followed by 20 spaces, and so on.
QString row(int index, const char* name, const char* number, const char* period)
{
    return QStringList{QString::number(index),
                       QString::fromLatin1(name).leftJustified(25),
                       QString::fromLatin1(number).leftJustified(25),
                       QStringLiteral("0.10     "),
                       QString::fromLatin1(period),
                       QStringLiteral("All").leftJustified(25)}
        .join(u'\t');
}

// Rows "<name>0", "<name>1", ... in the first column and "x" in the second, counting the
// cells asked for.
class NamedRows : public GridRows {
public:
    // The grid reads this source only through rowCount() and cell(). Tests use the count in asked
    // to see how many cells the grid read.
    NamedRows(const char* name, int count)
        : m_name(QString::fromLatin1(name))
        , m_count(count)
    {}
    int rowCount() const override { return m_count; }
    QString cell(int row, int column) const override
    {
        // Every call is counted, including calls for columns this source leaves empty.
        ++asked;
        if (column == 0)
            return m_name + QString::number(row);
        // Columns 2 onward are empty, so rowCells() of any row is {name+row, "x", "", "", "", ""}.
        return column == 1 ? QStringLiteral("x") : QString();
    }
    // Mutable so that the const cell() can count its calls. Tests read it to bound or to match
    // exactly the cells the grid asked for.
    mutable int asked = 0;

private:
    QString m_name;
    int m_count;
};

// The line edit gives the focus somewhere to go when a test leaves the grid.
class PhoneGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Adding the widgets to this layout reparents them to window, so window owns and deletes
        // both of them.
        auto* layout = new QVBoxLayout(&window);
        grid = new PhoneGrid;
        grid->setObjectName(QStringLiteral("phoneGrid"));
        other = new QLineEdit;
        layout->addWidget(grid);
        layout->addWidget(other);
        // The fixed widths here are in 1/1440 inch. Some tests replace them with dialerColumns()
        // to see widths taken from the text.
        grid->setColumns(DialerColumns);
        window.resize(800, 400);
    }

    // Lists `rows` rows in a single appendRows call. Names cycle Adams, Baker, Clark, so row 4
    // would be Adams again. Row 2 has the period "Hour" and every other row has "Minute".
    void fill(int rows)
    {
        QStringList texts;
        const char* names[] = {"Adams", "Baker", "Clark"};
        for (int i = 1; i <= rows; ++i)
            texts << row(i, names[(i - 1) % 3], "(555) 123-456", i == 2 ? "Hour" : "Minute");
        grid->appendRows(texts);
    }

    // Painting in the active palette and keyboard input both need the window shown and active, so
    // tests that grab pixels or send keys call this first.
    void showActive()
    {
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // The headings are the horizontal header, not a model row, so grid row n maps to model row n -
    // 1. For example, centreOf(2, 2) is the centre of model index (1, 2), the phone number of the
    // second data row.
    QPoint centreOf(int gridRow, int column)
    {
        return grid->visualRect(grid->model()->index(gridRow - 1, column)).center();
    }

    QWidget window;
    PhoneGrid* grid = nullptr;
    QLineEdit* other = nullptr;
};

// At 96 dpi the Name column's 1800 units come to 1800 * 96 / 1440 = 120 pixels.
TEST_F(PhoneGridTest, EmptyGridHoldsTheHeaderRowAndOneBlankRow)
{
    EXPECT_EQ(grid->gridRows(), 0);
    EXPECT_EQ(grid->model()->rowCount(), 1);
    EXPECT_EQ(grid->columns(), 6);
    EXPECT_EQ(grid->rowCells(0), (QStringList{"Index", "Name", "Phone Number", "Cost($)", "Period", "User Name"}));
    EXPECT_EQ(grid->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Phone Number"));
    EXPECT_EQ(grid->rowCells(1), QStringList(6, QString()));
    EXPECT_TRUE(grid->isBlankRow(1));
    EXPECT_TRUE(grid->verticalHeader()->isHidden()); // no fixed column
    // Widths in 1/1440 inch: 1800 are an inch and a quarter.
    EXPECT_EQ(grid->columnWidth(1), qRound(grid->logicalDpiX() * 1800 / 1440.0));
}

// The test has four stages. First, with no stored widths, each column is wider than its heading
// and than a full field. Next, listing rows leaves every width unchanged. Then, once shown, the
// last column stretches to the viewport's right edge. Finally, a column the user drags keeps its
// new width across clearRows.
TEST_F(PhoneGridTest, ColumnsShowTheirFieldsWholeWhicheverRowsAreListedCanBeDraggedAndTheLastTakesTheRest)
{
    grid->setColumns(dialerColumns()); // no least widths: the headings and the fields decide
    const QFontMetrics headingMetrics(grid->horizontalHeader()->font());
    const QStringList headings = grid->rowCells(0);
    for (int column = 0; column < 6; ++column)
        EXPECT_GT(grid->columnWidth(column), headingMetrics.horizontalAdvance(headings[column])) << column;

    // A full field shows whole before any row is listed: 25 digits of a number, 9 of a rate.
    const QFontMetrics metrics(grid->font());
    EXPECT_GT(grid->columnWidth(2), metrics.horizontalAdvance(QString(25, u'8')));
    EXPECT_GT(grid->columnWidth(1), metrics.horizontalAdvance(QStringLiteral("Bartholomew Montgomery")));
    EXPECT_GT(grid->columnWidth(3), metrics.horizontalAdvance(QStringLiteral("1234.5678")));
    EXPECT_GT(grid->columnWidth(4), metrics.horizontalAdvance(QStringLiteral("Minute")));

    // Fills of other rows, long or short, leave the widths as they are.
    const auto widths = [this] {
        // Takes a snapshot of all six widths so that later states can be compared as a whole.
        std::vector<int> all;
        for (int column = 0; column < 6; ++column)
            all.push_back(grid->columnWidth(column));
        return all;
    };
    const std::vector<int> empty = widths();
    grid->appendRows(QStringList{
        "1\tAdams\t555-0101\t0.10\tMinute\tAll",
        "2\tBartholomew Montgomery\t+1 (555) 123-4567 x 890\t0.10\tMinute\tMary",
    });
    EXPECT_EQ(widths(), empty);

    // On screen the last column reaches the grid's right edge.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QHeaderView* header = grid->horizontalHeader();
    EXPECT_EQ(header->sectionViewportPosition(5) + header->sectionSize(5), grid->viewport()->width());

    // A column the user drags keeps its width when the rows change.
    const int nameWidth = grid->columnWidth(1);
    // One pixel inside the Name section's right border, at half the header's height, is where the
    // header's resize handle takes a press. Dragging 60 pixels right should widen the section by
    // exactly 60.
    const QPoint edge(header->sectionViewportPosition(1) + nameWidth - 1, header->height() / 2);
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, edge);
    QTest::mouseMove(header->viewport(), edge + QPoint(60, 0));
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, edge + QPoint(60, 0));
    EXPECT_EQ(grid->columnWidth(1), nameWidth + 60);
    // Only the dragged column keeps its size after the grid is cleared and relisted. Phone Number,
    // which was not dragged, is back at its width in the empty grid.
    grid->clearRows();
    grid->appendRow(QStringLiteral("1\tAl\t555\t0.10\tHour\t"));
    EXPECT_EQ(grid->columnWidth(1), nameWidth + 60);
    EXPECT_EQ(grid->columnWidth(2), empty[2]);
}

TEST_F(PhoneGridTest, TheIndexColumnIsAsWideAsTheLargestIndexListed)
{
    grid->setColumns(dialerColumns());
    // A margin on each side of the text, each the style's focus frame margin plus one. With a
    // margin of 1 this comes to 2 * (1 + 1) = 4 pixels.
    const int textMargins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
    const int fewRows = grid->columnWidth(0);
    auto many = std::make_shared<NamedRows>("", 1234568); // the last row's index: "1234567"
    // A source of 1234568 rows makes "1234567" the widest index, seven digits against one for a
    // few rows.
    grid->appendRows(many);
    EXPECT_GE(grid->columnWidth(0), grid->fontMetrics().horizontalAdvance(QStringLiteral("1234567")) + textMargins);
    EXPECT_GT(grid->columnWidth(0), fewRows);
    EXPECT_LT(many->asked, 1000) << "sized without going through the rows";

    // After clearing and listing three rows, the index column shrinks back to its width for
    // single-digit indexes.
    grid->clearRows();
    fill(3);
    EXPECT_EQ(grid->columnWidth(0), fewRows);
}

// Row 1's 30-letter name is squeezed into a 60-pixel cell. Row 2 is selected across columns 0 to
// 5. The test then reads the painted viewport to see where each text landed and in which colour.
TEST_F(PhoneGridTest, PaintsEachCellsTextInsideItsCellInTheColoursOfItsState)
{
    grid->appendRows(QStringList{"1\tWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW\t\t", "2\tAdams\t\t"});
    grid->setColumnWidth(1, 60); // far too narrow for the first name
    grid->selectCells(2, 0, 5);
    showActive();
    const QImage picture = grid->viewport()->grab().toImage();
    const QPalette palette = grid->palette();
    // How many pixels of the cell come near the colour (the strokes of a text, antialiased).
    const auto pixelsOf = [&](int row, int column, const QColor& colour) {
        // The cell is inset by one pixel on each side so that grid lines and borders are not
        // counted.
        const QRect cell = grid->visualRect(grid->model()->index(row - 1, column)).adjusted(1, 1, -1, -1);
        int count = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                // The comparison yields a bool that adds 1 when the summed distance over the three
                // channels is under 120. For example, (30,30,30) against black gives 90 and
                // counts, while (100,100,100) gives 300 and does not.
                count += std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green())
                        + std::abs(pixel.blue() - colour.blue())
                    < 120;
            }
        return count;
    };
    const QColor text = palette.color(QPalette::Active, QPalette::Text);
    const QColor chosen = palette.color(QPalette::Active, QPalette::HighlightedText);
    EXPECT_GT(pixelsOf(1, 1, text), 20);   // the long name, cut at its cell's edge...
    EXPECT_EQ(pixelsOf(1, 2, text), 0);    // ...not drawn over the next one
    EXPECT_GT(pixelsOf(2, 1, chosen), 10); // the chosen row in the highlight's text colour
    EXPECT_EQ(pixelsOf(2, 1, text), 0);
}

TEST_F(PhoneGridTest, RowsGoInFrontOfTheBlankRowSplitAtTabsWithTheirBlanks)
{
    // Both appended rows land in front of the blank row. insertRow(2, ...) then puts Baker between
    // them, giving Adams, Baker, Clark at rows 1 to 3 and the blank row at 4.
    grid->appendRow(row(1, "Adams", "555-1000", "Minute"));
    grid->appendRow(row(2, "Clark", "555-3000", ""));
    grid->insertRow(2, row(9, "Baker", "555-2000", "Hour"));
    ASSERT_EQ(grid->gridRows(), 3);
    // Cells keep the padding of the row text. They are not trimmed.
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

    // Selecting Clark at row 3 and removing row 2 above it must move the selection to row 2, so it
    // stays on the same record.
    grid->setSelectedRow(3);
    grid->removeRow(2);
    EXPECT_EQ(grid->gridRows(), 4);
    EXPECT_EQ(grid->cellText(2, 1).trimmed(), QStringLiteral("Clark"));
    EXPECT_EQ(grid->selectedRow(), 2); // still the Clark row

    // clearRows resets the selection to 0 and leaves only the blank row. The headings still read
    // as row 0.
    grid->clearRows();
    EXPECT_EQ(grid->gridRows(), 0);
    EXPECT_EQ(grid->selectedRow(), 0);
    EXPECT_EQ(grid->model()->rowCount(), 1);
    EXPECT_EQ(grid->cellText(0, 0), QStringLiteral("Index"));
}

// 32767 row texts are listed by one appendRows call. The model must report them as a single
// rowsInserted, put the blank row right after them at 32768, and clear them with a single
// rowsRemoved.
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

TEST_F(PhoneGridTest, RowsFromASourceAreMadeOnlyWhenAskedFor)
{
    // Source row k becomes grid row k + 1, so the last row, r32766, is grid row 32767.
    const auto rows = std::make_shared<NamedRows>("r", 32767);
    QSignalSpy inserted(grid->model(), &QAbstractItemModel::rowsInserted);
    grid->appendRows(rows);
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(grid->gridRows(), 32767);
    // Only the first rows, the ones a screen shows, are made to fit the columns to them.
    const int screenfuls = 6 * 2 * (grid->viewport()->height() / grid->verticalHeader()->defaultSectionSize() + 20);
    EXPECT_LE(rows->asked, screenfuls);
    const int askedToFit = rows->asked;

    EXPECT_EQ(grid->rowCells(32767), (QStringList{"r32766", "x", "", "", "", ""}));
    EXPECT_EQ(grid->cellText(32767, 6), QString()); // past the last column: the source is not asked
    // rowCells(32767) reads exactly six cells. The cell past the last column reads none, so the
    // count rises by exactly 6.
    EXPECT_EQ(rows->asked, askedToFit + 6);
    EXPECT_EQ(grid->rowCells(32768), QStringList(6, QString()));
}

// Mixes source rows and text rows, then inserts and removes across them. After the steps below,
// the grid holds t3, a1, t1, b0, b1, t4. For instance, inserting t2 at grid row 3 puts it between
// a1 and a2. Removing row 3 three times then drops a2, a3 and a4.
TEST_F(PhoneGridTest, InsertAndRemoveWorkAcrossRowsFromSourcesAndTexts)
{
    // Each step, then the first cells of every data row as they must be.
    QStringList expected;
    // After every step this checks the first cell of each data row. It also checks that the blank
    // row comes straight after them and that its first cell is empty.
    const auto check = [&](const char* step) {
        QStringList listed;
        for (int row = 1; row <= grid->gridRows(); ++row)
            listed << grid->cellText(row, 0);
        EXPECT_EQ(listed, expected) << step;
        EXPECT_TRUE(grid->isBlankRow(int(expected.size()) + 1)) << step;
        EXPECT_EQ(grid->cellText(int(expected.size()) + 1, 0), QString()) << step;
    };

    grid->appendRows(std::make_shared<NamedRows>("a", 5));
    expected = {"a0", "a1", "a2", "a3", "a4"};
    check("a source");
    grid->appendRow(QStringLiteral("t1\tx"));
    expected << "t1";
    check("a text after it");
    grid->insertRow(3, QStringLiteral("t2\tx"));
    expected.insert(2, "t2");
    check("a text inside the source's rows");
    grid->removeRow(1);
    expected.removeAt(0);
    check("the source's first row removed");
    grid->removeRow(2);
    expected.removeAt(1);
    check("the text inside removed");
    grid->insertRow(1, QStringLiteral("t3\tx"));
    expected.prepend("t3");
    check("a text in front");
    grid->appendRows(std::make_shared<NamedRows>("b", 2));
    expected << "b0"
             << "b1";
    check("a second source");
    for (int i = 0; i < 3; ++i) {
        grid->removeRow(3);
        expected.removeAt(2);
    }
    check("the rest of the first source removed but one");
    // gridRows() + 1 is the blank row's position, so inserting there appends.
    grid->insertRow(grid->gridRows() + 1, QStringLiteral("t4\tx"));
    expected << "t4";
    check("a text at the blank row");
    grid->appendRows(std::make_shared<NamedRows>("none", 0));
    check("an empty source adds nothing");

    EXPECT_EQ(grid->rowCells(2), (QStringList{"a1", "x", "", "", "", ""}));
    // Row 5 is b1. Removing t1 at row 3 above it moves the selection to row 4.
    grid->setSelectedRow(5);
    grid->removeRow(3);
    EXPECT_EQ(grid->selectedRow(), 4);

    QSignalSpy removed(grid->model(), &QAbstractItemModel::rowsRemoved);
    grid->clearRows();
    EXPECT_EQ(removed.count(), 1);
    expected.clear();
    check("cleared");
}

// Phone records as Phone.dat holds them, with a partial record at the end.
QByteArray storedPhones()
{
    // Builds a record with a fixed address and the given fields, and returns its stored bytes from
    // encodeRecord.
    const auto phone = [](const QString& name, const QString& number, const char* rate, const char* period,
                          const char* owner) {
        PhoneRecord record;
        record.Name = name;
        record.Telephone = number;
        record.Rate = QString::fromLatin1(rate);
        record.RatePeriod = QString::fromLatin1(period);
        record.Address = QStringLiteral("1 Main St");
        record.Owner = QString::fromLatin1(owner);
        return encodeRecord(record);
    };
    // Six records. Only the first 100 bytes of the last one are kept, so that record is partial.
    return phone(QStringLiteral("Adams"), QStringLiteral("555-0001"), "0.10", "0", "All")
        + phone(QStringLiteral("Baker"), QStringLiteral("555-0002"), "0.10", "0", "Bob")
        + phone(QStringLiteral("Caf\u00e9 \u201cZo\u00eb\u201d"), QStringLiteral("\u20ac 5"), "6.00", "1", " Mary ")
        + phone(QStringLiteral("Dent"), QStringLiteral("555-0004"), "0.10", "0", "mary")
        + phone(QStringLiteral("Evans"), QStringLiteral("555-0005"), " 1.5", "?", " All")
        + phone(QStringLiteral("Fox"), QStringLiteral("555-0006"), "0.10", "0", "All").first(100);
}

// Which records each user sees: records owned by "All" or " All" are shown to everyone. Baker's
// owner "Bob" and Dent's owner "mary" do not match " Mary", and the partial record is never
// listed. The index cell counts listed rows, not stored records, which is why Evans is "2" for
// "All" and "3" for " Mary". The stored periods "0", "1" and "?" show as "Minute", "Hour" and an
// empty cell.
TEST(DialerRowsTest, CellsAreTheStoredFieldsOfTheRecordsTheUserMaySee)
{
    const auto cells = [](const char* position, const QString& name, const QString& number, const char* rate,
                          const char* period, const char* owner) {
        // Pads the cells the way the listing does: name, number and owner to 25 characters, and
        // the rate to 9.
        return QStringList{QString::fromLatin1(position), name.leftJustified(25),
                           number.leftJustified(25),      QString::fromLatin1(rate).leftJustified(9),
                           QString::fromLatin1(period),   QString::fromLatin1(owner).leftJustified(25)};
    };
    const QStringList adams = cells("1", "Adams", "555-0001", "0.10", "Minute", "All");
    const struct {
        const char* user;
        std::vector<QStringList> rows;
    } cases[] = {
        {"All", {adams, cells("2", "Evans", "555-0005", " 1.5", "", " All")}},
        // Windows-1252 read as such; the Owner compared trimmed, capitals differing.
        {" Mary",
         {adams,
          cells("2", QStringLiteral("Caf\u00e9 \u201cZo\u00eb\u201d"), QStringLiteral("\u20ac 5"), "6.00", "Hour",
                " Mary"),
          cells("3", "Evans", "555-0005", " 1.5", "", " All")}},
        {"Nobody", {adams, cells("2", "Evans", "555-0005", " 1.5", "", " All")}},
    };
    const QByteArray stored = storedPhones();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user);
        const QString user = QString::fromLatin1(c.user);
        const std::shared_ptr<const GridRows> rows = dialerGridRows(stored, user);
        std::vector<QStringList> listed;
        for (int row = 0; row < rows->rowCount(); ++row) {
            QStringList texts;
            for (int column = 0; column < 6; ++column)
                texts << rows->cell(row, column);
            listed.push_back(texts);
        }
        EXPECT_EQ(listed, c.rows);

        // The same as row texts, the form the grid also takes.
        QStringList joined;
        for (const QStringList& row : c.rows)
            joined << row.join(u'\t');
        // dialerRows must give the same cells, each row joined by tabs, in the same order.
        EXPECT_EQ(dialerRows(stored, user), joined);
    }
}

TEST_F(PhoneGridTest, SelectingCellsLeavesTheCurrentCellWhereItIs)
{
    fill(3);
    grid->setCurrentCell(2, 2);
    // Selects row 3, columns 0 to 4, which is five indexes. The current cell stays at (2, 2).
    grid->selectCells(3, 0, 4);
    EXPECT_EQ(grid->selectionStartRow(), 3);
    EXPECT_EQ(grid->selectionEndRow(), 3);
    EXPECT_EQ(grid->selectionModel()->selectedIndexes().size(), 5);
    EXPECT_EQ(grid->currentRow(), 2);
    EXPECT_EQ(grid->currentColumn(), 2);
    EXPECT_EQ(grid->currentCellText(), QStringLiteral("(555) 123-456            "));

    // setCurrentRow changes only the row and keeps the current column, 2.
    grid->setCurrentRow(1);
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(grid->currentColumn(), 2);

    grid->selectionModel()->clearSelection();
    // With nothing selected, selectionStartRow falls back to the current row.
    EXPECT_EQ(grid->selectionStartRow(), 1); // nothing selected: the current row
}

// With the blank row chosen, the Adjusting report moves the choice up to the last data row when
// there are two or more data rows. For 3 rows, choosing the blank row 4 gives 3. The Plain report
// keeps row 4. In every case the chosen row ends up wholly selected.
TEST_F(PhoneGridTest, ChoiceFromTheBlankRowMovesUpOnlyOnTheAdjustingReportWithTwoRowsOrMore)
{
    const struct {
        int rows;
        PhoneGrid::Report report;
        int chosen;
    } cases[] = {
        {3, PhoneGrid::Report::Adjusting, 3},
        {2, PhoneGrid::Report::Adjusting, 2},
        {1, PhoneGrid::Report::Adjusting, 2}, // one row listed: the blank row stays chosen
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
        EXPECT_EQ(grid->selectionModel()->selectedIndexes().size(), 6); // the whole row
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

// Changes made by the program emit neither report. A click on a new cell emits currentCellMoved
// and then cellClicked. A click on the same cell emits only cellClicked. Each arrow key emits
// currentCellMoved. focusLost comes only when another control takes the focus.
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

    // Moves the current cell, selects, clears and refills through code, so none of it may count as
    // the user's choice.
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
    // Two Down presses move the current cell from row 2 to row 3, then onto the blank row 4.
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(order, (QStringList{"adjusting", "adjusting"}));
    EXPECT_EQ(grid->currentRow(), 4);
    EXPECT_EQ(grid->takeChoice(PhoneGrid::Report::Adjusting), 3); // from the blank row up

    // Leaving the grid for another control; another application or a menu taking the focus
    // for a while is no leaving.
    EXPECT_EQ(lost.count(), 0);
    for (Qt::FocusReason passing : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        QFocusEvent focusOut(QEvent::FocusOut, passing);
        // Focus-out events with these reasons are sent straight to the grid, as a window switch or
        // a popup would send them.
        QApplication::sendEvent(grid, &focusOut);
    }
    EXPECT_EQ(lost.count(), 0);
    other->setFocus();
    EXPECT_EQ(lost.count(), 1);
}

} // namespace
} // namespace ves
