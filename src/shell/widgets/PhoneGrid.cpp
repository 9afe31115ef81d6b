/*
 * Shows rows of tab-separated texts in a read-only table, with one blank row after the data and
 * 1-based row numbers in which row 0 is the heading row. GridModel holds the data as runs, each a
 * slice of a shared GridRows source, so inserting or removing a row splits a run instead of
 * copying cells; m_runEnds keeps the running totals so that a row is found by binary search.
 * PhoneGrid sizes each column from its twips width, its heading and its character count, leaving
 * alone any column the user dragged. It reports moves of the current cell and real focus loss
 * through signals. CellPainter and GridHeader lower the cost of repaint and layout.
 */
#include "shell/widgets/PhoneGrid.h"

#include "shell/widgets/LeanPaintStyle.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGlyphRun>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRawFont>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace ves {

namespace {

constexpr QChar CellSeparator = u'\t';
// At a logicalDpiX of 96, 1440 twips come to 96 pixels.
constexpr double TwipsPerInch = 1440.0;
// Room beside the text of the widest cell, so that it never touches the grid line.
constexpr int CellSlack = 4;
// The widest a grid asks to be: a window of a 1024 by 768 screen.
constexpr int WidestHint = 900;

// Only spaces are cut, not tabs: "Smith   " becomes "Smith", and an all-blank text becomes empty.
QString withoutTrailingBlanks(QString text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    text.truncate(end);
    return text;
}

// Draws a cell as the style does, but its text as a run of the font's glyphs placed by their
// advances: the texts here are names, numbers and dates in one script, which need no shaping,
// and shaping every cell was most of what a repaint of the grid cost. A cell that is neither
// selected, current nor under the mouse is, in most styles, nothing but its text on the view's
// background: whether the style draws anything for such a cell is tried once, on a transparent
// picture, and when it draws nothing only the text is drawn.
class CellPainter : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        // The text is taken out of the option so that the style draws only the background,
        // selection and focus; the text is drawn below as glyphs.
        const QString text = std::exchange(cell.text, QString());
        const QWidget* view = option.widget;
        QStyle* style = view ? view->style() : QApplication::style();
        // For a plain cell that the style would leave blank, drawControl is skipped entirely.
        if (!drawsNothing(*style, cell, *painter, view))
            style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, view);
        if (text.isEmpty())
            return;

        // This is the style's text rectangle narrowed by TextMargin on each side; the glyphs are
        // clipped to it, so an over-long text is cut and not elided.
        const QRect area =
            style->subElementRect(QStyle::SE_ItemViewItemText, &cell, view).adjusted(TextMargin, 0, -TextMargin, 0);
        // The raw font is kept across paints and rebuilt only when the cell's font differs from
        // the last one.
        if (!m_font || m_fontOf != cell.font) {
            m_font = QRawFont::fromFont(cell.font);
            m_fontOf = cell.font;
        }
        const QRawFont& font = *m_font;
        const QList<quint32> glyphs = font.glyphIndexesForString(text);
        const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
        QList<QPointF> positions;
        positions.reserve(glyphs.size());
        QPointF at;
        // Each glyph sits at the sum of the advances before it: advances of 7, 5 and 7 give x
        // positions 0, 7 and 12.
        for (const QPointF& advance : advances) {
            positions << at;
            at += advance;
        }
        QGlyphRun run;
        run.setRawFont(font);
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);

        const bool selected = cell.state & QStyle::State_Selected;
        // Disabled comes first; an enabled cell in an inactive window takes the Inactive colours.
        const QPalette::ColorGroup group = !(cell.state & QStyle::State_Enabled) ? QPalette::Disabled
            : (cell.state & QStyle::State_Active)                                ? QPalette::Active
                                                                                 : QPalette::Inactive;
        painter->save();
        painter->setClipRect(area, Qt::IntersectClip);
        painter->setPen(cell.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        // The ascent-plus-descent box is centred in the area and the baseline is put one ascent
        // below its top: for top 10, height 20, ascent 12 and descent 4 it is 10 + (20 - 16) / 2 +
        // 12 = 24.
        const qreal baseline = area.top() + (area.height() - (font.ascent() + font.descent())) / 2 + font.ascent();
        painter->drawGlyphRun(QPointF(area.left(), baseline), run);
        painter->restore();
    }

