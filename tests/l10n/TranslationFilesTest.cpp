// The .ts files as they are shipped: every entry translated, and every translation keeps what the
// program and Qt read in its source: the %1 placeholders, the access key's "&", the line breaks;
// and no two items of one menu, nor two of a window's menu titles and buttons, share an access key
// in a language when they do not in English.
#include "shell/settings/Translations.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>

namespace ves::test {
namespace {

struct Entry {
    QString context;
    QString source;
    QString translation;
    bool unfinished = false;
};

// An element's text; lupdate writes a character XML cannot carry (the CR of a CR LF pair) as
// <byte value="xd"/>.
QString readText(QXmlStreamReader& xml)
{
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == u"byte")
            text += QChar(xml.attributes().value(QStringLiteral("value")).mid(1).toUInt(nullptr, 16));
        else if (xml.isEndElement() && xml.name() != u"byte")
            break;
    }
    return text;
}

std::vector<Entry> readEntries(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    std::vector<Entry> entries;
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"message")
            entry = Entry{context, {}, {}, false};
        else if (xml.name() == u"source")
            entry.source = readText(xml);
        else if (xml.name() == u"translation") {
            const QString type = xml.attributes().value(QStringLiteral("type")).toString();
            entry.unfinished = type == u"unfinished";
            // Entries lupdate keeps for texts the program no longer has do not count.
            const bool gone = type == u"vanished" || type == u"obsolete";
            entry.translation = readText(xml);
            if (!gone)
                entries.push_back(entry);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return entries;
}

QStringList placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%L?\\d{1,2}"));
    QStringList found;
    for (auto match = placeholder.globalMatch(text); match.hasNext();)
        found << match.next().captured().remove(u'L');
    found.sort();
    return found;
}

// A single "&" marks an access key; "&&" shows one ampersand.
qsizetype accessKeys(const QString& text)
{
    QString rest = text;
    rest.remove(QStringLiteral("&&"));
    return rest.count(u'&');
}

class TranslationFile : public ::testing::TestWithParam<QString> {};

TEST_P(TranslationFile, EveryEntryIsTranslatedAndKeepsWhatTheProgramReads)
{
    const auto entries = readEntries(QStringLiteral(VESMARIN_TRANSLATIONS_DIR "/vesmarin_%1.ts").arg(GetParam()));
    ASSERT_FALSE(entries.empty());
    for (const Entry& entry : entries) {
        const std::string where = (entry.context + QStringLiteral(": ") + entry.source).toStdString();
        EXPECT_FALSE(entry.unfinished) << where;
        EXPECT_FALSE(entry.translation.isEmpty()) << where;
        EXPECT_EQ(placeholders(entry.translation), placeholders(entry.source)) << where;
        EXPECT_EQ(accessKeys(entry.translation), accessKeys(entry.source)) << where;
        EXPECT_EQ(entry.translation.count(u'\n'), entry.source.count(u'\n')) << where;
        EXPECT_EQ(entry.translation.count(u'\r'), entry.source.count(u'\r')) << where;
    }
}

// The letter an "&" marks, in small letters; none for a text without one.
QChar accessKey(const QString& text)
{
    QString rest = text;
    rest.remove(QStringLiteral("&&"));
    const qsizetype at = rest.indexOf(u'&');
    return at >= 0 && at + 1 < rest.size() ? rest.at(at + 1).toLower() : QChar();
}

// Items one key press chooses among, by their English texts, in their form's context: a menu's
// items, or a window's menu titles and the buttons and boxes its Alt keys reach.
struct Menu {
    QString context;
    QString name;
    QStringList items;
};

