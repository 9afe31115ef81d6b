#pragma once

#include <QByteArrayView>

#include <vector>

namespace ves {

// Alphabetical order of stored Windows-1252 texts without regard to capitals, worked out on the
// bytes themselves: the same order as QString::compare(a, b, Qt::CaseInsensitive) gives the
// decoded texts (the first character whose case-folded value differs decides; a text that is
// the beginning of the other comes first), without decoding a single one.

// Negative, zero or positive as `a` sorts before, with or after `b`.
int foldedCompare(QByteArrayView a, QByteArrayView b);

// The entries `head`, then the names (`width` bytes each, back to back; a partial one at the end
// is left out), in alphabetical order: each element is an entry's number, 0 for `head` and n for
// the n-th name. Equal entries keep the order they came in.
std::vector<int> foldedOrder(QByteArrayView head, QByteArrayView names, int width);

} // namespace ves
