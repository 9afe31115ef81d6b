// The program windows at the record limit as a user meets them: opened through the window
// registry (create, load, show, activation step) and painted on Qt's offscreen platform, their
// buttons clicked and their user boxes typed into, every question answered Yes/OK. Controls are
// found by what a user sees (a button's text or its picture's word, the only combo box, the
// grid), not by their object names.
#include "BenchData.h"
#include "BenchDoubles.h"
#include "BenchRegistry.h"

#include "addresses/AddressWindow.h"
#include "dialer/DialerWindow.h"
#include "dialer/PhoneLogWindow.h"
#include "memos/MemoWindow.h"
#include "platform/DateText.h"
#include "platform/SystemClock.h"
#include "shell/frame/ActivationTracker.h"
#include "shell/frame/WindowRegistry.h"
#include "shell/widgets/PhoneGrid.h"
#include "shell/widgets/UserSelector.h"
#include "store/Blanks.h"
#include "store/Cp1252.h"
#include "store/Records.h"
#include "users/UsersBookWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace ves::bench {

namespace {

QString book()
{
    return QStringLiteral("Book.dat");
}
QString phone()
{
    return QStringLiteral("Phone.dat");
}
QString memos()
{
    return QStringLiteral("Memos.dat");
}
QString callLog()
{
    return QStringLiteral("Log.dat");
}

// The button whose picture's word (its accessible name) or whose text is `word`.
QAbstractButton& button(QWidget& window, const QString& word)
{
    for (QAbstractButton* candidate : window.findChildren<QAbstractButton*>()) {
        if (candidate->accessibleName() == word || candidate->text() == word)
            return *candidate;
    }
    qFatal("no button %s", qPrintable(word));
}

QComboBox& userBox(QWidget& window)
{
    auto* box = window.findChild<QComboBox*>();
    if (!box)
        qFatal("no user box");
    return *box;
}

PhoneGrid& gridOf(QWidget& window)
{
    auto* grid = window.findChild<PhoneGrid*>();
    if (!grid)
        qFatal("no grid");
    return *grid;
}

// Counts the paint events `target` and its children receive.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget& target)
        : m_target(target)
    {
        qApp->installEventFilter(this);
    }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget == &m_target || m_target.isAncestorOf(widget))
                ++paints;
        }
        return false;
    }

private:
    QWidget& m_target;
};

// Delivers what a command left pending (layouts, resizes, the update requests its changes
// posted) and makes sure `target` is painted: when the pending events did not paint it, it is
// painted now.
void paintNow(QWidget& target)
{
    PaintWatch watch(target);
    QCoreApplication::processEvents();
    if (watch.paints == 0)
        target.repaint();
}

// What a timed round spent in the command itself and in delivering what it left pending and
// painting: the counters command_ms and paint_ms (bench-details.txt), means over the rounds.
class CommandAndPaint {
public:
    template <class Command>
    void run(Command command, QWidget& painted)
    {
        const auto start = std::chrono::steady_clock::now();
        command();
        const auto commanded = std::chrono::steady_clock::now();
        paintNow(painted);
        const auto end = std::chrono::steady_clock::now();
        m_command += commanded - start;
        m_paint += end - commanded;
        ++m_rounds;
    }
    void report(benchmark::State& state) const
    {
        if (m_rounds == 0)
            return;
        state.counters["command_ms"] = std::chrono::duration<double, std::milli>(m_command).count() / m_rounds;
        state.counters["paint_ms"] = std::chrono::duration<double, std::milli>(m_paint).count() / m_rounds;
    }

private:
    std::chrono::steady_clock::duration m_command{};
    std::chrono::steady_clock::duration m_paint{};
    int m_rounds = 0;
};

