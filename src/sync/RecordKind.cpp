/*
 * Implements the two record kinds a sync knows, address records carried as vCards and memos
 * carried as VTODO tasks, and chooses one for a target. Shared templates walk
 * RecordTraits<R>::Fields to find where a field lies in a fixed-width record, to build the
 * canonical form used to compare a local record with a server copy, and to score how alike two
 * records are. Multiget REPORT bodies are built here, while turning records into server copies and
 * back is left to the mapping functions and wrapped into a ServerRecord. An address book's vCard
 * version for new cards starts as CardVersion::V3 and changes only after takeFormat gets the
 * collection's answer.
 */
#include "sync/RecordKind.h"

#include "store/Blanks.h"
#include "store/Records.h"
#include "sync/Multistatus.h"
#include "sync/mapping/RecordMapping.h"

#include <QCoreApplication>

#include <algorithm>
#include <initializer_list>

namespace ves::sync {

namespace {

// Sums the widths of the fields before the member, in Fields order: with widths 30, 20 and 10 and
// the member third, the offset is 50.
template <class R>
constexpr int offsetOf(QString R::*member)
{
    int offset = 0;
    for (const auto& field : RecordTraits<R>::Fields) {
        if (field.member == member)
            return offset;
        offset += field.width;
    }
    // Reached only when the member is not one of the Fields.
    return -1;
}

// The member's width from Fields, or 0 when it is not listed there.
template <class R>
constexpr int widthOf(QString R::*member)
{
    for (const auto& field : RecordTraits<R>::Fields)
        if (field.member == member)
            return field.width;
    return 0;
}

// The fields trimmed; those the server does not hold left out.
template <class R>
QByteArray canonicalOf(const QByteArray& bytes, std::initializer_list<QString R::*> notOnServer = {})
{
    R record = decodeRecord<R>(bytes);
    // A field named in notOnServer becomes empty whatever it held, so two records that differ only
    // there give equal canonical bytes.
    for (const auto& field : RecordTraits<R>::Fields)
        record.*field.member = std::find(notOnServer.begin(), notOnServer.end(), field.member) != notOnServer.end()
            ? QString()
            : trimBlanks(record.*field.member);
    // The trimmed fields are encoded again, so the result has the record's fixed layout and
    // compares byte for byte.
    return encodeRecord(record);
}

template <class R>
int alike(const R& a, const R& b, QString R::*heaviest, std::initializer_list<QString R::*> shared)
{
    // Fields in `shared` are skipped, and a field scores only when a's trimmed text is non-empty
    // and equal to b's, so two blanks never count; a matching heaviest field plus one other
    // matching field gives 3.
    int score = 0;
    for (const auto& field : RecordTraits<R>::Fields) {
        if (std::find(shared.begin(), shared.end(), field.member) != shared.end())
            continue;
        const QString left = trimBlanks(a.*field.member);
        if (!left.isEmpty() && left == trimBlanks(b.*field.member))
            score += field.member == heaviest ? 2 : 1;
    }
    return score;
}

QByteArray multiget(const char* report, const char* prefix, const char* ns, const char* data,
                    const QByteArrayList& hrefs)
{
    // For address records this gives <card:addressbook-multiget xmlns:d="DAV:"
    // xmlns:card="..."><d:prop><d:getetag/><card:address-data/></d:prop> then one <d:href> per
    // entry; the hrefs go in as given, so they must be escaped before, and an empty list asks for
    // none.
    QByteArray body = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<";
    body += prefix;
    body += ':';
    body += report;
    body += " xmlns:d=\"DAV:\" xmlns:";
    body += prefix;
    body += "=\"";
    body += ns;
    body += "\"><d:prop><d:getetag/><";
    body += prefix;
    body += ':';
    body += data;
    body += "/></d:prop>";
    for (const QByteArray& href : hrefs)
        body += "<d:href>" + href + "</d:href>";
    body += "</";
    body += prefix;
    body += ':';
    body += report;
    body += '>';
    return body;
}

// The text of the first property of that name (unfolded, unescaped enough to name a thing).
QString firstValue(const QByteArray& copy, const QByteArray& name)
{
    QByteArray unfolded = copy;
    // Undoes line folding: a line break followed by a space or tab joins the continuation to the
    // line before.
    unfolded.replace("\r\n ", "").replace("\r\n\t", "").replace("\n ", "").replace("\n\t", "");
    for (const QByteArray& line : unfolded.split('\n')) {
        const int colon = line.indexOf(':');
        if (colon < 0)
            continue;
        // The key is the text before the first colon with any ";" parameters cut off and
        // uppercased, so "fn;charset=utf-8:Mary" matches a `name` of "FN"; `name` must therefore
        // be given in upper case.
        const QByteArray key = line.left(colon).split(';').first().trimmed().toUpper();
        if (key == name)
            return QString::fromUtf8(line.mid(colon + 1).trimmed()).replace(QLatin1String("\\,"), QLatin1String(","));
    }
    // An empty name when no line carries that property.
    return {};
}

template <class R>
ServerRecord asServerRecord(const FromServer<R>& mapped)
{
    ServerRecord result;
    // The record bytes are filled only when the mapping produced a record; whyNot and shortened
    // are passed on either way.
    if (mapped.record)
        result.record = encodeRecord(*mapped.record);
    result.whyNot = mapped.whyNot;
    result.shortened = mapped.shortened;
    return result;
}

class AddressRecords final : public RecordKind {
public:
    // The international prefix is set once here and goes into every card written or read through
    // m_rules.
    explicit AddressRecords(const QString& internationalPrefix) { m_rules.internationalPrefix = internationalPrefix; }
    const char* dataFile() const override { return RecordTraits<PhoneRecord>::DataFile; }
    const char* tempFile() const override { return RecordTraits<PhoneRecord>::TempFile; }
    int recordLength() const override { return RecordTraits<PhoneRecord>::Length; }
    int ownerOffset() const override { return offsetOf<PhoneRecord>(&PhoneRecord::Owner); }
    int ownerWidth() const override { return widthOf<PhoneRecord>(&PhoneRecord::Owner); }
    QByteArray contentType() const override { return "text/vcard; charset=utf-8"; }
    QString fileExtension() const override { return QStringLiteral(".vcf"); }
    QByteArray multigetQuery(const QByteArrayList& hrefs) const override
    {
        return multiget("addressbook-multiget", "card", CardNs, "address-data", hrefs);
    }
    const char* dataNamespace() const override { return CardNs; }
    const char* dataProperty() const override { return "address-data"; }

