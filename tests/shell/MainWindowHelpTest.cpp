// The help manual compiled into the program: every page the contents page leads to is there, and
// every link between the pages lands on a page (and a place on it) that exists.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QUrl>

#include <optional>

#include <gtest/gtest.h>

namespace ves::test {
namespace {

const QUrl ContentsPage(QStringLiteral("qrc:/help/index.html"));

// The page's text, or nothing when the resources hold no such page.
std::optional<QString> pageText(const QUrl& page)
{
    QFile file(QLatin1Char(':') + page.path());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(file.readAll());
}

QStringList linksOf(const QString& html)
{
    static const QRegularExpression href(QStringLiteral("href=\"([^\"]+)\""));
    QStringList links;
    for (const QRegularExpressionMatch& match : href.globalMatch(html))
        links << match.captured(1);
    return links;
}

bool hasPlace(const QString& html, const QString& fragment)
{
    return html.contains(QStringLiteral("id=\"%1\"").arg(fragment))
        || html.contains(QStringLiteral("name=\"%1\"").arg(fragment));
}

TEST(MainWindowHelpTest, EveryPageReachedFromTheContentsExistsAndEveryLinkLands)
{
    QStringList pending{ContentsPage.toString()};
    QSet<QString> reached;
    while (!pending.isEmpty()) {
        const QUrl page(pending.takeFirst());
        if (reached.contains(page.path()))
            continue;
        reached.insert(page.path());
        const auto html = pageText(page);
        ASSERT_TRUE(html) << page.toString().toStdString();

        for (const QString& link : linksOf(*html)) {
            const QUrl target = page.resolved(QUrl(link));
            if (target.scheme() != page.scheme())
                continue; // a web address, opened outside the program
            SCOPED_TRACE(page.path().toStdString() + " -> " + link.toStdString());
            const auto targetHtml = pageText(target);
            ASSERT_TRUE(targetHtml) << "no such page in the resources";
            if (target.hasFragment()) {
                EXPECT_TRUE(hasPlace(*targetHtml, target.fragment())) << "no such place on the page";
            }
            QUrl withoutPlace = target;
            withoutPlace.setFragment({});
            pending << withoutPlace.toString();
        }
    }

    // The contents page leads to one page for each window, and no page is left out.
    for (const char* page : {"main-window.html", "users-book.html", "addresses.html", "dialer.html", "phone-log.html",
                             "memos.html", "backup.html", "printing.html"})
        EXPECT_TRUE(reached.contains(QStringLiteral("/help/") + page)) << page;
    for (const QString& page : QDir(QStringLiteral(":/help")).entryList({QStringLiteral("*.html")}))
        EXPECT_TRUE(reached.contains(QStringLiteral("/help/") + page)) << page.toStdString() << " is not linked";
}

} // namespace
} // namespace ves::test
