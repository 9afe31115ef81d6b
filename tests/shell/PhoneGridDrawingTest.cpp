#include "Drawings.h"
#include "shell/widgets/PhoneGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyledItemDelegate>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace ves {
namespace {

// Rows enough for a slider well short of the groove.
class ManyRows : public GridRows {
public:
    int rowCount() const override { return 5000; }
    QString cell(int row, int column) const override { return QString::number(row * 10 + column); }
};

using test::differences;
using test::differencesFromStyle;
using test::drawn;

// The grid draws its scroll bars in bands; each must come out pixel for pixel as the
// application's style draws it whole: tall and wide, the slider at either end and between,
// long and short, enabled and disabled.
TEST(PhoneGridDrawingTest, ScrollBarsLookAsTheStyleDrawsThem)
{
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QApplication::style()->name()));
    ASSERT_TRUE(plain);

    PhoneGrid grid;
    grid.setColumns({{QStringLiteral("Index")}, {QStringLiteral("Name")}, {QStringLiteral("Number")}});
    grid.resize(317, 483); // neither side a whole number of bands
    grid.show();

    struct Case {
        int rows;
        int position; // of the vertical slider, in tenths of the range
        bool enabled;
    };
    const Case cases[] = {{0, 0, true},     {1, 0, true},     {5000, 0, true}, {5000, 5, true},
                          {5000, 10, true}, {5000, 3, false}, {12, 10, true}};
    for (const Case& c : cases) {
        grid.clearRows();
        if (c.rows == 5000)
            grid.appendRows(std::make_shared<ManyRows>());
        else
            for (int row = 0; row < c.rows; ++row)
                grid.appendRow(QStringLiteral("%1\tname %1 with a long text to scroll across\t555").arg(row));
        grid.setEnabled(c.enabled);
        QApplication::processEvents();
        QScrollBar& vertical = *grid.verticalScrollBar();
        vertical.setValue(vertical.minimum() + (vertical.maximum() - vertical.minimum()) * c.position / 10);
        QScrollBar& horizontal = *grid.horizontalScrollBar();
        horizontal.setValue(horizontal.maximum() / 2);

        for (QScrollBar* part : {&vertical, &horizontal}) {
            SCOPED_TRACE(testing::Message()
                         << "rows " << c.rows << ", position " << c.position << ", enabled " << c.enabled << ", "
                         << part->metaObject()->className() << " " << part->width() << "x" << part->height());
            ASSERT_GT(std::max(part->height(), part->width()), 150);
            EXPECT_EQ(differencesFromStyle(*part, *plain), "");
        }
    }
}

// A column with short cells is as wide as its heading needs in the header's font of the moment:
// a fill after the font changed measures the heading again.
TEST(PhoneGridDrawingTest, ColumnsFollowTheHeadingsFont)
{
    PhoneGrid grid;
    grid.setColumns({{QStringLiteral("Index")}, {QStringLiteral("A rather long heading")}, {QStringLiteral("Last")}});
    grid.resize(900, 300);
    grid.appendRow(QStringLiteral("1\tx\ty"));
    const int before = grid.columnWidth(1);
    EXPECT_GE(before, grid.horizontalHeader()->sectionSizeHint(1));

    QFont larger = grid.font();
    larger.setPointSizeF(larger.pointSizeF() * 2.5);
    grid.setFont(larger);
    grid.clearRows();
    grid.appendRow(QStringLiteral("1\tx\ty"));
    EXPECT_GT(grid.horizontalHeader()->sectionSizeHint(1), before);
    EXPECT_GE(grid.columnWidth(1), grid.horizontalHeader()->sectionSizeHint(1));
}

// A style that draws something under every cell, plain ones included.
class UnderlinedCells : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element == PE_PanelItemViewItem)
            painter->fillRect(option->rect.adjusted(2, option->rect.height() - 2, -2, 0), Qt::darkGreen);
    }
};

// A cell the style paints nothing for is not handed to the style at all: whatever the style,
// alternate rows or not, selected, current or plain, empty cells must look exactly as a stock
// delegate draws them.
TEST(PhoneGridDrawingTest, CellsLookAsTheStyleDrawsThem)
{
    std::vector<std::unique_ptr<QStyle>> styles;
    for (const QString& styleName : QStyleFactory::keys())
        styles.emplace_back(QStyleFactory::create(styleName));
    styles.push_back(std::make_unique<UnderlinedCells>(QStyleFactory::create(QStringLiteral("Fusion"))));
    for (const std::unique_ptr<QStyle>& style : styles) {
        ASSERT_TRUE(style);
        for (const bool alternate : {false, true}) {
            SCOPED_TRACE(testing::Message() << style->metaObject()->className() << " " << style->name().toStdString()
                                            << (alternate ? ", alternate rows" : ""));
            PhoneGrid grid;
            grid.setStyle(style.get());
            grid.setAlternatingRowColors(alternate);
            grid.setColumns({{QStringLiteral("Index")}, {QStringLiteral("Name")}, {QStringLiteral("Number")}});
            grid.appendRows(QStringList(8, QStringLiteral("\t\t")));
            grid.resize(300, 260);
            grid.show();
            grid.setCurrentCell(3, 1);
            grid.selectCells(5, 0, 2);
            QApplication::processEvents();

            const QImage ours = drawn(*grid.viewport());
            QAbstractItemDelegate* painter = grid.itemDelegate();
            QStyledItemDelegate stock;
            grid.setItemDelegate(&stock);
            const QImage theirs = drawn(*grid.viewport());
            grid.setItemDelegate(painter);
            EXPECT_EQ(differences(ours, theirs), "");
        }
    }
}

} // namespace
} // namespace ves