private:
    static constexpr int TextMargin = 3;
    // A cell in any of these states always goes to the style and is never tested for blankness.
    static constexpr QStyle::State Marked = QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver;

    // Whether the style draws nothing for `cell` (its text taken out) on `painter`: only ever
    // true for a plain cell, and then as tried the first time a cell of this style, palette,
    // state, features, place in the row, size and pixel ratio came.
    bool drawsNothing(const QStyle& style, const QStyleOptionViewItem& cell, const QPainter& painter,
                      const QWidget* view) const
    {
        // A background brush, a check indicator or a decoration also sends the cell to the style
        // every time.
        if ((cell.state & Marked) || cell.backgroundBrush.style() != Qt::NoBrush
            || (cell.features & (QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration)))
            return false;
        // A painter without a device is taken at ratio 1.
        const qreal ratio = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
        const Tried key{&style,
                        cell.palette.cacheKey(),
                        int(cell.state),
                        int(cell.features),
                        cell.viewItemPosition,
                        cell.rect.size(),
                        ratio};
        // The search is linear because the list never holds more than TriedAtMost entries.
        const auto known =
            std::find_if(m_tried.cbegin(), m_tried.cend(), [&key](const auto& tried) { return tried.first == key; });
        if (known != m_tried.cend())
            return known->second;
        // When the list is full it is dropped as a whole, and the next cells are tried afresh.
        if (m_tried.size() >= TriedAtMost)
            m_tried.clear();
        const bool blank = triedBlank(style, cell, ratio, view);
        m_tried.emplace_back(key, blank);
        return blank;
    }

    static bool triedBlank(const QStyle& style, const QStyleOptionViewItem& cell, qreal ratio, const QWidget* view)
    {
        // The picture is in device pixels and at least 1 by 1, so an empty cell still yields a
        // picture: a 100 by 20 cell at ratio 1.5 gives 150 by 30.
        const QSize size = (QSizeF(cell.rect.size()) * ratio).toSize().expandedTo(QSize(1, 1));
        QImage picture(size, QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QStyleOptionViewItem atOrigin = cell;
        atOrigin.rect.moveTo(0, 0);
        {
            // The painter is closed at the end of this scope, before the pixels are read.
            QPainter painter(&picture);
            style.drawControl(QStyle::CE_ItemViewItem, &atOrigin, &painter, view);
        }
        for (int y = 0; y < picture.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            // Any pixel that is not fully transparent means that the style draws something.
            if (std::any_of(line, line + picture.width(), [](QRgb pixel) { return pixel != 0; }))
                return false;
        }
        return true;
    }

    struct Tried {
        const QStyle* style = nullptr;
        qint64 palette = 0;
        int state = 0;
        int features = 0; // alternate rows among them
        QStyleOptionViewItem::ViewItemPosition position = QStyleOptionViewItem::Invalid;
        QSize size;
        qreal ratio = 1.0;
        bool operator==(const Tried&) const = default;
    };
    // The columns' widths times the states a plain cell comes in: a handful.
    static constexpr size_t TriedAtMost = 64;
    // These fields are mutable because paint and drawsNothing are const, yet the caches must
    // change inside them.
    mutable std::vector<std::pair<Tried, bool>> m_tried;
    mutable std::optional<QRawFont> m_font;
    mutable QFont m_fontOf;
};

// The heading row, whose size hint is kept until its texts, its font, its style or the screen's
// resolution change. Qt's own header forgets its hint whenever a section is resized, which a
// grid does on every fill, and measuring the headings lays out every one of them.
class GridHeader : public QHeaderView {
public:
    explicit GridHeader(QWidget* parent)
        : QHeaderView(Qt::Horizontal, parent)
    {}

    void setModel(QAbstractItemModel* model) override
    {
        // Drops this header's connections to the old model, so that its signals no longer clear
        // the hint.
        if (QAbstractItemModel* previous = this->model())
            disconnect(previous, nullptr, this, nullptr);
        QHeaderView::setModel(model);
        if (!model)
            return;
        // Each of these signals can change the heading texts or their number, so the kept hint is
        // dropped.
        const auto forget = [this] { m_hint.reset(); };
        connect(model, &QAbstractItemModel::headerDataChanged, this, forget);
        connect(model, &QAbstractItemModel::modelReset, this, forget);
        connect(model, &QAbstractItemModel::columnsInserted, this, forget);
        connect(model, &QAbstractItemModel::columnsRemoved, this, forget);
        connect(model, &QAbstractItemModel::layoutChanged, this, forget);
        m_hint.reset();
    }