// The windows wired as the program wires them, over the quiet platform.
struct Windows {
    explicit Windows(Platform& platform)
        : registry(tracker)
    {
        registry.setFactory(WindowId::UsersBook, [&platform] { return new UsersBookWindow(platform); });
        const auto showWindow = [this](WindowId id) { registry.show(id); };
        registry.setFactory(WindowId::Addresses,
                            [&platform, showWindow] { return new AddressWindow(platform, showWindow); });
        registry.setFactory(WindowId::Dialer,
                            [&platform, showWindow] { return new DialerWindow(platform, showWindow); });
        registry.setFactory(WindowId::PhoneLog, [&platform] { return new PhoneLogWindow(platform); });
        registry.setFactory(WindowId::Memos, [&platform] { return new MemoWindow(platform); });
    }
    ~Windows()
    {
        // Windows closed or deleted later go now, while the platform they use still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ActivationTracker tracker;
    WindowRegistry registry;
};

// One window opened through the registry and painted.
struct Rig {
    explicit Rig(WindowId id)
        : windows(bench.platform)
        , window(windows.registry.show(id))
    {
        if (!window)
            qFatal("the window did not open");
        paintNow(*window);
    }
    BenchPlatform bench;
    Windows windows;
    ProgramWindow* window;
};

// A window with a View button, opened and viewing.
struct ViewingRig : Rig {
    ViewingRig(WindowId id, const QString& viewCaption)
        : Rig(id)
        , view(button(*window, viewCaption))
    {
        view.click();
        paintNow(*window);
    }
    // Reloads the window and views again, after its file was put back.
    void viewAgain()
    {
        window->load();
        view.click();
        paintNow(*window);
    }
    QAbstractButton& view;
};

const QString ViewUsers = QStringLiteral("View User Records");
const QString ViewRecords = QStringLiteral("View Address/Phone Records");
const QString ViewMemos = QStringLiteral("View Memos");

struct UsersRig : ViewingRig {
    UsersRig()
        : ViewingRig(WindowId::UsersBook, ViewUsers)
    {}
};
struct AddressRig : ViewingRig {
    AddressRig()
        : ViewingRig(WindowId::Addresses, ViewRecords)
    {}
};
struct MemoRig : ViewingRig {
    MemoRig()
        : ViewingRig(WindowId::Memos, ViewMemos)
    {}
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

// Bytes this process has read through read calls so far.
qint64 bytesRead()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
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

// Opening a window as the user opens it from the main window: the registry creates it, loads it,
// shows it and runs its activation step; then its first paint. With `empty`, on data files that
// hold no record. The counter file_reads is what the open read, in sizes of the window's file;
// loads is what it read in loads: against the bytes one load step alone reads on the open window
// (untimed), an estimate of how many loads an open runs.
void measureOpen(benchmark::State& state, WindowId id, const QString& file, bool empty)
{
    QTemporaryDir emptyFolder;
    const QString dataFolder = QDir::currentPath();
    if (empty) {
        for (const QString& name : {book(), phone(), memos(), callLog()}) {
            QFile f(emptyFolder.filePath(name));
            f.open(QIODevice::WriteOnly);
        }
        QDir::setCurrent(emptyFolder.path());
    }
    qint64 read = 0;
    qint64 loadRead = 0;
    int loads = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto bench = std::make_unique<BenchPlatform>();
        auto windows = std::make_unique<Windows>(bench->platform);
        const qint64 before = bytesRead();
        state.ResumeTiming();
        ProgramWindow* window = windows->registry.show(id);
        if (window)
            paintNow(*window);
        state.PauseTiming();
        read += bytesRead() - before;
        if (!window) {
            state.SkipWithError("the window did not open");
        } else if (!empty) {
            // One load step alone, on the open window: what an open read against what a load reads.
            const qint64 beforeLoad = bytesRead();
            window->load();
            loadRead += bytesRead() - beforeLoad;
            ++loads;
        }
        windows.reset();
        bench.reset();
        state.ResumeTiming();
    }
    QDir::setCurrent(dataFolder);
    const qint64 size = QFile(file).size();
    if (!empty && size > 0 && state.iterations() > 0)
        state.counters["file_reads"] = double(read) / double(state.iterations()) / double(size);
    if (loads > 0 && loadRead > 0)
        state.counters["loads"] = double(read) / double(state.iterations()) / (double(loadRead) / loads);
}

// One change of the user box to `user`, and the list painted (`painted`: the grid where the
// window has one, else the window). Back to "All" untimed.
void chooseUser(benchmark::State& state, Rig& rig, const QString& user, QWidget& painted)
{
    QComboBox& box = userBox(*rig.window);
    CommandAndPaint split;
    evictWhenCold();
    for (auto _ : state) {
        split.run([&] { box.setEditText(user); }, painted);
        state.PauseTiming();
        if (box.currentText() != user)
            state.SkipWithError("the gate refused the user");
        box.setEditText(UserSelector::AllUsers);
        paintNow(painted);
        state.ResumeTiming();
    }
    split.report(state);
}

// The window's grid painted again whole (cells, heading row, scroll bars) with nothing changed.
void repaintGridUnchanged(benchmark::State& state, WindowId id)
{
    Rig rig(id);
    PhoneGrid& grid = gridOf(*rig.window);
    paintNow(grid);
    for (auto _ : state)
        grid.repaint();
}

// View pressed and the window painted; the next press (untimed) stops viewing.
void measureView(benchmark::State& state, WindowId id, const QString& viewCaption)
{
    Rig rig(id);
    QAbstractButton& view = button(*rig.window, viewCaption);
    CommandAndPaint split;
    evictWhenCold();
    for (auto _ : state) {
        split.run([&] { view.click(); }, *rig.window);
        state.PauseTiming();
        view.click();
        paintNow(*rig.window);
        state.ResumeTiming();
    }
    split.report(state);
}

// A find that matches nothing, 20 times: it walks every record and ends with its closing
// message. The counters give the median and the worst run.
template <class R>
void measureFindNothing(benchmark::State& state)
{
    R rig;
    rig.bench.prompter.inputAnswer = BenchData::MissingText;
    QAbstractButton& find = button(*rig.window, QStringLiteral("Find"));
    std::vector<double> runs;
    evictWhenCold();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const int before = rig.bench.prompter.messages;
        find.click();
        paintNow(*rig.window);
        runs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (rig.bench.prompter.messages != before + 1)
            state.SkipWithError("Find did not report its end");
    }
    std::sort(runs.begin(), runs.end());
    if (!runs.empty()) {
        state.counters["median_ms"] =
            runs.size() % 2 ? runs[runs.size() / 2] : (runs[runs.size() / 2 - 1] + runs[runs.size() / 2]) / 2;
        state.counters["worst_ms"] = runs.back();
        state.counters["runs"] = double(runs.size());
    }
}

