// The sync's progress box under a real window manager: its Cancel (here the Escape key, as the
// user presses it) ends a sync whose server thinks long over its listing at once, not when the
// server answers minutes later.
#include "ScriptedServer.h"
#include "X11Tools.h"
#include "syncui/SyncCommand.h"
#include "syncui/SyncJob.h"

#include <QDir>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace ves::test {
namespace {

TEST(SyncCancelX11Test, EscapeInTheProgressBoxEndsASyncThatWaitsForItsListing)
{
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(data.path()));

    // Takes the request and says nothing, as a server reading every card of a big collection.
    auto silent = std::make_unique<sync::testing::ScriptedServer>(QByteArray());
    const sync::SyncTarget target{sync::SyncTarget::Kind::AddressRecords,
                                  QStringLiteral("Mary"),
                                  {silent->url(), QStringLiteral("alice"), QStringLiteral("secret")},
                                  silent->url().resolved(QUrl(QStringLiteral("/c/")))};
    QWidget window;
    window.setWindowTitle(QStringLiteral("Address records"));
    ASSERT_TRUE(x11::showAndWait(&window));

    bool pressed = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &window, [&] {
        auto* box = window.findChild<QProgressDialog*>(QStringLiteral("syncProgressDialog"));
        if (!pressed && box && box->isVisible() && box->isActiveWindow())
            pressed = x11::pressKeys(QStringLiteral("Escape"));
    });
    watch.start(200);
    // Should the key be held back, the server goes away after a while: the sync then ends
    // with its message instead of as cancelled.
    QTimer::singleShot(20000, &window, [&silent] { silent.reset(); });

    const std::optional<sync::SyncSummary> summary = runSync(engineSyncJobs(), {target}, &window);
    QDir::setCurrent(before);
    EXPECT_TRUE(pressed) << "the progress box did not become active";
    ASSERT_TRUE(summary.has_value());
    EXPECT_TRUE(summary->cancelled) << qPrintable(summary->error);
    EXPECT_TRUE(summary->error.isEmpty()) << qPrintable(summary->error);
}

} // namespace
} // namespace ves::test
