#include "shell/lists/StoredRows.h"
#include "shell/lists/Visibility.h"

#include "store/Cp1252.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace ves {
namespace {

// The stored test decides exactly as the decoded owner does, whichever way the field is padded
// and whether or not the name fits the field.
TEST(StoredVisibilityTest, DecidesAsTheDecodedOwnerForEveryFormOfTheField)
{
    constexpr int Width = 8;
    const char* const owners[] = {
        "All     ", "  All   ", "All    x", "all     ", "Mary    ",    " Mary   ",    "Mary Ann",
        "MaryAnne", "Mar     ", "        ", "x   Mary", "Caf\xe9    ", "\x80 5     ", "Mary\t   ",
    };
    const QString users[] = {
        QStringLiteral("All"),    QStringLiteral(" All "),     QStringLiteral("Mary"),        QStringLiteral(" Mary  "),
        QStringLiteral("mary"),   QStringLiteral("Mary Ann"),  QStringLiteral("MaryAnnette"), QString(),
        QStringLiteral("   "),    QStringLiteral("Caf\u00e9"), QStringLiteral("\u20ac 5"),    QStringLiteral("\u0100"),
        QStringLiteral("Mary\t"),
    };
    for (const QString& user : users) {
        const StoredVisibility fixed(user, Width);
        const StoredVisibility anyWidth(user);
        const StoredName name(user, Width);
        for (const char* owner : owners) {
            const QByteArrayView field(owner, Width);
            const QString decoded = fromCp1252(field);
            SCOPED_TRACE(("user \"" + user + "\", owner \"" + decoded + "\"").toStdString());
            EXPECT_EQ(fixed(field), isVisibleTo(decoded, user));
            EXPECT_EQ(anyWidth(field), isVisibleTo(decoded, user));
            EXPECT_EQ(name.matches(field), trimBlanks(decoded) == trimBlanks(user));
        }
    }
}

// Records of 10 bytes: a name at 0..3, an owner at 6..9; the bytes between are never shown.
constexpr int Length = 10;
std::vector<StoredRows::Column> columns()
{
    return {StoredRows::Column::position(), StoredRows::Column::field({6, 4}), StoredRows::Column::field({0, 4}),
            StoredRows::Column::field({2, 2}, [](const QString& text) { return text + u'!'; })};
}
const auto ownedByBo = [](QByteArrayView record) { return record.sliced(6, 4) == QByteArrayView("Bo  "); };

QStringList cellsOf(const GridRows& rows, int row)
{
    return {rows.cell(row, 0), rows.cell(row, 1), rows.cell(row, 2), rows.cell(row, 3)};
}

TEST(StoredRowsTest, ListsAcrossPiecesAndKeepsRowsAGridStillHolds)
{
    auto rows = std::make_shared<StoredRows>(Length, columns());
    // Two pieces, each of whole records, and a partial record at the end.
    rows->list("Ann1--Bo  Ben2--Al  ", ownedByBo);
    rows->list("Cy\xe9"
               "3--Bo  Dee",
               ownedByBo);
    ASSERT_EQ(rows->rowCount(), 2);
    EXPECT_EQ(cellsOf(*rows, 0), (QStringList{"1", "Bo  ", "Ann1", "n1!"}));
    EXPECT_EQ(cellsOf(*rows, 1), (QStringList{"2", "Bo  ", QStringLiteral("Cy\u00e93"), QStringLiteral("\u00e93!")}));
    EXPECT_EQ(rows->cell(2, 0), QString());
    EXPECT_EQ(rows->cell(0, 4), QString());

    // A grid still shows the rows: the next listing leaves them as they are.
    std::shared_ptr<const GridRows> shown = rows;
    auto next = StoredRows::reusing(std::move(rows), Length, columns());
    next->list("Eve5--Bo  ", ownedByBo);
    EXPECT_EQ(cellsOf(*shown, 0), (QStringList{"1", "Bo  ", "Ann1", "n1!"}));
    EXPECT_EQ(shown->rowCount(), 2);

    // Nobody else holds them: the listing after that takes their buffer and starts empty.
    shown.reset();
    auto last = StoredRows::reusing(std::move(next), Length, columns());
    EXPECT_EQ(last->rowCount(), 0);
    last->list("Fay6--Al  Gus7--Bo  ", ownedByBo);
    ASSERT_EQ(last->rowCount(), 1);
    EXPECT_EQ(cellsOf(*last, 0), (QStringList{"1", "Bo  ", "Gus7", "s7!"}));

    last->clear();
    EXPECT_EQ(last->rowCount(), 0);
}

} // namespace
} // namespace ves
