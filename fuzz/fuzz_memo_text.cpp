// The memo text broken into print lines, on arbitrary texts: no line is longer than a piece and
// its hyphen, the last is shorter than a piece, and what the breaking drops is line breaks only.
#include "FuzzText.h"

#include "memos/MemoPrintout.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = ves::fuzz::textOf(data, size);
    const QStringList lines = ves::memoTextLines(text);
    if (lines.isEmpty() || lines.last().size() >= ves::MemoLineWidth)
        std::abort();
    qsizetype kept = 0;
    for (const QString& line : lines) {
        if (line.size() > ves::MemoLineWidth + 1)
            std::abort();
        const bool cut = line.size() == ves::MemoLineWidth + 1;
        if (cut && !line.endsWith(u'-'))
            std::abort();
        kept += cut ? ves::MemoLineWidth : line.size();
    }
    // Every line but the last may have dropped one line break (two characters) after it.
    const qsizetype dropped = text.size() - kept;
    if (dropped < 0 || dropped % 2 != 0 || dropped / 2 > lines.size() - 1)
        std::abort();
    return 0;
}
