// The .ts files as they are shipped: every entry translated, and every translation keeps what the
// program and Qt read in its source: the %1 placeholders, the access key's "&", the line breaks.
#include "shell/settings/Translations.h"

#include <QFile>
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
}

} // namespace
} // namespace ves::test