    QSize sizeHint() const override
    {
        // The hint is measured again only when none is kept, or when the font, the style or the
        // vertical DPI differs from the one it was measured with; resizing a section keeps it.
        if (!m_hint || m_hint->font != font() || m_hint->style != style() || m_hint->dpi != logicalDpiY())
            m_hint = Hint{QHeaderView::sizeHint(), font(), style(), logicalDpiY()};
        return m_hint->size;
    }

private:
    struct Hint {
        QSize size;
        QFont font;
        const QStyle* style;
        int dpi;
    };
    mutable std::optional<Hint> m_hint;
};

// Rows handed in as texts, split into their cells once.
class TextRows : public GridRows {
public:
    explicit TextRows(const QStringList& rowTexts)
    {
        m_rows.reserve(static_cast<size_t>(rowTexts.size()));
        for (const QString& text : rowTexts)
            m_rows.push_back(text.split(CellSeparator));
    }

    int rowCount() const override { return static_cast<int>(m_rows.size()); }
    // A row with fewer cells than there are columns reads the missing ones as empty, since value()
    // gives an empty string past the end.
    QString cell(int row, int column) const override { return m_rows[static_cast<size_t>(row)].value(column); }

private:
    std::vector<QStringList> m_rows;
};

} // namespace

GridModel::GridModel(QObject* parent)
    : QAbstractTableModel(parent)
{}

void GridModel::setHeaders(const QStringList& headers)
{
    // The runs are dropped along with the old headings, so the whole model is reset.
    beginResetModel();
    m_headers = headers;
    m_runs.clear();
    m_runEnds.clear();
    endResetModel();
}

QString GridModel::cell(int row, int column) const
{
    // A row out of range, the trailing blank row included, gives an empty text.
    if (row < 0 || row >= dataRows() || column < 0 || column >= m_headers.size())
        return {};
    // With runs of 3 and 5 rows, m_runEnds is {3, 8}, so row 4 falls in run 1, which starts at 3,
    // and its source row is first + 1.
    const size_t at = runOf(row);
    const Run& run = m_runs[at];
    return run.rows->cell(run.first + row - runStart(at), column);
}

size_t GridModel::runOf(int row) const
{
    // Finds the first run whose running end is above row. It is upper_bound because a run's end
    // equals the next run's start: with ends {3, 8}, row 3 goes to run 1.
    return static_cast<size_t>(std::upper_bound(m_runEnds.cbegin(), m_runEnds.cend(), row) - m_runEnds.cbegin());
}

size_t GridModel::splitAt(int row)
{
    // At the end there is nothing to split, and the new rows go after every run.
    if (row >= dataRows())
        return m_runs.size();
    const size_t at = runOf(row);
    const int head = row - runStart(at);
    // The row already starts a run.
    if (head == 0)
        return at;
    // Both halves share one source, and only first and count differ: {first 0, count 5} split with
    // a head of 2 becomes {0, 2} and {2, 3}.
    Run tail = m_runs[at];
    tail.first += head;
    tail.count -= head;
    m_runs[at].count = head;
    m_runs.insert(m_runs.begin() + static_cast<std::ptrdiff_t>(at) + 1, std::move(tail));
    // The ends have to be recounted before runOf or runStart is used again.
    countRuns();
    return at + 1;
}

void GridModel::countRuns()
{
    // m_runEnds[i] becomes the number of rows in runs 0 through i.
    m_runEnds.resize(m_runs.size());
    int end = 0;
    for (size_t i = 0; i < m_runs.size(); ++i)
        m_runEnds[i] = end += m_runs[i].count;
}

void GridModel::insertDataRows(int row, std::shared_ptr<const GridRows> rows)
{
    const int count = rows ? rows->rowCount() : 0;
    if (count <= 0)
        return;
    // A row before 0 inserts at the front, and a row past the end inserts at the end.
    row = std::clamp(row, 0, dataRows());
    const size_t at = splitAt(row); // the cells stay where they are: nothing to tell the view
    beginInsertRows({}, row, row + count - 1);
    // The new run starts at the source's first row and takes all of its rows.
    m_runs.insert(m_runs.begin() + static_cast<std::ptrdiff_t>(at), Run{std::move(rows), 0, count});
    countRuns();
    endInsertRows();
}