    QByteArray formatQuery() const override
    {
        return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<d:propfind xmlns:d=\"DAV:\" xmlns:card=\""
            + QByteArray(CardNs) + "\"><d:prop><card:supported-address-data/></d:prop></d:propfind>";
    }
    void takeFormat(const DavResponse* collection) override
    {
        // A missing collection answer or a missing supported-address-data property both hand
        // preferredCardVersion an empty list.
        const DavProperty* taken = collection ? collection->property(CardNs, "supported-address-data") : nullptr;
        m_newCardVersion = preferredCardVersion(taken ? taken->cardVersions : QStringList());
    }

    QByteArray toServer(const QByteArray& record, const QByteArray& uid, const QByteArray& serverCopy) const override
    {
        return cardOfRecord(decodeRecord<PhoneRecord>(record), uid, serverCopy, m_newCardVersion, m_rules);
    }
    ServerRecord fromServer(const QByteArray& serverCopy, const QString& owner, const QByteArray& local) const override
    {
        // A copy, so that the rate of one local record never stays in m_rules for the next card.
        CardRules rules = m_rules;
        if (!local.isEmpty()) {
            const PhoneRecord kept = decodeRecord<PhoneRecord>(local);
            // The rate is not on the server, so the replaced record's rate and period are carried
            // into the record made from the card; with no local record they stay as m_rules holds
            // them.
            rules.rate = trimBlanks(kept.Rate);
            rules.ratePeriod = trimBlanks(kept.RatePeriod);
        }
        return asServerRecord(recordOfCard(serverCopy, owner, rules));
    }
    QByteArray uidOf(const QByteArray& serverCopy) const override { return uidOfCard(serverCopy); }
    bool holdsOne(const QByteArray& serverCopy) const override
    {
        return serverCopy.contains("BEGIN:VCARD") || serverCopy.contains("begin:vcard");
    }
    // The rate stays on this computer.
    QByteArray canonical(const QByteArray& record) const override
    {
        return canonicalOf<PhoneRecord>(record, {&PhoneRecord::Rate, &PhoneRecord::RatePeriod});
    }
    int likeness(const QByteArray& a, const QByteArray& b) const override
    {
        // Name counts twice; Owner, Rate and RatePeriod are not counted, so two records of one
        // owner with the same name and phone score 3.
        return alike(decodeRecord<PhoneRecord>(a), decodeRecord<PhoneRecord>(b), &PhoneRecord::Name,
                     {&PhoneRecord::Owner, &PhoneRecord::Rate, &PhoneRecord::RatePeriod});
    }
    QString nameOf(const QByteArray& record) const override
    {
        return QCoreApplication::translate("Vesmarin", "The address record \"%1\"")
            .arg(trimBlanks(decodeRecord<PhoneRecord>(record).Name));
    }
    QString nameOnServer(const QByteArray& serverCopy) const override
    {
        return QCoreApplication::translate("Vesmarin", "The card \"%1\"").arg(firstValue(serverCopy, "FN"));
    }

private:
    CardRules m_rules;
    // The version new cards are written in; it changes only in takeFormat.
    CardVersion m_newCardVersion = CardVersion::V3;
};

class Memos final : public RecordKind {
public:
    const char* dataFile() const override { return RecordTraits<MemoRecord>::DataFile; }
    const char* tempFile() const override { return RecordTraits<MemoRecord>::TempFile; }
    int recordLength() const override { return RecordTraits<MemoRecord>::Length; }
    int ownerOffset() const override { return offsetOf<MemoRecord>(&MemoRecord::MemoTo); }
    int ownerWidth() const override { return widthOf<MemoRecord>(&MemoRecord::MemoTo); }
    QByteArray contentType() const override { return "text/calendar; charset=utf-8"; }
    QString fileExtension() const override { return QStringLiteral(".ics"); }
    QByteArray multigetQuery(const QByteArrayList& hrefs) const override
    {
        return multiget("calendar-multiget", "cal", CalNs, "calendar-data", hrefs);
    }
    const char* dataNamespace() const override { return CalNs; }
    const char* dataProperty() const override { return "calendar-data"; }

