// The lists the windows build from whole files: the user box and its password gate, the
// phone grid, and the record walks of Find.
#include "BenchData.h"
#include "BenchDoubles.h"
#include "BenchRegistry.h"

#include "addresses/PhoneFind.h"
#include "shell/PhoneGrid.h"
#include "shell/UserSelector.h"
#include "store/Blanks.h"
#include "store/Cp1252.h"
#include "store/RecordFile.h"
#include "store/Records.h"
#include "users/UserFind.h"

#include <QComboBox>

#include <algorithm>
#include <memory>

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
    return trimBlanks(record.Name) + u'\t' + trimBlanks(record.Telephone) + u'\t' + trimBlanks(record.Rate)
        + u'\t' + trimBlanks(record.Owner);
}

QString logRow(const LogRecord& call)
{
    return trimBlanks(call.CallFrom) + u'\t' + trimBlanks(call.CallTo) + u'\t' + trimBlanks(call.PhoneNumber)
        + u'\t' + trimBlanks(call.CallDate);
}

// Reads a whole file and fills the grid with one row a record: what the dialer and the phone
// log do on every list build.
template <class R>
void fillGrid(benchmark::State& state, QString (*rowOf)(const R&))
{
    PhoneGrid grid;
    grid.setColumns({{QStringLiteral("A"), 2000}, {QStringLiteral("B"), 2000}, {QStringLiteral("C"), 1000},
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

// What the user box's fill and gate cost when they take only the names from one read of the
// book (no whole-record decoding) and fill the box in one step: the figures the fixes proposed
// in docs/performance.md would give.
QStringList namesFromBook(RecordFile& book)
{
    const QByteArray all = book.readAllRecords().value();
    const int length = RecordTraits<UserRecord>::Length;
    QStringList names;
    names.reserve(all.size() / length);
    for (qsizetype at = 0; at + length <= all.size(); at += length)
        names.append(fromCp1252(QByteArrayView(all).sliced(at, 25)));
    return names;
}

void proposedFill(benchmark::State& state, bool sorted)
{
    RecordFile book(QStringLiteral("Book.dat"), RecordTraits<UserRecord>::Length);
    QComboBox combo;
    combo.setEditable(true);
    for (auto _ : state) {
        QStringList names = namesFromBook(book);
        names.prepend(UserSelector::AllUsers);
        if (sorted)
            std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
                return QString::compare(a, b, Qt::CaseInsensitive) < 0;
            });
        combo.clear();
        combo.addItems(names);
        if (combo.count() != BenchData::Records + 1)
            state.SkipWithError("the user box does not list every user");
    }
}

} // namespace

void registerListBenchmarks()
{
    add("Proposed/UserBoxFill", Goal::Reference, "Book.dat", [](benchmark::State& s) { proposedFill(s, false); });
    add("Proposed/UserBoxFillSorted", Goal::Reference, "Book.dat", [](benchmark::State& s) { proposedFill(s, true); });
    add("Proposed/GateWalk", Goal::Reference, "Book.dat", [](benchmark::State& state) {
        RecordFile book(QStringLiteral("Book.dat"), RecordTraits<UserRecord>::Length);
        const QByteArray wanted = toCp1252(BenchData::LastUser);
        for (auto _ : state) {
            const QByteArray all = book.readAllRecords().value();
            const int length = RecordTraits<UserRecord>::Length;
            int found = 0;
            for (qsizetype at = 0, n = 1; at + length <= all.size(); at += length, ++n) {
                const QByteArrayView name = QByteArrayView(all).sliced(at, 25).trimmed();
                if (name == wanted) {
                    found = int(n);
                    break;
                }
            }
            if (found != BenchData::Records)
                state.SkipWithError("the last user was not found");
        }
    });

    // The user box of the address, dialer and phone log windows ("All" first, file order) and
    // of the memo window (alphabetical).
    add("UserBox/Fill", Goal::ListRebuild, "Book.dat", [](benchmark::State& s) {
        fillUserBox(s, UserSelector::Config::dialer());
    });
    add("UserBox/FillSorted", Goal::ListRebuild, "Book.dat", [](benchmark::State& s) {
        fillUserBox(s, UserSelector::Config::memos({}));
    });
    add("UserBox/GateLastUser", Goal::Interactive, "Book.dat", [](benchmark::State& s) {
        gateWalk(s, BenchData::LastUser, 1);
    });
    add("UserBox/GateUnknownName", Goal::Interactive, "Book.dat", [](benchmark::State& s) {
        gateWalk(s, QStringLiteral("Nobody Of That Name"), 0);
    });

    add("PhoneGrid/FillFromPhone", Goal::ListRebuild, "Phone.dat", [](benchmark::State& s) {
        fillGrid<PhoneRecord>(s, phoneRow);
    });
    add("PhoneGrid/FillFromLog", Goal::ListRebuild, "Log.dat", [](benchmark::State& s) {
        fillGrid<LogRecord>(s, logRow);
    });

    // Find with a text that is nowhere: every record is read and searched.
    add("FindAll/Users", Goal::Interactive, "Book.dat", [](benchmark::State& state) {
        RecordFile book(QStringLiteral("Book.dat"), RecordTraits<UserRecord>::Length);
        for (auto _ : state) {
            auto users = book.readAll<UserRecord>();
            int hits = 0;
            for (const UserRecord& user : users.value())
                hits += userMatches(user, BenchData::MissingText);
            if (hits != 0)
                state.SkipWithError("unexpected hit");
        }
    });
    add("FindAll/Phone", Goal::Interactive, "Phone.dat", [](benchmark::State& state) {
        RecordFile phone(QStringLiteral("Phone.dat"), RecordTraits<PhoneRecord>::Length);
        for (auto _ : state) {
            auto records = phone.readAll<PhoneRecord>();
            int hits = 0;
            for (const PhoneRecord& record : records.value())
                hits += phoneRecordMatches(record, BenchData::MissingText);
            if (hits != 0)
                state.SkipWithError("unexpected hit");
        }
    });

    // Still to come, when their windows exist (see docs/performance.md):
    //   Dialer/Load, Dialer/ChooseUser    the dialer's list build through its own row texts
    //   PhoneLog/Load, PhoneLog/Delete    the phone log window (delete by CallDate)
    //   Memos/Load, Memos/ChooseUser,     the memo window's list build over Memos.dat,
    //   Memos/Find, Memos/Delete          its Find and its delete
    //   Alarms/Tick                       an alarm tick with no alarm due (reads no file)
    // Until then the memo list is measured as the bare walk such a build makes.
    add("MemoList/WalkForUser", Goal::ListRebuild, "Memos.dat", [](benchmark::State& state) {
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
