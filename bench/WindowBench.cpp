// The users book and the address records window at the record limit, driven as a user drives
// them: their buttons clicked on Qt's offscreen platform, every question answered Yes/OK.
#include "BenchData.h"
#include "BenchDoubles.h"
#include "BenchRegistry.h"

#include "addresses/AddressRecords.h"
#include "shell/UserSelector.h"
#include "store/Blanks.h"
#include "store/Records.h"
#include "users/UsersBook.h"

#include <QAbstractButton>
#include <QComboBox>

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

// The password of the user who decides for `name` in the address window: the first user of
// that name who has one.
QString passwordOf(const QString& name)
{
    const QByteArray& all = BenchData::pristine(book());
    const int length = RecordTraits<UserRecord>::Length;
    for (qsizetype at = 0; at + length <= all.size(); at += length) {
        const UserRecord user = decodeRecord<UserRecord>(QByteArrayView(all).sliced(at, length));
        if (trimBlanks(user.Name) == name && !trimBlanks(user.Password).isEmpty())
            return trimBlanks(user.Password);
    }
    return {};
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
    add("UsersBook/FindNothing", Goal::Interactive, "Book.dat", [](benchmark::State& state) {
        UsersBookRig rig;
        rig.bench.prompter.inputAnswer = BenchData::MissingText;
        for (auto _ : state) {
            const int before = rig.bench.prompter.messages;
            click(rig.window, "Image6");
            if (rig.bench.prompter.messages != before + 1)
                state.SkipWithError("Find did not report its end");
        }
    });
    add("UsersBook/Sort", Goal::Interactive, "Book.dat", [](benchmark::State& state) {
        UsersBookRig rig;
        for (auto _ : state) {
            click(rig.window, "Image1");
            state.PauseTiming();
            expectMessage(state, rig, QStringLiteral("Users sorted"));
            BenchData::restore(book());
            rig.view();
            state.ResumeTiming();
        }
    });
    add("UsersBook/Delete", Goal::Delete, "Book.dat", [](benchmark::State& state) {
        UsersBookRig rig;
        for (auto _ : state) {
            click(rig.window, "Image3");
            state.PauseTiming();
            BenchData::restore(book());
            rig.view();
            state.ResumeTiming();
        }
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
        auto* box = rig.window.findChild<QComboBox*>(QStringLiteral("Combo1"));
        const QString user = box->itemText(1).trimmed();
        rig.bench.prompter.passwordAnswer = passwordOf(user);
        for (auto _ : state) {
            box->setEditText(user);   // the gate, then the list of that user's records
            state.PauseTiming();
            if (box->currentText() != user)
                state.SkipWithError("the gate refused the user");
            box->setEditText(UserSelector::AllUsers);
            state.ResumeTiming();
        }
    });
    add("AddressRecords/FindNothing", Goal::Interactive, "Phone.dat", [](benchmark::State& state) {
        AddressRig rig;
        rig.bench.prompter.inputAnswer = BenchData::MissingText;
        for (auto _ : state) {
            const int before = rig.bench.prompter.messages;
            click(rig.window, "Image6");
            if (rig.bench.prompter.messages != before + 1)
                state.SkipWithError("Find did not report its end");
        }
    });
    add("AddressRecords/Sort", Goal::Interactive, "Phone.dat", [](benchmark::State& state) {
        AddressRig rig;
        for (auto _ : state) {
            click(rig.window, "Image5");
            state.PauseTiming();
            expectMessage(state, rig, QStringLiteral("Sort completed"));
            BenchData::restore(phone());
            rig.view();
            state.ResumeTiming();
        }
    });
    add("AddressRecords/Delete", Goal::Delete, "Phone.dat", [](benchmark::State& state) {
        AddressRig rig;
        for (auto _ : state) {
            click(rig.window, "Image3");
            state.PauseTiming();
            expectMessage(state, rig, QStringLiteral("Address/Phone Record deleted"));
            BenchData::restore(phone());
            rig.view();
            state.ResumeTiming();
        }
    });
}

} // namespace ves::bench