void GridModel::insertRowTexts(int row, const QStringList& rowTexts)
{
    if (!rowTexts.isEmpty())
        insertDataRows(row, std::make_shared<TextRows>(rowTexts));
}

void GridModel::removeDataRow(int row)
{
    if (row < 0 || row >= dataRows())
        return;
    // The row is made the head of its run, so removing it only moves that run's first on by one.
    const size_t at = splitAt(row);
    beginRemoveRows({}, row, row);
    Run& run = m_runs[at];
    ++run.first;
    if (--run.count == 0)
        m_runs.erase(m_runs.begin() + static_cast<std::ptrdiff_t>(at));
    countRuns();
    endRemoveRows();
}

void GridModel::clearDataRows()
{
    if (m_runs.empty())
        return;
    // Only the data rows are reported as removed; the trailing blank row stays.
    beginRemoveRows({}, 0, dataRows() - 1);
    m_runs.clear();
    m_runEnds.clear();
    endRemoveRows();
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : dataRows() + 1; // the trailing blank row
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_headers.size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    // Only display and accessible text are answered, and every other role gets an empty value.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return {};
    // The blanks that pad a stored field show as nothing: the view neither lays them out nor
    // reads them aloud.
    return withoutTrailingBlanks(cell(index.row(), index.column()));
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= m_headers.size())
        return {};
    return m_headers[section];
}

PhoneGrid::PhoneGrid(QWidget* parent)
    : QTableView(parent)
{
    // The header is set before the model, so that GridHeader::setModel receives the model and
    // connects the signals that drop its hint.
    setHorizontalHeader(new GridHeader(this));
    setModel(&m_model);
    setItemDelegate(new CellPainter(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false); // TAB leaves the grid for the next control
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone); // a narrow column cuts its texts, whose padding would show as "..."
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Both scroll bars draw with the one LeanPaintStyle shared by the window.
    LeanPaintStyle::use(*verticalScrollBar());
    LeanPaintStyle::use(*horizontalScrollBar());
    // No fixed column; rows keep one height, so that long lists need no measuring.
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Every row has the height of the font's line plus 6 pixels, so no cell is measured to place
    // the rows.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setStretchLastSection(true);
    // Watches presses on the heading so that a resize can be told apart as the user's drag.
    horizontalHeader()->viewport()->installEventFilter(this);
    // A resize marks its column as dragged only while the heading is pressed and sizeColumns is
    // not running, and sizeColumns then keeps that column's width.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column) {
        if (m_headerPressed && !m_fitting && column >= 0 && column < static_cast<int>(m_dragged.size()))
            m_dragged[static_cast<size_t>(column)] = true;
    });
    // Adding or removing rows can change how many digits the row numbers have, as when 99 rows
    // become 100.
    connect(&m_model, &QAbstractItemModel::rowsInserted, this, &PhoneGrid::followLargestIndex);
    connect(&m_model, &QAbstractItemModel::rowsRemoved, this, &PhoneGrid::followLargestIndex);
    connect(this, &QAbstractItemView::clicked, this, &PhoneGrid::cellClicked);
}

void PhoneGrid::setColumns(const std::vector<GridColumn>& columns)
{
    QStringList headers;
    for (const GridColumn& column : columns)
        headers.append(column.header);
    m_model.setHeaders(headers);
    // The remembered choice no longer applies once the model is reset.
    m_selectedRow = 0;
    m_columns = columns;
    // A new set of columns forgets every drag and the measured heading widths.
    m_dragged.assign(columns.size(), false);
    m_headingWidths.clear();
    sizeColumns();
}

void PhoneGrid::sizeColumns()
{
    // While this runs, the sectionResized signals from setColumnWidth are not taken as drags; the
    // earlier value comes back on return.
    const QScopedValueRollback fitting(m_fitting, true);
    measureHeadings();
    m_sizedIndexDigits = indexDigits();
    for (int column = 0; column < columns(); ++column) {
        if (!m_dragged[static_cast<size_t>(column)])
            setColumnWidth(column, neededWidth(column));
    }
    // A layout that placed the grid by its size hint places it again only when the hint moved.
    const QSize hint = sizeHint();
    if (hint != m_reportedHint) {
        m_reportedHint = hint;
        updateGeometry();
    }
}

