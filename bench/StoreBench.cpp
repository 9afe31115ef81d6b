// The yardsticks (one raw read of a file, a plain copy of it) and the record store's own
// operations on files at the record limit.
#include "BenchData.h"
#include "BenchRegistry.h"

#include "store/RecordFile.h"
#include "store/Records.h"

#include <QFile>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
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

// What cp does: read the file, write a new one, no sync.
void plainCopy(benchmark::State& state, const std::string& file, bool sync)
{
    const std::string copy = file + ".copy";
    for (auto _ : state) {
        const int in = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat info;
        ::fstat(in, &info);
        std::unique_ptr<char[]> buffer(new char[info.st_size]);
        if (::read(in, buffer.get(), info.st_size) != info.st_size)
            state.SkipWithError("short read");
        ::close(in);
        const int out = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (::write(out, buffer.get(), info.st_size) != info.st_size)
            state.SkipWithError("short write");
        if (sync)
            ::fsync(out);
        ::close(out);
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
        auto remaining = ReplaceByRewrite(file, temp, [](int n, QByteArrayView) { return n != BenchData::Records / 2; });
        state.PauseTiming();
        if (!remaining || remaining.value() != BenchData::Records - 1)
            state.SkipWithError("the delete failed");
        BenchData::restore(fileName);
        state.ResumeTiming();
    }
}

} // namespace

void registerStoreBenchmarks()
{
    for (const char* file : DataFiles) {
        const std::string name = file;
        add("RawRead/" + name, Goal::Baseline, name, [name](benchmark::State& s) { rawRead(s, name); });
        add("Copy/" + name, Goal::Baseline, name, [name](benchmark::State& s) { plainCopy(s, name, false); });
        add("CopyAndSync/" + name, Goal::Reference, name, [name](benchmark::State& s) { plainCopy(s, name, true); });
    }

    // Decoding every record: the first half of every list build.
    add("DecodeAll/Book.dat", Goal::ListRebuild, "Book.dat", decodeAll<UserRecord>);
    add("DecodeAll/Phone.dat", Goal::ListRebuild, "Phone.dat", decodeAll<PhoneRecord>);
    add("DecodeAll/Memos.dat", Goal::ListRebuild, "Memos.dat", decodeAll<MemoRecord>);
    add("DecodeAll/Log.dat", Goal::ListRebuild, "Log.dat", decodeAll<LogRecord>);

    for (const char* file : DataFiles) {
        const std::string name = file;
        add("DeleteByRewrite/" + name, Goal::Delete, name, [name](benchmark::State& s) { deleteByRewrite(s, name); });
    }

    // Backup copies a data file as the backup command does.
    add("CopyFile/Memos.dat", Goal::Interactive, "Memos.dat", [](benchmark::State& state) {
        for (auto _ : state) {
            if (!CopyFile(QStringLiteral("Memos.dat"), QStringLiteral("Memos.bak")))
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