template <class R>
void expectMessage(benchmark::State& state, R& rig, const QString& expected)
{
    if (rig.bench.prompter.lastMessage != expected) {
        const std::string said = rig.bench.prompter.lastMessage.toStdString();
        state.SkipWithError(("the window said: " + said).c_str());
    }
}

// A command that rewrites a data file, with the window painted after it. Between rounds,
// untimed, the command's closing message is checked (when it has one), the file is put back and
// the window is set up again.
template <class R, class SetUpAgain>
void measureRewrite(benchmark::State& state, R& rig, const QString& word, const QString& file, const QString& closing,
                    SetUpAgain setUpAgain)
{
    QAbstractButton& command = button(*rig.window, word);
    CommandAndPaint split;
    evictWhenCold();
    for (auto _ : state) {
        split.run([&] { command.click(); }, *rig.window);
        state.PauseTiming();
        if (!closing.isEmpty())
            expectMessage(state, rig, closing);
        BenchData::restore(file);
        setUpAgain(rig);
        state.ResumeTiming();
    }
    split.report(state);
}

template <class R>
void measureRewrite(benchmark::State& state, const QString& word, const QString& file, const QString& closing)
{
    R rig;
    measureRewrite(state, rig, word, file, closing, [](R& r) { r.viewAgain(); });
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
        const QByteArray alarm =
            n % 2 == 0 ? everyDay : fitField(datetext::mediumTime(time), 30) + fitField(QStringLiteral("12/14/96"), 30);
        all.replace(at + length - 60, 60, alarm);
    }
    return all;
}

struct OpenCase {
    const char* name;
    WindowId id;
    const char* file;
};

const OpenCase OpenCases[] = {
    {"UsersBook", WindowId::UsersBook, "Book.dat"}, {"AddressRecords", WindowId::Addresses, "Phone.dat"},
    {"Dialer", WindowId::Dialer, "Phone.dat"},      {"PhoneLog", WindowId::PhoneLog, "Log.dat"},
    {"Memos", WindowId::Memos, "Memos.dat"},
};

} // namespace