void PhoneGrid::followLargestIndex()
{
    // Only the number of digits of the largest index can change what a column needs.
    if (indexDigits() != m_sizedIndexDigits)
        sizeColumns();
}

int PhoneGrid::indexDigits() const
{
    // The digit count of the data row count, at least 1: 0 or 7 rows give 1, and 120 rows give 3.
    return static_cast<int>(QString::number(std::max(1, gridRows())).size());
}

void PhoneGrid::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    // A new font or style changes character widths and margins, so the columns not dragged are
    // sized again.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        sizeColumns();
}

QSize PhoneGrid::sizeHint() const
{
    QSize hint = QTableView::sizeHint();
    int columnsWidth = 0;
    for (int column = 0; column < columns(); ++column)
        columnsWidth += columnWidth(column);
    // The columns' widths plus a vertical scroll bar and the frame on both sides.
    const int width = columnsWidth + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
    // The width is kept between the table view's own hint and WidestHint.
    hint.setWidth(std::clamp(width, hint.width(), WidestHint));
    return hint;
}

void PhoneGrid::measureHeadings()
{
    const QHeaderView& header = *horizontalHeader();
    // Headings are measured again only when the column count, the header font or the header style
    // changed.
    if (m_headingWidths.size() == size_t(columns()) && m_headingFont == header.font()
        && m_headingStyle == header.style())
        return;
    m_headingWidths.clear();
    for (int column = 0; column < columns(); ++column)
        m_headingWidths.push_back(header.sectionSizeHint(column));
    m_headingFont = header.font();
    m_headingStyle = header.style();
}

int PhoneGrid::neededWidth(int column) const
{
    const GridColumn& content = m_columns[static_cast<size_t>(column)];
    // At 96 dpi this is 96 / 1440, so 1440 twips come to 96 pixels.
    const double pixelsPerTwip = logicalDpiX() / TwipsPerInch;
    // A column is at least its twips width and at least its heading's width.
    int width = std::max(qRound(content.widthTwips * pixelsPerTwip), m_headingWidths[static_cast<size_t>(column)]);
    const QFontMetrics metrics = fontMetrics();
    const int digit = metrics.horizontalAdvance(u'0');
    // Row numbers need one '0' width for each digit of the largest index, number columns one '0'
    // width per character, and other columns the average character width per character.
    const int text = content.holds == GridColumn::Holds::RowNumbers ? indexDigits() * digit
        : content.holds == GridColumn::Holds::Numbers               ? content.characters * digit
                                                                    : content.characters * metrics.averageCharWidth();
    if (text > 0) {
        // The focus frame margin plus one pixel on each side, plus CellSlack: a margin of 1 gives
        // 2 * (1 + 1) + 4 = 8, so 5 digits 7 pixels wide need 43.
        const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + CellSlack;
        width = std::max(width, text + margins);
    }
    return width;
}

bool PhoneGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == horizontalHeader()->viewport()) {
        if (event->type() == QEvent::MouseButtonPress)
            m_headerPressed = true;
        else if (event->type() == QEvent::MouseButtonRelease)
            m_headerPressed = false;
    }
    return QTableView::eventFilter(watched, event);
}

int PhoneGrid::columns() const
{
    return m_model.columnCount();
}

void PhoneGrid::appendRow(const QString& rowText)
{
    appendRows(QStringList{rowText});
}

void PhoneGrid::appendRows(const QStringList& rowTexts)
{
    // The rows go after every data row and before the trailing blank row.
    m_model.insertRowTexts(gridRows(), rowTexts);
}

void PhoneGrid::appendRows(std::shared_ptr<const GridRows> rows)
{
    m_model.insertDataRows(gridRows(), std::move(rows));
}

void PhoneGrid::insertRow(int row, const QString& rowText)
{
    // Grid rows count from 1, with row 0 the heading row, so insertRow(1, text) puts the text
    // first.
    m_model.insertRowTexts(row - 1, QStringList{rowText});
}