    QByteArray toServer(const QByteArray& record, const QByteArray& uid, const QByteArray& serverCopy) const override
    {
        return todoOfMemo(decodeRecord<MemoRecord>(record), uid, serverCopy);
    }
    // A task that tells neither its start nor its creation keeps the date of the memo it replaces.
    ServerRecord fromServer(const QByteArray& serverCopy, const QString& owner, const QByteArray& local) const override
    {
        // The replaced memo's MemoDate is passed as it is stored; with no local record an empty
        // QString goes in.
        return asServerRecord(
            memoOfTodo(serverCopy, owner, local.isEmpty() ? QString() : decodeRecord<MemoRecord>(local).MemoDate));
    }
    QByteArray uidOf(const QByteArray& serverCopy) const override { return uidOfTodo(serverCopy); }
    // Only a VTODO counts, so a calendar item holding only an event is not taken as a memo.
    bool holdsOne(const QByteArray& serverCopy) const override { return serverCopy.contains("BEGIN:VTODO"); }
    QByteArray canonical(const QByteArray& record) const override { return canonicalOf<MemoRecord>(record); }
    int likeness(const QByteArray& a, const QByteArray& b) const override
    {
        // MemoDate counts twice and MemoTo, the owner, is skipped.
        return alike(decodeRecord<MemoRecord>(a), decodeRecord<MemoRecord>(b), &MemoRecord::MemoDate,
                     {&MemoRecord::MemoTo});
    }
    QString nameOf(const QByteArray& record) const override
    {
        const QString text = trimBlanks(decodeRecord<MemoRecord>(record).MemoText);
        // Keeps the text up to the first '\r' or '\n'; a 55-character first line is shown as its
        // first 40 characters followed by "...", 43 in all.
        QString firstLine = text.section(QLatin1Char('\r'), 0, 0).section(QLatin1Char('\n'), 0, 0).trimmed();
        if (firstLine.size() > 40)
            firstLine = firstLine.left(40) + QStringLiteral("...");
        return QCoreApplication::translate("Vesmarin", "The memo \"%1\"").arg(firstLine);
    }
    QString nameOnServer(const QByteArray& serverCopy) const override
    {
        return QCoreApplication::translate("Vesmarin", "The task \"%1\"").arg(firstValue(serverCopy, "SUMMARY"));
    }
};

} // namespace

std::unique_ptr<RecordKind> RecordKind::of(const SyncTarget& target)
{
    // Any kind other than Memos gets address records, with the target's international prefix.
    if (target.kind == SyncTarget::Kind::Memos)
        return std::make_unique<Memos>();
    return std::make_unique<AddressRecords>(target.internationalPrefix);
}

} // namespace ves::sync
