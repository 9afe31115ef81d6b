// The yardsticks (one raw read of a file, a plain copy of it) and the record store's own
// operations on files at the record limit.
#include "BenchData.h"
#include "BenchRegistry.h"

#include "store/RecordFile.h"
#include "store/Records.h"

#include <QFile>

#include <memory>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ves::bench {

namespace {

const char* const DataFiles[] = {"Book.dat", "Phone.dat", "Memos.dat", "Log.dat"};

int recordLengthOf(const std::string& file)
{
    if (file == "Book.dat")
        return RecordTraits<UserRecord>::Length;
    if (file == "Phone.dat")
        return RecordTraits<PhoneRecord>::Length;
    if (file == "Memos.dat")
        return RecordTraits<MemoRecord>::Length;
    return RecordTraits<LogRecord>::Length;
}

QString tempFileOf(const std::string& file)
{
    if (file == "Book.dat")
        return QString::fromLatin1(RecordTraits<UserRecord>::TempFile);
    if (file == "Phone.dat")
        return QString::fromLatin1(RecordTraits<PhoneRecord>::TempFile);
    if (file == "Memos.dat")
        return QString::fromLatin1(RecordTraits<MemoRecord>::TempFile);
    return QString::fromLatin1(RecordTraits<LogRecord>::TempFile);
}

// One open, one read of the whole file into a new buffer, one close: the least any list build
// has to do. (A fresh buffer, as every list build takes one; on this kind of machine its first
// touch of the pages is a fair part of the time for the 35 MB of Memos.dat.)
void rawRead(benchmark::State& state, const std::string& file)
{
    qint64 size = 0;
    for (auto _ : state) {
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat info;
        ::fstat(fd, &info);
        size = info.st_size;
        std::unique_ptr<char[]> buffer(new char[size]);
        if (::read(fd, buffer.get(), size) != size)
            state.SkipWithError("short read");
        ::close(fd);
        benchmark::DoNotOptimize(buffer.get());
    }
    state.SetBytesProcessed(state.iterations() * size);
}

// What cp does: read the file and write a new one through a buffer of 128 KiB (the size cp
// takes for files on this kind of disk), no sync; with `sync`, an fsync of the copy at the end.
void plainCopy(benchmark::State& state, const std::string& file, bool sync)
{
    constexpr size_t Buffer = 128 * 1024;
    const std::string copy = file + ".copy";
    for (auto _ : state) {
        state.PauseTiming();
        ::unlink(copy.c_str()); // a new file each time, as cp to a new name makes
        state.ResumeTiming();
        std::unique_ptr<char[]> buffer(new char[Buffer]);
        const int in = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        const int out = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        for (ssize_t got; (got = ::read(in, buffer.get(), Buffer)) > 0;) {
            if (::write(out, buffer.get(), size_t(got)) != got)
                state.SkipWithError("short write");
        }
        ::close(in);
        if (sync)
            ::fsync(out);
        ::close(out);
    }
    ::unlink(copy.c_str());
}

// The cp command itself, for a check that the copy above costs what cp costs (cp also pays
// for starting a process).
void copyByCommand(benchmark::State& state, const std::string& file)
{
    const std::string copy = file + ".copy";
    for (auto _ : state) {
        state.PauseTiming();
        ::unlink(copy.c_str());
        state.ResumeTiming();
        const char* const argv[] = {"cp", file.c_str(), copy.c_str(), nullptr};
        pid_t child = 0;
        int status = 0;
        if (::posix_spawnp(&child, "cp", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0
            || ::waitpid(child, &status, 0) != child || status != 0)
            state.SkipWithError("cp failed");
    }
    ::unlink(copy.c_str());
}

template <class R>
void decodeAll(benchmark::State& state)
{
    RecordFile file(QString::fromLatin1(RecordTraits<R>::DataFile), RecordTraits<R>::Length);
    file.open();
    for (auto _ : state) {
        auto records = file.readAll<R>();
        if (!records || records.value().size() != std::size_t(BenchData::Records))
            state.SkipWithError("the records could not be read");
        benchmark::DoNotOptimize(records);
    }
}

// Delete by rewrite of the record in the middle of the file.
void deleteByRewrite(benchmark::State& state, const std::string& name)
{
    const QString fileName = QString::fromStdString(name);
    RecordFile file(fileName, recordLengthOf(name));
    file.open();
    const QString temp = tempFileOf(name);
    for (auto _ : state) {
        auto remaining =
            replaceByRewrite(file, temp, [](int n, QByteArrayView) { return n != BenchData::Records / 2; });
        state.PauseTiming();
        if (!remaining || remaining.value() != BenchData::Records - 1)
            state.SkipWithError("the delete failed");
        BenchData::restore(fileName);
        state.ResumeTiming();
    }
}

// The write-back of a sort: the records in another order put in place of the file, as the sort
// commands do after ordering them (the ordering itself is in SortBench).
void sortWriteBack(benchmark::State& state, const std::string& name)
{
    const QString fileName = QString::fromStdString(name);
    const int length = recordLengthOf(name);
    const QByteArray& records = BenchData::pristine(fileName);
    QByteArray reversed;
    reversed.reserve(records.size());
    for (qsizetype at = records.size() - length; at >= 0; at -= length)
        reversed.append(records.constData() + at, length);
    RecordFile file(fileName, length);
    file.open();
    bool flipped = false;
    for (auto _ : state) {
        if (!file.count() || !replaceContents(file, tempFileOf(name), flipped ? records : reversed))
            state.SkipWithError("the sort's write-back failed");
        flipped = !flipped;
    }
    BenchData::restore(fileName);
}

} // namespace

void registerStoreBenchmarks()
{
    for (const char* file : DataFiles) {
        const std::string name = file;
        add("RawRead/" + name, Goal::Baseline, name, [name](benchmark::State& s) { rawRead(s, name); });
        add("Copy/" + name, Goal::Baseline, name, [name](benchmark::State& s) { plainCopy(s, name, false); });
        add("CopyAndSync/" + name, Goal::Baseline, name, [name](benchmark::State& s) { plainCopy(s, name, true); });
        add("CopyByCommand/" + name, Goal::Reference, name, [name](benchmark::State& s) { copyByCommand(s, name); });
    }

    // Decoding every record of a file: what a list build would cost that decoded all of it.
    // No window does that any more; the figures stay as a yardstick.
    add("DecodeAll/Book.dat", Goal::Reference, "Book.dat", decodeAll<UserRecord>);
    add("DecodeAll/Phone.dat", Goal::Reference, "Phone.dat", decodeAll<PhoneRecord>);
    add("DecodeAll/Memos.dat", Goal::Reference, "Memos.dat", decodeAll<MemoRecord>);
    add("DecodeAll/Log.dat", Goal::Reference, "Log.dat", decodeAll<LogRecord>);

    for (const char* file : DataFiles) {
        const std::string name = file;
        add("DeleteByRewrite/" + name, Goal::Delete, name, [name](benchmark::State& s) { deleteByRewrite(s, name); });
    }

    for (const char* file : {"Book.dat", "Phone.dat"}) {
        const std::string name = file;
        add("SortWriteBack/" + name, Goal::Interactive, name, [name](benchmark::State& s) { sortWriteBack(s, name); });
    }

    // One record changed in place and made durable: one within a page (the middle record), and
    // one that crosses a page boundary (record 4, bytes 3240 to 4320), which goes through the
    // journal.
    for (const int n : {BenchData::Records / 2, 4}) {
        const std::string name = n == 4 ? "Update/Memos.dat/AcrossAPage" : "Update/Memos.dat";
        add(name, Goal::Interactive, "Memos.dat", [n](benchmark::State& state) {
            RecordFile memos(QStringLiteral("Memos.dat"), RecordTraits<MemoRecord>::Length);
            memos.open();
            const QByteArray changed(RecordTraits<MemoRecord>::Length, 'u');
            for (auto _ : state) {
                if (!memos.write(n, changed))
                    state.SkipWithError("the update failed");
            }
            BenchData::restore(QStringLiteral("Memos.dat"));
        });
    }

    // Backup copies a data file as the backup command does.
    add("CopyFile/Memos.dat", Goal::Interactive, "Memos.dat", [](benchmark::State& state) {
        for (auto _ : state) {
            if (!copyFile(QStringLiteral("Memos.dat"), QStringLiteral("Memos.bak")))
                state.SkipWithError("the copy failed");
        }
        ::unlink("Memos.bak");
    });

    // One record added and made durable (the call log's append after every call).
    add("Append/Log.dat", Goal::Interactive, "Log.dat", [](benchmark::State& state) {
        RecordFile log(QStringLiteral("Log.dat"), RecordTraits<LogRecord>::Length);
        log.open();
        LogRecord call{QStringLiteral("All"), QStringLiteral("Ann Baker"), QStringLiteral("(555) 123-4567"),
                       QStringLiteral("12/15/96 9:04:33 AM")};
        for (auto _ : state) {
            state.PauseTiming();
            (void)::truncate("Log.dat", qint64(BenchData::Records - 1) * RecordTraits<LogRecord>::Length);
            state.ResumeTiming();
            if (!log.appendRecord(call))
                state.SkipWithError("the append failed");
        }
        BenchData::restore(QStringLiteral("Log.dat"));
    });
}

} // namespace ves::bench