// The menus of a .ui form, listed as each adds its actions and menus, and the window: the titles
// its menu bar lists and the texts of its other widgets.
std::vector<Menu> menusOf(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    QString context;
    QHash<QString, QString> texts;                      // action or menu name -> its text
    std::vector<std::pair<QString, QStringList>> added; // menu or menu bar -> the names it adds
    std::vector<std::pair<QString, bool>> owners;       // the enclosing widgets and actions, innermost last
    QStringList widgets;                                // the widgets that are no menus, in order
    QString menuBar;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && (xml.name() == u"widget" || xml.name() == u"action"))
            owners.pop_back();
        if (!xml.isStartElement())
            continue;
        const auto attribute = [&](const char* name) { return xml.attributes().value(QLatin1String(name)).toString(); };
        if (xml.name() == u"class" && context.isEmpty()) {
            context = xml.readElementText();
        } else if (xml.name() == u"widget" || xml.name() == u"action") {
            const bool menu = attribute("class") == u"QMenu" || attribute("class") == u"QMenuBar";
            owners.emplace_back(attribute("name"), menu);
            if (menu)
                added.emplace_back(attribute("name"), QStringList());
            else if (xml.name() == u"widget")
                widgets << attribute("name");
            if (attribute("class") == u"QMenuBar")
                menuBar = attribute("name");
        } else if (xml.name() == u"addaction" && !owners.empty() && owners.back().second) {
            for (auto& [menu, names] : added)
                if (menu == owners.back().first)
                    names << attribute("name");
        } else if (xml.name() == u"property" && !owners.empty()
                   && (attribute("name") == u"text" || attribute("name") == u"title")) {
            xml.readNextStartElement();
            if (xml.name() == u"string")
                texts.insert(owners.back().first, xml.readElementText());
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    std::vector<Menu> menus;
    Menu window{context, QStringLiteral("window"), {}};
    for (const auto& [menu, names] : added) {
        Menu listed{context, menu, {}};
        for (const QString& name : names)
            if (texts.contains(name))
                listed.items << texts.value(name);
        if (menu == menuBar)
            window.items = listed.items;
        else
            menus.push_back(listed);
    }
    for (const QString& name : widgets)
        if (texts.contains(name))
            window.items << texts.value(name);
    menus.push_back(window);
    return menus;
}

std::vector<Menu> allMenus()
{
    std::vector<Menu> menus;
    QDirIterator forms(QStringLiteral(VESMARIN_SOURCE_DIR), {QStringLiteral("*.ui")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (forms.hasNext()) {
        const std::vector<Menu> found = menusOf(forms.next());
        menus.insert(menus.end(), found.begin(), found.end());
    }
    return menus;
}

TEST_P(TranslationFile, NoTwoItemsOfAMenuOrWindowShareAnAccessKeyTheyDoNotShareInEnglish)
{
    QHash<QString, QString> translated; // context and source -> translation
    for (const Entry& entry : readEntries(QStringLiteral(VESMARIN_TRANSLATIONS_DIR "/vesmarin_%1.ts").arg(GetParam())))
        translated.insert(entry.context + u'\x1f' + entry.source, entry.translation);
    const std::vector<Menu> menus = allMenus();
    ASSERT_GT(menus.size(), 10u);
    for (const Menu& menu : menus) {
        for (qsizetype i = 0; i < menu.items.size(); ++i) {
            for (qsizetype j = i + 1; j < menu.items.size(); ++j) {
                const QString first = translated.value(menu.context + u'\x1f' + menu.items[i], menu.items[i]);
                const QString second = translated.value(menu.context + u'\x1f' + menu.items[j], menu.items[j]);
                if (accessKey(menu.items[i]) != accessKey(menu.items[j])) {
                    EXPECT_TRUE(accessKey(first).isNull() || accessKey(first) != accessKey(second))
                        << (menu.context + u' ' + menu.name + QStringLiteral(": ") + first + QStringLiteral(" / ")
                            + second)
                               .toStdString();
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationFile, ::testing::ValuesIn(translatedLanguages()),
                         [](const auto& info) { return info.param.toStdString(); });

// The checks themselves catch what a careless translation does.
TEST(TranslationChecks, SeePlaceholdersAndAccessKeys)
{
    EXPECT_EQ(placeholders(QStringLiteral("Record %1 of %2")), (QStringList{"%1", "%2"}));
    EXPECT_EQ(placeholders(QStringLiteral("%2 von %1")), placeholders(QStringLiteral("%1 of %2")));
    EXPECT_NE(placeholders(QStringLiteral("Eintrag %1")), placeholders(QStringLiteral("Record %1 of %2")));
    EXPECT_EQ(accessKeys(QStringLiteral("&File")), 1);
    EXPECT_EQ(accessKeys(QStringLiteral("Tom && Jerry")), 0);
    EXPECT_EQ(accessKeys(QStringLiteral("Datei")), 0);
    EXPECT_EQ(accessKey(QStringLiteral("E&xit")), u'x');
    EXPECT_EQ(accessKey(QStringLiteral("&Fichier")), accessKey(QStringLiteral("&Fiches")));
    EXPECT_TRUE(accessKey(QStringLiteral("Tom && Jerry")).isNull());
}

} // namespace
} // namespace ves::test
