// The lists the windows build from whole files: the user box and its password gate, the
// phone grid, and the record walks of Find.
#include "BenchData.h"
#include "BenchDoubles.h"
#include "BenchRegistry.h"

#include "addresses/PhoneFind.h"
#include "dialer/DialerRows.h"
#include "shell/widgets/PhoneGrid.h"
#include "shell/widgets/UserSelector.h"
#include "store/Blanks.h"
#include "store/Cp1252.h"
#include "store/RecordFile.h"
#include "store/Records.h"
#include "users/UserFind.h"

#include <QComboBox>

#include <memory>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ves::bench {

namespace {

struct SelectorRig {
    explicit SelectorRig(UserSelector::Config config)
        : book(QStringLiteral("Book.dat"), RecordTraits<UserRecord>::Length)
        , selector(combo, prompter, std::move(config), [this](const QString&) { ++refreshes; })
    {
        book.open();
    }
    AnsweringPrompter prompter;
    QComboBox combo;
    RecordFile book;
    int refreshes = 0;
    UserSelector selector;
};

void fillUserBox(benchmark::State& state, UserSelector::Config config)
{
    SelectorRig rig(std::move(config));
    for (auto _ : state) {
        rig.selector.fill(rig.book, BenchData::Records);
        if (rig.combo.count() != BenchData::Records + 1)
            state.SkipWithError("the user box does not list every user");
    }
}

// One change of the box's text to `name`: the gate walks the book to find the user who
// decides and asks for his password.
void gateWalk(benchmark::State& state, const QString& name, int expectedQuestions)
{
    SelectorRig rig(UserSelector::Config::dialer());
    rig.selector.fill(rig.book, BenchData::Records);
    rig.prompter.passwordAnswer = BenchData::LastUserPassword;
    for (auto _ : state) {
        const int asked = rig.prompter.hiddenInputs;
        rig.selector.setText(name);
        state.PauseTiming();
        if (rig.prompter.hiddenInputs - asked != expectedQuestions || rig.selector.text() != name)
            state.SkipWithError("the gate did not run as expected");
        rig.selector.setText(UserSelector::AllUsers);
        state.ResumeTiming();
    }
}

QString phoneRow(const PhoneRecord& record)
{
    return trimBlanks(record.Name) + u'\t' + trimBlanks(record.Telephone) + u'\t' + trimBlanks(record.Rate) + u'\t'
        + trimBlanks(record.Owner);
}

QString logRow(const LogRecord& call)
{
    return trimBlanks(call.CallFrom) + u'\t' + trimBlanks(call.CallTo) + u'\t' + trimBlanks(call.PhoneNumber) + u'\t'
        + trimBlanks(call.CallDate);
}

// Reads a whole file and fills the grid with one row a record: what the dialer and the phone
// log do on every list build.
template <class R>
void fillGrid(benchmark::State& state, QString (*rowOf)(const R&))
{
    PhoneGrid grid;
    grid.setColumns({{QStringLiteral("A"), 2000},
                     {QStringLiteral("B"), 2000},
                     {QStringLiteral("C"), 1000},
                     {QStringLiteral("D"), 2000}});
    RecordFile file(QString::fromLatin1(RecordTraits<R>::DataFile), RecordTraits<R>::Length);
    file.open();
    for (auto _ : state) {
        auto records = file.readAll<R>();
        if (!records) {
            state.SkipWithError("the file could not be read");
            break;
        }
        QStringList rows;
        rows.reserve(qsizetype(records.value().size()));
        for (const R& record : records.value())
            rows.append(rowOf(record));
        grid.clearRows();
        grid.appendRows(rows);
        if (grid.gridRows() != BenchData::Records)
            state.SkipWithError("the grid lacks rows");
    }
}

// The MemoTo field of every memo, three ways: RecordFile::readField() (pieces of whole records
// through one small buffer), one read of the whole file into a new buffer, and a private
// read-only map of the file.
constexpr int MemoToWidth = 25;

QByteArray fieldOfEach(QByteArrayView records, int length)
{
    QByteArray field;
    field.reserve(records.size() / length * MemoToWidth);
    for (qsizetype at = 0; at + length <= records.size(); at += length)
        field.append(records.sliced(at, MemoToWidth));
    return field;
}

void checkField(benchmark::State& state, const QByteArray& field)
{
    if (field.size() != qsizetype(BenchData::Records) * MemoToWidth)
        state.SkipWithError("the field is not whole");
}

void readFieldByMap(benchmark::State& state)
{
    const int length = RecordTraits<MemoRecord>::Length;
    for (auto _ : state) {
        const int fd = ::open("Memos.dat", O_RDONLY | O_CLOEXEC);
        struct stat info;
        ::fstat(fd, &info);
        void* map = ::mmap(nullptr, size_t(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        ::close(fd);
        if (map == MAP_FAILED) {
            state.SkipWithError("no map");
            break;
        }
        const QByteArray field = fieldOfEach(QByteArrayView(static_cast<const char*>(map), info.st_size), length);
        ::munmap(map, size_t(info.st_size));
        checkField(state, field);
    }
}

} // namespace

void registerListBenchmarks()
{
    add("ReadField/Memos.dat", Goal::Reference, "Memos.dat", [](benchmark::State& state) {
        RecordFile memos(QStringLiteral("Memos.dat"), RecordTraits<MemoRecord>::Length);
        for (auto _ : state)
            checkField(state, memos.readField(0, MemoToWidth).value());
    });
    add("ReadField/Memos.dat by one read", Goal::Reference, "Memos.dat", [](benchmark::State& state) {
        RecordFile memos(QStringLiteral("Memos.dat"), RecordTraits<MemoRecord>::Length);
        for (auto _ : state)
            checkField(state, fieldOfEach(memos.readAllRecords().value(), RecordTraits<MemoRecord>::Length));
    });
    add("ReadField/Memos.dat by map", Goal::Reference, "Memos.dat", readFieldByMap);

    // The user box of the address, dialer and phone log windows ("All" first, file order) and
    // of the memo window (alphabetical). Its fill is part of a window's load and activation,
    // which the windows' own figures below measure whole; its ratio to the read is shown too.
    add("UserBox/Fill", Goal::Interactive, "Book.dat",
        [](benchmark::State& s) { fillUserBox(s, UserSelector::Config::dialer()); });
    add("UserBox/FillSorted", Goal::Interactive, "Book.dat",
        [](benchmark::State& s) { fillUserBox(s, UserSelector::Config::memos({})); });
    add("UserBox/GateLastUser", Goal::Interactive, "Book.dat",
        [](benchmark::State& s) { gateWalk(s, BenchData::LastUser, 1); });
    add("UserBox/GateUnknownName", Goal::Interactive, "Book.dat",
        [](benchmark::State& s) { gateWalk(s, QStringLiteral("Nobody Of That Name"), 0); });

    // Every record decoded and listed: what the grids cost before the Owner and CallFrom
    // decided which records to decode (the windows' own figures are Dialer/... and PhoneLog/...).
    add("PhoneGrid/FillFromPhone", Goal::Reference, "Phone.dat",
        [](benchmark::State& s) { fillGrid<PhoneRecord>(s, phoneRow); });
    // The dialer's rows for "All" without the grid: one read, the Owner compared as stored and
    // the listed records noted; no cell is made until the grid shows it. Against
    // Dialer/GridFill it shows what the grid itself costs.
    add("DialerRows/All", Goal::Reference, "Phone.dat", [](benchmark::State& state) {
        RecordFile phone(QStringLiteral("Phone.dat"), RecordTraits<PhoneRecord>::Length);
        for (auto _ : state) {
            const auto rows = dialerGridRows(phone.readAllRecords().value(), QStringLiteral("All"));
            if (rows->rowCount() == 0)
                state.SkipWithError("no rows");
        }
    });
    // The phone log's list decision for one user without the grid: one read of Log.dat and
    // CallFrom compared as stored, the calls found decoded.
    add("LogList/OneUser", Goal::Reference, "Log.dat", [](benchmark::State& state) {
        RecordFile log(QStringLiteral("Log.dat"), RecordTraits<LogRecord>::Length);
        const int length = RecordTraits<LogRecord>::Length;
        // The caller of the first call not made from "All".
        const QByteArray& pristine = BenchData::pristine(QStringLiteral("Log.dat"));
        QString first;
        for (qsizetype at = 0; first.isEmpty() || first == QStringLiteral("All"); at += length)
            first = trimBlanks(fromCp1252(QByteArrayView(pristine).sliced(at, 25)));
        const StoredText caller(first);
        int found = 0;
        for (auto _ : state) {
            const QByteArray all = log.readAllRecords().value();
            std::vector<LogRecord> calls;
            for (qsizetype at = 0; at + length <= all.size(); at += length) {
                const QByteArrayView call = QByteArrayView(all).sliced(at, length);
                if (caller.matches(call.first(25)))
                    calls.push_back(decodeRecord<LogRecord>(call));
            }
            found = int(calls.size());
        }
        if (found == 0)
            state.SkipWithError("no call of that user");
    });
    add("PhoneGrid/FillFromLog", Goal::Reference, "Log.dat",
        [](benchmark::State& s) { fillGrid<LogRecord>(s, logRow); });

    // Find with a text that is nowhere, without the window: every record is read and searched
    // (the windows' finds are judged in WindowBench.cpp).
    add("FindAll/Users", Goal::Reference, "Book.dat", [](benchmark::State& state) {
        // On the stored bytes of the searched fields, as the users book's Find searches.
        RecordFile book(QStringLiteral("Book.dat"), RecordTraits<UserRecord>::Length);
        const int width = UserSearchedWidth;
        for (auto _ : state) {
            auto searched = book.readField(0, width);
            const StoredTextSearch search(BenchData::MissingText);
            const QByteArrayView users = searched.value();
            int hits = 0;
            for (qsizetype at = 0; at + width <= users.size(); at += width)
                hits += storedUserMatches(users.sliced(at, width), search);
            if (hits != 0)
                state.SkipWithError("unexpected hit");
        }
    });
    add("FindAll/Phone", Goal::Reference, "Phone.dat", [](benchmark::State& state) {
        // On the stored records, as the address window's Find searches.
        constexpr int width = RecordTraits<PhoneRecord>::Length;
        RecordFile phone(QStringLiteral("Phone.dat"), width);
        for (auto _ : state) {
            auto read = phone.readField(0, width);
            const StoredTextSearch search(BenchData::MissingText);
            const QByteArrayView records = read.value();
            int hits = 0;
            for (qsizetype at = 0; at + width <= records.size(); at += width)
                hits += storedPhoneMatches(records.sliced(at, width), search);
            if (hits != 0)
                state.SkipWithError("unexpected hit");
        }
    });

    // The windows' own list builds are measured in WindowBench.cpp (Dialer/..., PhoneLog/...,
    // Memos/..., Alarms/Tick). What follows is the bare walk such a build made when it decoded
    // every record, kept for comparison.
    add("MemoList/WalkForUser", Goal::Reference, "Memos.dat", [](benchmark::State& state) {
        RecordFile memos(QStringLiteral("Memos.dat"), RecordTraits<MemoRecord>::Length);
        const QString user = BenchData::userNames().first();
        for (auto _ : state) {
            auto all = memos.readAll<MemoRecord>();
            std::vector<int> listed;
            int n = 0;
            for (const MemoRecord& memo : all.value()) {
                ++n;
                const QString to = trimBlanks(memo.MemoTo);
                if (to == QStringLiteral("All") || to == user)
                    listed.push_back(n);
            }
            benchmark::DoNotOptimize(listed.data());
        }
    });
}

} // namespace ves::bench