void PhoneGrid::removeRow(int row)
{
    // Only data rows 1 through gridRows() can be removed; the heading row and the blank row
    // cannot.
    if (row < 1 || row > gridRows())
        return;
    m_model.removeDataRow(row - 1);
    // The remembered choice follows the rows: it is cleared if its own row went, and moves up by
    // one if it was below it.
    if (m_selectedRow == row)
        m_selectedRow = 0;
    else if (m_selectedRow > row)
        --m_selectedRow;
}

void PhoneGrid::clearRows()
{
    m_model.clearDataRows();
    m_selectedRow = 0;
}

QString PhoneGrid::cellText(int row, int column) const
{
    // Row 0 reads the headings.
    if (row == 0)
        return column >= 0 && column < m_model.headers().size() ? m_model.headers()[column] : QString();
    return m_model.cell(row - 1, column);
}

QStringList PhoneGrid::rowCells(int row) const
{
    QStringList cells;
    for (int column = 0; column < columns(); ++column)
        cells.append(cellText(row, column));
    return cells;
}

int PhoneGrid::currentRow() const
{
    const QModelIndex current = currentIndex();
    // 0 means there is no current cell, and the blank row gives gridRows() + 1.
    return current.isValid() ? current.row() + 1 : 0;
}

int PhoneGrid::currentColumn() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.column() : 0;
}

QString PhoneGrid::currentCellText() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? cellText(current.row() + 1, current.column()) : QString();
}

void PhoneGrid::setCurrentCell(int row, int column)
{
    const QModelIndex index = modelIndex(row, column);
    if (!index.isValid())
        return;
    // NoUpdate moves the current cell without touching the selection; m_reportedCurrent is set as
    // well, so this move is never reported as the user's.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    m_reportedCurrent = index;
    scrollTo(index);
}

void PhoneGrid::setCurrentRow(int row)
{
    setCurrentCell(row, currentColumn());
}

void PhoneGrid::selectCells(int row, int firstColumn, int lastColumn)
{
    const QModelIndex first = modelIndex(row, firstColumn);
    const QModelIndex last = modelIndex(row, lastColumn);
    if (!first.isValid() || !last.isValid())
        return;
    selectionModel()->select(QItemSelection(first, last), QItemSelectionModel::ClearAndSelect);
}

int PhoneGrid::selectionStartRow() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    // With nothing selected, the current row stands in.
    if (selected.isEmpty())
        return currentRow();
    const auto top = std::min_element(selected.cbegin(), selected.cend(),
                                      [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    return top->row() + 1;
}

int PhoneGrid::selectionEndRow() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return currentRow();
    const auto bottom = std::max_element(selected.cbegin(), selected.cend(),
                                         [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    return bottom->row() + 1;
}

int PhoneGrid::takeChoice(Report report)
{
    int row = selectionStartRow();
    // For Adjusting, when isBlankRow holds for the current row and gridRows() is above 1, the
    // choice moves up one row.
    if (report == Report::Adjusting && isBlankRow(currentRow()) && gridRows() > 1)
        row -= 1;
    // The chosen row is selected from its first column to its last, replacing any earlier
    // selection.
    selectCells(row, 0, columns() - 1);
    m_selectedRow = row;
    return row;
}

void PhoneGrid::mousePressEvent(QMouseEvent* event)
{
    QTableView::mousePressEvent(event);
    // The comparison comes after the base class has moved the current cell.
    reportIfCurrentMoved();
}

void PhoneGrid::mouseReleaseEvent(QMouseEvent* event)
{
    reportIfCurrentMoved(); // a drag that ended on another cell
    QTableView::mouseReleaseEvent(event);
}

void PhoneGrid::keyPressEvent(QKeyEvent* event)
{
    QTableView::keyPressEvent(event);
    reportIfCurrentMoved();
}

void PhoneGrid::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    // Another application, a menu or a popup taking the focus for a while is no leaving of the
    // grid: the focus comes back to it.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        emit focusLost();
}

QModelIndex PhoneGrid::modelIndex(int row, int column) const
{
    // Row 0 and lower rows map to an invalid index, so setCurrentCell and selectCells ignore them.
    return m_model.index(row - 1, column);
}

void PhoneGrid::reportIfCurrentMoved()
{
    const QModelIndex current = currentIndex();
    // Only a change since the last report counts; a move to no cell is recorded but emits nothing.
    if (current == m_reportedCurrent)
        return;
    m_reportedCurrent = current;
    if (current.isValid())
        emit currentCellMoved();
}

} // namespace ves
