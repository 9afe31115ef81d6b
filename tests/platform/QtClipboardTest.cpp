/*
 * Checks that text set through QtClipboard reaches the application's system clipboard unchanged,
 * CR LF included, reads back the same through the wrapper, and reads back empty after clear.
 */
#include "platform/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace ves {
namespace {

TEST(QtClipboardTest, PutsPlainTextOnTheSystemClipboardAndClearsIt)
{
    QtClipboard clipboard;
    clipboard.setText(QStringLiteral("John Smith\r\n12 Elm St."));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("John Smith\r\n12 Elm St."));
    EXPECT_EQ(clipboard.text(), QStringLiteral("John Smith\r\n12 Elm St."));

    clipboard.clear();
    EXPECT_TRUE(clipboard.text().isEmpty());
}

} // namespace
} // namespace ves
