/*
 * Serves the user box from stored name bytes. Entry 0 is the "All" text and entry n is the n-th
 * fixed-width slice of the names buffer, so there is one more row than there are names. When the
 * order is alphabetical, m_entries maps each row to an entry number; otherwise a row is its entry
 * number. widestEntries estimates widths from per-byte advances, so sizing the box does not lay
 * out every decoded name.
 */
#include "shell/lists/UserNamesModel.h"

#include "shell/lists/FoldedOrder.h"
#include "store/Cp1252.h"

#include <QFontMetricsF>

#include <algorithm>
#include <array>
#include <utility>

namespace ves {

UserNamesModel::UserNamesModel(QString all, QObject* parent)
    : QAbstractListModel(parent)
    , m_all(std::move(all))
    , m_allBytes(toCp1252(m_all))
{}

void UserNamesModel::reset(QByteArray names, int width, bool alphabetical)
{
    beginResetModel();
    m_width = std::max(width, 0);
    // A width of 0 would divide by zero, so it lists no names; integer division drops a trailing
    // partial name, so 25 bytes at width 10 give 2 names.
    m_nameCount = m_width > 0 ? int(names.size() / m_width) : 0;
    m_names = std::move(names);
    m_entries.clear();
    if (alphabetical)
        m_entries = foldedOrder(m_allBytes, m_names, m_width);
    endResetModel();
}

QStringList UserNamesModel::widestEntries(const QFontMetricsF& metrics, int count) const
{
    if (count <= 0)
        return {};
    // Each byte value is decoded and measured once, and a name's width is then the sum of its
    // bytes' advances.
    std::array<qreal, 256> advances;
    for (int value = 0; value < 256; ++value) {
        const char byte = char(value);
        advances[value] = metrics.horizontalAdvance(fromCp1252(QByteArrayView(&byte, 1)).front());
    }
    // The widest so far, widest first, each different from the others.
    std::vector<std::pair<qreal, int>> widest;
    // The loop runs up to and including m_nameCount, so "All" competes with the names.
    for (int number = 0; number <= m_nameCount; ++number) {
        const QByteArrayView bytes = entry(number);
        qreal width = 0;
        for (const char byte : bytes)
            width += advances[uchar(byte)];
        // Once the list is full, an entry no wider than the narrowest kept one is skipped, and so
        // is a tie with it.
        if (int(widest.size()) == count && width <= widest.back().first)
            continue;
        if (std::any_of(widest.begin(), widest.end(), [&](const auto& kept) { return entry(kept.second) == bytes; }))
            continue;
        // Inserting before the first narrower entry keeps the list widest first, with equal widths
        // in entry order; when the list overflows, its narrowest entry is dropped.
        const auto at =
            std::find_if(widest.begin(), widest.end(), [&](const auto& kept) { return kept.first < width; });
        widest.insert(at, {width, number});
        if (int(widest.size()) > count)
            widest.pop_back();
    }
    QStringList texts;
    for (const auto& [width, number] : widest)
        texts << text(number);
    return texts;
}

int UserNamesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_nameCount + 1;
}

QVariant UserNamesModel::data(const QModelIndex& index, int role) const
{
    // Not checkIndex(): the box asks about its current entry also when it has none.
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    if (!index.isValid() || index.model() != this || index.row() > m_nameCount)
        return {};
    // When sorted, the row goes through m_entries; otherwise the row itself is the entry number.
    return text(m_entries.empty() ? index.row() : m_entries[index.row()]);
}

QByteArrayView UserNamesModel::entry(int number) const
{
    if (number == 0)
        return m_allBytes;
    // Entry n starts at (n - 1) * width: at width 20, entry 3 spans bytes 40 to 59.
    return QByteArrayView(m_names).sliced(qsizetype(number - 1) * m_width, m_width);
}

QString UserNamesModel::text(int number) const
{
    return number == 0 ? m_all : fromCp1252(entry(number));
}

} // namespace ves
