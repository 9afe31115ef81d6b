// The program windows at the record limit, driven as a user drives them: their buttons clicked
// and their user boxes typed into on Qt's offscreen platform, every question answered Yes/OK.
#include "BenchData.h"
#include "BenchDoubles.h"
#include "BenchRegistry.h"

#include "addresses/AddressRecords.h"
#include "dialer/DialerWindow.h"
#include "dialer/PhoneLogWindow.h"
#include "memos/AlarmSchedule.h"
#include "memos/NotePad.h"
#include "platform/DateText.h"
#include "platform/SystemClock.h"
#include "shell/PhoneGrid.h"
#include "shell/UserSelector.h"
#include "store/Blanks.h"
#include "store/Cp1252.h"
#include "store/Records.h"
#include "users/UsersBook.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>

#include <memory>

namespace ves::bench {

namespace {

void click(QWidget& window, const char* name)
{
    auto* button = window.findChild<QAbstractButton*>(QString::fromLatin1(name));
    if (!button)
        qFatal("no button %s", name);
    button->click();
}

QString book() { return QStringLiteral("Book.dat"); }
QString phone() { return QStringLiteral("Phone.dat"); }
QString memos() { return QStringLiteral("Memos.dat"); }
QString callLog() { return QStringLiteral("Log.dat"); }

QComboBox& userBox(QWidget& window)
{
    auto* box = window.findChild<QComboBox*>(QStringLiteral("Combo1"));
    if (!box)
        qFatal("no user box");
    return *box;
}

PhoneGrid& gridOf(QWidget& window)
{
    auto* grid = window.findChild<PhoneGrid*>(QStringLiteral("Grid1"));
    if (!grid)
        qFatal("no grid");
    return *grid;
}

// A users book, loaded and viewing its first user.
struct UsersBookRig {
    UsersBookRig() : window(bench.platform) { view(); }
    void view()
    {
        window.load();
        click(window, "Command2");   // View Users
    }
    BenchPlatform bench;
    UsersBook window;
};

// An address window, loaded and viewing the records of "All".
struct AddressRig {
    AddressRig() : window(bench.platform, [](WindowId) {}) { view(); }
    void view()
    {
        window.activationStep();
        click(window, "Command2");   // View Address/Phone Records
    }
    BenchPlatform bench;
    AddressRecords window;
};

// The password of the user who decides for `name`: in the address window and the dialer the
// first user of that name who has one, in the phone log and the memo window the first user of
// that name (whose password may be blank: then nothing is asked).
QString passwordOf(const QString& name, bool firstWithName = false)
{
    const QByteArray& all = BenchData::pristine(book());
    const int length = RecordTraits<UserRecord>::Length;
    for (qsizetype at = 0; at + length <= all.size(); at += length) {
        const UserRecord user = decodeRecord<UserRecord>(QByteArrayView(all).sliced(at, length));
        if (trimBlanks(user.Name) == name && (firstWithName || !trimBlanks(user.Password).isEmpty()))
            return trimBlanks(user.Password);
    }
    return {};
}

// The dialer, loaded: its grid lists the phone records of "All".
struct DialerRig {
    DialerRig() : window(bench.platform, [](WindowId) {}) { window.load(); }
    BenchPlatform bench;
    DialerWindow window;
};

// The phone log, loaded: its grid lists the calls of "All".
struct PhoneLogRig {
    PhoneLogRig() : window(bench.platform) { window.load(); }
    BenchPlatform bench;
    PhoneLogWindow window;
};

// The memo window, loaded and viewing the memos to "All".
struct MemoRig {
    MemoRig() : window(bench.platform) { view(); }
    void view()
    {
        window.load();
        click(window, "Command2");   // View Memos
    }
    BenchPlatform bench;
    NotePad window;
};

// A user box change to `user` and back to "All" (untimed): the gate, then the window's list
// of that user's records. The window must then list `user`'s records.
template <class Rig>
void chooseUser(benchmark::State& state, Rig& rig, const QString& user)
{
    QComboBox& box = userBox(rig.window);
    for (auto _ : state) {
        box.setEditText(user);
        state.PauseTiming();
        if (box.currentText() != user)
            state.SkipWithError("the gate refused the user");
        box.setEditText(UserSelector::AllUsers);
        state.ResumeTiming();
    }
}

// Memos.dat with every memo carrying an alarm, and none of them due while the benchmark runs:
// dated alarms on a day long past, and alarms every day twelve hours away from now.
QByteArray memosWithAlarmsNotDue()
{
    QByteArray all = BenchData::pristine(memos());
    const int length = RecordTraits<MemoRecord>::Length;
    const QTime farAway = QTime::currentTime().addSecs(12 * 3600);
    const QByteArray everyDay = fitField(datetext::mediumTime(farAway), 30) + fitField({}, 30);
    for (qsizetype at = 0, n = 0; at + length <= all.size(); at += length, ++n) {
        const QTime time(int(n / 60) % 24, int(n % 60));
        const QByteArray alarm = n % 2 == 0 ? everyDay
                                            : fitField(datetext::mediumTime(time), 30) + fitField(QStringLiteral("12/14/96"), 30);
        all.replace(at + length - 60, 60, alarm);
    }
    return all;
}

// Read system calls this process has made so far.
qint64 readCalls()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n')) {
        if (line.startsWith("syscr:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

template <class Rig>
void expectMessage(benchmark::State& state, Rig& rig, const QString& expected)
{
    if (rig.bench.prompter.lastMessage != expected) {
        const std::string said = rig.bench.prompter.lastMessage.toStdString();
        state.SkipWithError(("the window said: " + said).c_str());
    }
}

} // namespace

// A find that matches nothing: it walks every record and ends with its closing message.
template <class Rig>
void measureFindNothing(benchmark::State& state)
{
    Rig rig;
    rig.bench.prompter.inputAnswer = BenchData::MissingText;
    for (auto _ : state) {
        const int before = rig.bench.prompter.messages;
        click(rig.window, "Image6");
        if (rig.bench.prompter.messages != before + 1)
            state.SkipWithError("Find did not report its end");
    }
}

// A command that rewrites a data file. Between rounds, untimed, the command's closing message
// is checked (when it has one), the file is put back and the window is set up again.
template <class Rig, class SetUpAgain>
void measureRewrite(benchmark::State& state, const char* picture, const QString& file, const QString& closing,
                    SetUpAgain setUpAgain)
{
    Rig rig;
    for (auto _ : state) {
        click(rig.window, picture);
        state.PauseTiming();
        if (!closing.isEmpty())
            expectMessage(state, rig, closing);
        BenchData::restore(file);
        setUpAgain(rig);
        state.ResumeTiming();
    }
}

const auto viewAgain = [](auto& rig) { rig.view(); };
const auto loadAgain = [](auto& rig) { rig.window.load(); };

void registerWindowBenchmarks()
{
    // --- Users book ------------------------------------------------------------------------
    add("UsersBook/Load", Goal::Interactive, "Book.dat", [](benchmark::State& state) {
        UsersBookRig rig;
        for (auto _ : state)
            rig.window.load();
    });
    add("UsersBook/View", Goal::Interactive, "Book.dat", [](benchmark::State& state) {
        UsersBookRig rig;
        rig.window.load();
        for (auto _ : state) {
            click(rig.window, "Command2");   // View, then Stop View on the next round
        }
    });
    add("UsersBook/FindNothing", Goal::Interactive, "Book.dat", measureFindNothing<UsersBookRig>);
    add("UsersBook/Sort", Goal::Interactive, "Book.dat", [](benchmark::State& state) {
        measureRewrite<UsersBookRig>(state, "Image1", book(), QStringLiteral("Users sorted"), viewAgain);
    });
    add("UsersBook/Delete", Goal::Delete, "Book.dat", [](benchmark::State& state) {
        measureRewrite<UsersBookRig>(state, "Image3", book(), QString(), viewAgain);
    });

    // --- Address records -------------------------------------------------------------------
    // The activation step runs every time the window becomes active: reopen, count, fill the
    // user box with every user.
    add("AddressRecords/Activation", Goal::Interactive, "Book.dat", [](benchmark::State& state) {
        AddressRig rig;
        for (auto _ : state)
            rig.window.activationStep();
    });
    add("AddressRecords/View", Goal::ListRebuild, "Phone.dat", [](benchmark::State& state) {
        AddressRig rig;
        rig.window.activationStep();
        for (auto _ : state) {
            click(rig.window, "Command2");   // View; the next round stops viewing (paused)
            state.PauseTiming();
            click(rig.window, "Command2");
            state.ResumeTiming();
        }
    });
    add("AddressRecords/ChooseUser", Goal::ListRebuild, "Phone.dat", [](benchmark::State& state) {
        AddressRig rig;
        const QString user = userBox(rig.window).itemText(1).trimmed();
        rig.bench.prompter.passwordAnswer = passwordOf(user);
        chooseUser(state, rig, user);
    });
    add("AddressRecords/FindNothing", Goal::Interactive, "Phone.dat", measureFindNothing<AddressRig>);
    add("AddressRecords/Sort", Goal::Interactive, "Phone.dat", [](benchmark::State& state) {
        measureRewrite<AddressRig>(state, "Image5", phone(), QStringLiteral("Sort completed"), viewAgain);
    });
    add("AddressRecords/Delete", Goal::Delete, "Phone.dat", [](benchmark::State& state) {
        measureRewrite<AddressRig>(state, "Image3", phone(), QStringLiteral("Address/Phone Record deleted"), viewAgain);
    });

    // --- Dialer ----------------------------------------------------------------------------
    // The activation step runs every time the window becomes active: reopen, count, fill the
    // user box, list the phone records of "All".
    add("Dialer/Activation", Goal::Interactive, "Phone.dat", [](benchmark::State& state) {
        DialerRig rig;
        for (auto _ : state)
            rig.window.activationStep();
    });
    // gridfill for "All": the records owned by "All", a third of the file.
    add("Dialer/GridFill", Goal::ListRebuild, "Phone.dat", [](benchmark::State& state) {
        DialerRig rig;
        for (auto _ : state) {
            rig.window.gridfill();
            if (gridOf(rig.window).gridRows() == 0)
                state.SkipWithError("the grid is empty");
        }
    });
    add("Dialer/ChooseUser", Goal::ListRebuild, "Phone.dat", [](benchmark::State& state) {
        DialerRig rig;
        const QString user = userBox(rig.window).itemText(1).trimmed();
        rig.bench.prompter.passwordAnswer = passwordOf(user);
        chooseUser(state, rig, user);
    });
    add("Dialer/Sort", Goal::Interactive, "Phone.dat", [](benchmark::State& state) {
        measureRewrite<DialerRig>(state, "Image2", phone(), QStringLiteral("Sort completed"), loadAgain);
    });

    // --- Phone log -------------------------------------------------------------------------
    add("PhoneLog/Activation", Goal::Interactive, "Log.dat", [](benchmark::State& state) {
        PhoneLogRig rig;
        for (auto _ : state)
            rig.window.activationStep();
    });
    // loggridfill for one user: the gate, then the calls made from that user.
    add("PhoneLog/ChooseUser", Goal::ListRebuild, "Log.dat", [](benchmark::State& state) {
        PhoneLogRig rig;
        const QString user = userBox(rig.window).itemText(1).trimmed();
        rig.bench.prompter.passwordAnswer = passwordOf(user, true);
        chooseUser(state, rig, user);
    });
    // The newest call of "All" and every call of the same moment go by rewrite; the grid is
    // filled again.
    add("PhoneLog/Delete", Goal::Delete, "Log.dat", [](benchmark::State& state) {
        PhoneLogRig rig;
        for (auto _ : state) {
            click(rig.window, "Image3");
            state.PauseTiming();
            if (gridOf(rig.window).gridRows() == 0)
                state.SkipWithError("the grid is empty after the delete");
            BenchData::restore(callLog());
            rig.window.load();
            state.ResumeTiming();
        }
    });

    // --- Memos -----------------------------------------------------------------------------
    // Load and activation: reopen both files, fill the sorted user box, read every memo's alarm.
    add("Memos/Activation", Goal::Interactive, "Memos.dat", [](benchmark::State& state) {
        MemoRig rig;
        for (auto _ : state)
            rig.window.activationStep();
    });
    // Viewing starts: the list of the memos to "All", the last one shown.
    add("Memos/View", Goal::ListRebuild, "Memos.dat", [](benchmark::State& state) {
        MemoRig rig;
        rig.window.load();
        for (auto _ : state) {
            click(rig.window, "Command2");   // View Memos; the next round stops viewing (paused)
            state.PauseTiming();
            click(rig.window, "Command2");
            state.ResumeTiming();
        }
    });
    // One change of the user box while viewing (a pick from the list or one keystroke): the
    // gate, then the list of the memos to that user and to "All".
    add("Memos/ChooseUser", Goal::ListRebuild, "Memos.dat", [](benchmark::State& state) {
        MemoRig rig;
        QComboBox& box = userBox(rig.window);
        QString user = box.itemText(0);
        for (int i = 0; trimBlanks(user) == UserSelector::AllUsers; ++i)
            user = box.itemText(i);
        rig.bench.prompter.passwordAnswer = passwordOf(trimBlanks(user), true);
        chooseUser(state, rig, user);
    });
    add("Memos/FindNothing", Goal::Interactive, "Memos.dat", measureFindNothing<MemoRig>);
    add("Memos/Delete", Goal::Delete, "Memos.dat", [](benchmark::State& state) {
        measureRewrite<MemoRig>(state, "Image1", memos(), QString(), viewAgain);
    });

    // --- Alarms ----------------------------------------------------------------------------
    // One tick of the memo window's timer over 32767 alarm keys, none due, on the system
    // clock: it compares keys with the clock and reads no file.
    add("Alarms/Tick", Goal::Tick, "Memos.dat", [](benchmark::State& state) {
        QFile file(memos());
        if (!file.open(QIODevice::WriteOnly) || file.write(memosWithAlarmsNotDue()) < 0) {
            state.SkipWithError("Memos.dat could not be written");
            return;
        }
        file.close();
        BenchPlatform bench;
        SystemClock clock;
        Platform platform{bench.prompter, bench.clipboard, bench.printer, bench.serialPort, bench.settings,
                          bench.helpViewer, clock, bench.phoneHandover, bench.fileChooser};
        {
            NotePad window(platform);
            window.load();
            const int messages = bench.prompter.messages;
            // Reading /proc/self/io takes read calls of its own: what two readings in a row
            // differ by is what they differ by around ticks that read nothing.
            const qint64 before = readCalls();
            const qint64 start = readCalls();
            for (auto _ : state)
                window.alarmTick();
            if (readCalls() - start != start - before)
                state.SkipWithError("the tick read a file");
            if (bench.prompter.messages != messages)
                state.SkipWithError("an alarm came up");
        }
        BenchData::restore(memos());
    });
}

} // namespace ves::bench