void registerWindowBenchmarks()
{
    // --- Opening each window, at the limit and on empty files ------------------------------
    for (const OpenCase& open : OpenCases) {
        const std::string name = open.name;
        const WindowId id = open.id;
        const QString file = QString::fromLatin1(open.file);
        add(
            name + "/OpenOnEmptyFiles", Goal::Baseline, open.file,
            [id, file](benchmark::State& s) { measureOpen(s, id, file, true); }, "-", false);
        add(
            name + "/Open", Goal::Open, open.file, [id, file](benchmark::State& s) { measureOpen(s, id, file, false); },
            name + "/OpenOnEmptyFiles");
    }

    // --- Users book ------------------------------------------------------------------------
    add("UsersBook/View", Goal::ListRebuild, "Book.dat",
        [](benchmark::State& s) { measureView(s, WindowId::UsersBook, ViewUsers); });
    add("UsersBook/FindNothing", Goal::Find, "Book.dat", measureFindNothing<UsersRig>)->Iterations(20)->Repetitions(1);
    add("UsersBook/Sort", Goal::Interactive, "Book.dat", [](benchmark::State& state) {
        measureRewrite<UsersRig>(state, QStringLiteral("Sort"), book(), QStringLiteral("Users sorted"));
    });
    add("UsersBook/Delete", Goal::Delete, "Book.dat",
        [](benchmark::State& state) { measureRewrite<UsersRig>(state, QStringLiteral("Delete"), book(), QString()); });

    // --- Address records -------------------------------------------------------------------
    add("AddressRecords/Activation", Goal::Interactive, "Phone.dat", [](benchmark::State& state) {
        Rig rig(WindowId::Addresses);
        evictWhenCold();
        for (auto _ : state) {
            rig.window->activationStep();
            paintNow(*rig.window);
        }
    });
    add("AddressRecords/View", Goal::ListRebuild, "Phone.dat",
        [](benchmark::State& s) { measureView(s, WindowId::Addresses, ViewRecords); });
    add("AddressRecords/ChooseUser", Goal::ListRebuild, "Phone.dat", [](benchmark::State& state) {
        AddressRig rig;
        const QString user = userBox(*rig.window).itemText(1).trimmed();
        rig.bench.prompter.passwordAnswer = passwordOf(user);
        chooseUser(state, rig, user, *rig.window);
    });
    add("AddressRecords/FindNothing", Goal::Find, "Phone.dat", measureFindNothing<AddressRig>)
        ->Iterations(20)
        ->Repetitions(1);
    add("AddressRecords/Sort", Goal::Interactive, "Phone.dat", [](benchmark::State& state) {
        measureRewrite<AddressRig>(state, QStringLiteral("Sort"), phone(), QStringLiteral("Sort completed"));
    });
    add("AddressRecords/Delete", Goal::Delete, "Phone.dat", [](benchmark::State& state) {
        measureRewrite<AddressRig>(state, QStringLiteral("Delete"), phone(),
                                   QStringLiteral("Address/Phone Record deleted"));
    });

    // --- Dialer ----------------------------------------------------------------------------
    add("Dialer/Activation", Goal::Interactive, "Phone.dat", [](benchmark::State& state) {
        Rig rig(WindowId::Dialer);
        evictWhenCold();
        for (auto _ : state) {
            rig.window->activationStep();
            paintNow(*rig.window);
        }
    });
    // The list of "All" made again (a third of the file) and the grid painted.
    add("Dialer/GridFill", Goal::ListRebuild, "Phone.dat", [](benchmark::State& state) {
        Rig rig(WindowId::Dialer);
        auto& dialer = static_cast<DialerWindow&>(*rig.window);
        PhoneGrid& grid = gridOf(dialer);
        evictWhenCold();
        for (auto _ : state) {
            dialer.gridfill();
            paintNow(grid);
            if (grid.gridRows() == 0)
                state.SkipWithError("the grid is empty");
        }
    });
    // The floor of every rebuild of the grid: the whole grid painted again (cells, heading row
    // and scroll bars) with nothing changed. Reported beside the rebuilds, not judged.
    add(
        "Dialer/RepaintUnchanged", Goal::Reference, "Phone.dat",
        [](benchmark::State& state) { repaintGridUnchanged(state, WindowId::Dialer); }, "ReadReused/Phone.dat", false);
    add("Dialer/ChooseUser", Goal::ListRebuild, "Phone.dat", [](benchmark::State& state) {
        Rig rig(WindowId::Dialer);
        const QString user = userBox(*rig.window).itemText(1).trimmed();
        rig.bench.prompter.passwordAnswer = passwordOf(user);
        chooseUser(state, rig, user, gridOf(*rig.window));
    });
    add("Dialer/Sort", Goal::Interactive, "Phone.dat", [](benchmark::State& state) {
        Rig rig(WindowId::Dialer);
        measureRewrite(state, rig, QStringLiteral("Sort"), phone(), QStringLiteral("Sort completed"),
                       [](Rig& r) { r.window->load(); });
    });

    // --- Phone log -------------------------------------------------------------------------
    add("PhoneLog/Activation", Goal::Interactive, "Log.dat", [](benchmark::State& state) {
        Rig rig(WindowId::PhoneLog);
        evictWhenCold();
        for (auto _ : state) {
            rig.window->activationStep();
            paintNow(*rig.window);
        }
    });
    add(
        "PhoneLog/RepaintUnchanged", Goal::Reference, "Log.dat",
        [](benchmark::State& state) { repaintGridUnchanged(state, WindowId::PhoneLog); }, "ReadReused/Log.dat", false);
    add("PhoneLog/ChooseUser", Goal::ListRebuild, "Log.dat", [](benchmark::State& state) {
        Rig rig(WindowId::PhoneLog);
        const QString user = userBox(*rig.window).itemText(1).trimmed();
        rig.bench.prompter.passwordAnswer = passwordOf(user, true);
        chooseUser(state, rig, user, gridOf(*rig.window));
    });
    // The newest call of "All" and every call of the same moment go by rewrite; the grid is
    // filled again and painted.
    add("PhoneLog/Delete", Goal::Delete, "Log.dat", [](benchmark::State& state) {
        Rig rig(WindowId::PhoneLog);
        measureRewrite(state, rig, QStringLiteral("Delete"), callLog(), QString(), [&state](Rig& r) {
            if (gridOf(*r.window).gridRows() == 0)
                state.SkipWithError("the grid is empty after the delete");
            r.window->load();
        });
    });

    // --- Memos -----------------------------------------------------------------------------
    add("Memos/Activation", Goal::Interactive, "Memos.dat", [](benchmark::State& state) {
        Rig rig(WindowId::Memos);
        evictWhenCold();
        for (auto _ : state) {
            rig.window->activationStep();
            paintNow(*rig.window);
        }
    });
    add("Memos/View", Goal::ListRebuild, "Memos.dat",
        [](benchmark::State& s) { measureView(s, WindowId::Memos, ViewMemos); });
    // One change of the user box while viewing: the gate, then the list of the memos to that
    // user and to "All", the window painted.
    add("Memos/ChooseUser", Goal::ListRebuild, "Memos.dat", [](benchmark::State& state) {
        MemoRig rig;
        QComboBox& box = userBox(*rig.window);
        QString user = box.itemText(0);
        for (int i = 0; trimBlanks(user) == UserSelector::AllUsers; ++i)
            user = box.itemText(i);
        rig.bench.prompter.passwordAnswer = passwordOf(trimBlanks(user), true);
        chooseUser(state, rig, user, *rig.window);
    });
    add("Memos/FindNothing", Goal::Find, "Memos.dat", measureFindNothing<MemoRig>)->Iterations(20)->Repetitions(1);
    add("Memos/Delete", Goal::Delete, "Memos.dat",
        [](benchmark::State& state) { measureRewrite<MemoRig>(state, QStringLiteral("Delete"), memos(), QString()); });

    // --- Alarms ----------------------------------------------------------------------------
    // One tick of the memo window's timer over 32767 alarm keys, none due, on the system
    // clock: it compares keys with the clock and reads no file.
    add(
        "Alarms/Tick", Goal::Tick, "Memos.dat",
        [](benchmark::State& state) {
            QFile file(memos());
            if (!file.open(QIODevice::WriteOnly) || file.write(memosWithAlarmsNotDue()) < 0) {
                state.SkipWithError("Memos.dat could not be written");
                return;
            }
            file.close();
            BenchPlatform bench;
            SystemClock clock;
            Platform platform{bench.prompter,    bench.clipboard,  bench.printer, bench.serialPort,
                              bench.settings,    bench.helpViewer, clock,         bench.phoneHandover,
                              bench.fileChooser, bench.notifier};
            {
                MemoWindow window(platform);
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
        },
        {}, false);

    // What a rebuild of a grid cannot go below: the read of its file, on a change of the user box
    // the read of the users book by the password gate, and the grid painted once.
    setFloor("Dialer/GridFill", {"ReadReused/Phone.dat", "Dialer/RepaintUnchanged"});
    setFloor("Dialer/ChooseUser", {"ReadReused/Phone.dat", "ReadReused/Book.dat", "Dialer/RepaintUnchanged"});
    setFloor("PhoneLog/ChooseUser", {"ReadReused/Log.dat", "ReadReused/Book.dat", "PhoneLog/RepaintUnchanged"});
}

} // namespace ves::bench
