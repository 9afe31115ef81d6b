#include "memos/MemoWindow.h"
#include "platform/TranslatedText.h"

#include "memos/MemoWindowTexts.h"
#include "shell/lists/FailureReports.h"
#include "shell/lists/FileCounts.h"
#include "shell/widgets/UserSelector.h"

#include <algorithm>
#include <cstring>
#include <utility>

// The memo window's two files: opening them, making them ready again after another window closed
// them, and reading memos and single fields of every memo.

namespace ves {

using namespace memowindow;

void MemoWindow::openBook()
{
    m_userCount = openAndCount(m_book, m_prompts, UsersNotRead);
}

void MemoWindow::openMemos()
{
    m_memoCount =
        openAndCount(m_memos, m_prompts, QCoreApplication::translate("Vesmarin", "The memos could not be opened."));
    m_memos.takeReopened();
}

StoreStatus MemoWindow::memosReady()
{
    auto state = recountIfReopened(m_memos, m_memoCount);
    if (!state && state.error().kind != StoreError::Kind::ChangedElsewhere)
        return state.error();
    if (state && state.value() == RecordFile::OpenState::WasOpen)
        return {};
    if (auto rebuilt = rebuildAlarmTable(); !rebuilt)
        return rebuilt;
    if (!state)
        return state.error();
    return {};
}

void MemoWindow::readMemosAgain()
{
    auto counted = m_memos.count();
    m_memos.takeReopened();
    m_memos.takeChangedElsewhere();
    if (!counted) {
        reportStoreFailure(m_prompts, MemosNotRead, counted.error());
        return;
    }
    m_memoCount = counted.value();
    if (auto rebuilt = rebuildAlarmTable(); !rebuilt) {
        reportStoreFailure(m_prompts, QCoreApplication::translate("Vesmarin", "The memos' alarms could not be read."),
                           rebuilt.error());
        return;
    }
    if (m_mode == Mode::Viewing)
        followShownMemo();
}

StoreStatus MemoWindow::filesReady()
{
    auto book = m_book.ensureOpen();
    if (!book)
        return book.error();
    if (book.value() == RecordFile::OpenState::Reopened) {
        if (auto counted = m_book.count())
            m_userCount = counted.value();
        // While viewing, the fresh box reads "All" and lists the memos to all; otherwise the
        // box keeps the addressee of the next memo.
        const QString kept = userText();
        m_users->fill(m_book, m_userCount);
        if (m_mode != Mode::Viewing)
            m_users->setText(kept);
    }
    return memosReady();
}

StoreResult<QByteArray> MemoWindow::readStoredMemo(int recordNumber)
{
    if (auto ready = memosReady(); !ready)
        return ready.error();
    return m_memos.read(recordNumber);
}

StoreResult<MemoRecord> MemoWindow::readMemo(int recordNumber)
{
    auto stored = readStoredMemo(recordNumber);
    if (!stored)
        return stored.error();
    return decodeRecord<MemoRecord>(stored.value());
}

std::optional<QByteArray> MemoWindow::readMemoField(int offset, int width)
{
    // A list is made afresh from what is read here: a file that another program replaced needs
    // no more than the fresh count and alarms memosReady() gives.
    if (auto ready = memosReady(); !ready && ready.error().kind != StoreError::Kind::ChangedElsewhere) {
        reportFailure(MemosNotRead, ready.error());
        return std::nullopt;
    }
    auto field = m_memos.readField(offset, width);
    if (!field) {
        reportFailure(MemosNotRead, field.error());
        return std::nullopt;
    }
    QByteArray& all = field.value();
    all.truncate(std::min<qsizetype>(all.size(), qsizetype(m_memoCount) * width));
    return std::move(all);
}

std::optional<QByteArray> MemoWindow::readListedMemos()
{
    constexpr int Length = RecordTraits<MemoRecord>::Length;
    if (auto ready = memosReady(); !ready) {
        reportFailure(MemosNotRead, ready.error());
        return std::nullopt;
    }
    // The file passes by in pieces and the memos in the list are copied out as stored; any the
    // file lost since the list was made read as blank memos.
    std::vector<std::pair<int, size_t>> wanted; // record number, place in the list
    wanted.reserve(m_memoList.size());
    for (size_t place = 0; place < m_memoList.size(); ++place)
        wanted.emplace_back(m_memoList[place], place);
    std::sort(wanted.begin(), wanted.end());
    QByteArray listed(qsizetype(m_memoList.size()) * Length, ' ');
    auto next = wanted.begin();
    int firstOfPiece = 1;
    const StoreStatus read = m_memos.readInPieces([&](QByteArrayView piece) {
        const int inPiece = int(piece.size() / Length);
        for (; next != wanted.end() && next->first < firstOfPiece + inPiece; ++next) {
            if (next->first >= firstOfPiece && next->first <= m_memoCount)
                std::memcpy(listed.data() + qsizetype(next->second) * Length,
                            piece.data() + qsizetype(next->first - firstOfPiece) * Length, Length);
        }
        firstOfPiece += inPiece;
        return next != wanted.end();
    });
    if (!read) {
        reportFailure(MemosNotRead, read.error());
        return std::nullopt;
    }
    return listed;
}

void MemoWindow::reportFailure(const QString& what, const StoreError& error)
{
    // Book.dat is only read here: a change refused by another program is one of Memos.dat.
    reportRefusedChange(m_prompts, what, error, [this] { readMemosAgain(); });
}

} // namespace ves
