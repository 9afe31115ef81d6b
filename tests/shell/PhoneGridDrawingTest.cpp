#include "shell/PhoneGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace ves {
namespace {

// Rows enough for a slider well short of the groove.
class ManyRows : public GridRows {
public:
    int rowCount() const override { return 5000; }
    QString cell(int row, int column) const override { return QString::number(row * 10 + column); }
};

QImage drawn(QWidget& part)
{
    return part.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// Where two drawings differ: "" when they are the same.
std::string differences(const QImage& one, const QImage& other)
{
    if (one.size() != other.size())
        return "sizes differ";
    std::string found;
    int count = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            if (one.pixel(x, y) == other.pixel(x, y))
                continue;
            if (++count <= 5)
                found += "(" + std::to_string(x) + "," + std::to_string(y) + ": " + std::to_string(one.pixel(x, y))
                    + " not " + std::to_string(other.pixel(x, y)) + ") ";
        }
    }
    return count == 0 ? std::string() : std::to_string(count) + " pixels, first " + found;
}

// The grid draws its scroll bars in bands; each must come out pixel for pixel as the
// application's style draws it whole: tall and wide, the slider at either end and between,
// long and short, enabled and disabled.
TEST(PhoneGridDrawingTest, ScrollBarsLookAsTheStyleDrawsThem)
{
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QApplication::style()->name()));
    ASSERT_TRUE(plain);

    PhoneGrid grid;
    grid.setColumns({{QStringLiteral("Index")}, {QStringLiteral("Name")}, {QStringLiteral("Number")}});
    grid.resize(317, 483);  // neither side a whole number of bands
    grid.show();

    struct Case {
        int rows;
        int position;  // of the vertical slider, in tenths of the range
        bool enabled;
    };
    const Case cases[] = {{0, 0, true}, {1, 0, true}, {5000, 0, true}, {5000, 5, true}, {5000, 10, true},
                          {5000, 3, false}, {12, 10, true}};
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
            SCOPED_TRACE(testing::Message() << "rows " << c.rows << ", position " << c.position << ", enabled "
                                            << c.enabled << ", " << part->metaObject()->className() << " "
                                            << part->width() << "x" << part->height());
            ASSERT_GT(std::max(part->height(), part->width()), 150);
            const QImage banded = drawn(*part);
            QStyle* own = part->style();
            part->setStyle(plain.get());
            const QImage whole = drawn(*part);
            part->setStyle(own);
            EXPECT_EQ(differences(banded, whole), "");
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

} // namespace
} // namespace ves
