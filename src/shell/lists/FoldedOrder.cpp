#include "shell/lists/FoldedOrder.h"

#include "store/Cp1252.h"

#include <QChar>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>

namespace ves {

namespace {

using Ranks = std::array<uchar, 256>;

// Each byte's place among the case-folded values of all 256 bytes: bytes that fold alike share a
// place, and the places keep the order of the folded values. Comparing places is comparing the
// folded characters, and a place fits in a byte.
const Ranks& foldedRanks()
{
    static const Ranks ranks = [] {
        std::array<char16_t, 256> folded;
        for (int value = 0; value < 256; ++value) {
            const char byte = char(value);
            folded[value] = fromCp1252(QByteArrayView(&byte, 1)).front().toCaseFolded().unicode();
        }
        std::array<char16_t, 256> distinct = folded;
        std::sort(distinct.begin(), distinct.end());
        const auto end = std::unique(distinct.begin(), distinct.end());
        Ranks places;
        for (int value = 0; value < 256; ++value)
            places[value] = uchar(std::lower_bound(distinct.begin(), end, folded[value]) - distinct.begin());
        return places;
    }();
    return ranks;
}

// Sorts name numbers by their bytes, most significant byte first: each pass deals the names of
// one range into the places of the byte at one depth, then every place with more than one name
// goes on at the next depth. Dealing keeps the order within a place, so equal names keep theirs.
// A list of users is mostly a few names many times over, with long beginnings in common: a
// range goes straight to the first depth where its names differ, and is done when they never do.
class NameSorter {
public:
    NameSorter(QByteArrayView names, int width)
        : m_names(reinterpret_cast<const uchar*>(names.data()))
        , m_width(width)
        , m_ranks(foldedRanks())
    {}

    void sort(std::vector<int>& rows)
    {
        m_dealt.resize(rows.size());
        m_places.resize(rows.size());
        sortRange(rows.data(), qsizetype(rows.size()), 0);
    }

private:
    // Ranges this small are sorted in place by comparing; dealing them costs more.
    static constexpr qsizetype SmallRange = 16;
    // How many names ahead a walk over a range asks the processor to fetch.
    static constexpr qsizetype Ahead = 8;

    const uchar* name(int row) const { return m_names + qsizetype(row) * m_width; }

    bool less(int a, int b, int depth) const
    {
        const uchar* x = name(a);
        const uchar* y = name(b);
        for (int at = depth; at < m_width; ++at) {
            if (m_ranks[x[at]] != m_ranks[y[at]])
                return m_ranks[x[at]] < m_ranks[y[at]];
        }
        return false;
    }

    static quint64 word(const uchar* bytes) { return qFromLittleEndian<quint64>(bytes); }

    // Whether two names have the same bytes before `end`, a word at a time.
    bool samePrefix(const uchar* a, const uchar* b, int end) const
    {
        if (m_width < 8)
            return std::memcmp(a, b, end) == 0;
        if (end <= 8) {
            const quint64 difference = word(a) ^ word(b);
            return end == 8 ? difference == 0 : (difference & ((quint64(1) << (8 * end)) - 1)) == 0;
        }
        int at = 0;
        for (; at + 8 < end; at += 8) {
            if (word(a + at) != word(b + at))
                return false;
        }
        return word(a + end - 8) == word(b + end - 8);
    }

    // The first depth from `depth` on at which the names of the range do not all fold alike;
    // the width when they never differ. Names of a range fold alike before `depth`, and almost
    // always have the same bytes there too: one comparison of whole words settles most names.
    int firstDifference(const int* rows, qsizetype count, int depth) const
    {
        const uchar* first = name(rows[0]);
        int end = m_width;
        for (qsizetype i = 1; i < count && end > depth; ++i) {
            if (i + Ahead < count)
                __builtin_prefetch(name(rows[i + Ahead]));
            const uchar* other = name(rows[i]);
            if (samePrefix(other, first, end))
                continue;
            int at = depth;
            while (at < end && m_ranks[other[at]] == m_ranks[first[at]])
                ++at;
            end = at;
        }
        return end;
    }

    void sortRange(int* rows, qsizetype count, int depth)
    {
        if (count < 2)
            return;
        depth = firstDifference(rows, count, depth);
        if (depth >= m_width)
            return;
        if (count <= SmallRange) {
            // Insertion: a name moves only past names greater than itself.
            for (qsizetype i = 1; i < count; ++i) {
                const int row = rows[i];
                qsizetype at = i;
                for (; at > 0 && less(row, rows[at - 1], depth); --at)
                    rows[at] = rows[at - 1];
                rows[at] = row;
            }
            return;
        }
        // Names use few of the 256 places (letters lie close together): the walks over the
        // places below cover only those from the lowest to the highest seen.
        std::array<qsizetype, 256> counts{};
        int lowest = 255;
        int highest = 0;
        for (qsizetype i = 0; i < count; ++i) {
            if (i + Ahead < count)
                __builtin_prefetch(name(rows[i + Ahead]) + depth); // the names lie in no order
            const uchar place = m_ranks[name(rows[i])[depth]];
            m_places[i] = place;
            ++counts[place];
            lowest = std::min<int>(lowest, place);
            highest = std::max<int>(highest, place);
        }
        std::array<qsizetype, 256> next;
        qsizetype start = 0;
        for (int place = lowest; place <= highest; ++place) {
            next[place] = start;
            start += counts[place];
        }
        for (qsizetype i = 0; i < count; ++i)
            m_dealt[next[m_places[i]]++] = rows[i];
        std::copy_n(m_dealt.begin(), count, rows);

        qsizetype begin = 0;
        for (int place = lowest; place <= highest; ++place) {
            if (counts[place] > 1)
                sortRange(rows + begin, counts[place], depth + 1);
            begin += counts[place];
        }
    }

    const uchar* m_names;
    int m_width;
    const Ranks& m_ranks;
    std::vector<int> m_dealt;
    std::vector<uchar> m_places; // each name's place at the depth being dealt
};

} // namespace

int foldedCompare(QByteArrayView a, QByteArrayView b)
{
    const Ranks& ranks = foldedRanks();
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype at = 0; at < common; ++at) {
        const int difference = int(ranks[uchar(a[at])]) - int(ranks[uchar(b[at])]);
        if (difference != 0)
            return difference;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

std::vector<int> foldedOrder(QByteArrayView head, QByteArrayView names, int width)
{
    const qsizetype count = width > 0 ? names.size() / width : 0;
    std::vector<int> rows(count);
    std::iota(rows.begin(), rows.end(), 0);
    NameSorter(names, width).sort(rows);

    // The head came first, so it goes before the names equal to it: after those less than it.
    const auto headAt = std::partition_point(rows.begin(), rows.end(), [&](int row) {
        return foldedCompare(names.sliced(qsizetype(row) * width, width), head) < 0;
    });
    const auto entryOf = [](int row) { return row + 1; };
    std::vector<int> entries(count + 1);
    auto next = std::transform(rows.begin(), headAt, entries.begin(), entryOf);
    *next++ = 0;
    std::transform(headAt, rows.end(), next, entryOf);
    return entries;
}

} // namespace ves
