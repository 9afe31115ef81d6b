#pragma once

#include "sync/Multistatus.h"
#include "sync/SyncRun.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace ves::sync {

// What the server's copy of a record gives: the record's bytes as the data file would hold
// them, or why it cannot be a record.
struct ServerRecord {
    std::optional<QByteArray> record;
    QString whyNot;
    QStringList shortened;
};

// What the sync needs to know of one kind of record (address records as cards, memos as
// tasks): its data file, which records a target takes, and the way to and from the server.
class RecordKind {
public:
    virtual ~RecordKind() = default;

    // The kind of the target's records, with the target's rules (an address record's prefix for
    // international numbers).
    static std::unique_ptr<RecordKind> of(const SyncTarget& target);

    virtual const char* dataFile() const = 0;
    virtual const char* tempFile() const = 0;
    virtual int recordLength() const = 0;
    // Where in a record the owner (the addressee of a memo) lies.
    virtual int ownerOffset() const = 0;
    virtual int ownerWidth() const = 0;

    virtual QByteArray contentType() const = 0;
    virtual QString fileExtension() const = 0; // ".vcf", ".ics"
    // The body of a multiget REPORT asking for these hrefs (already XML-escaped).
    virtual QByteArray multigetQuery(const QByteArrayList& hrefs) const = 0;
    // The property of a multiget answer that holds the body: address-data, calendar-data.
    virtual const char* dataNamespace() const = 0;
    virtual const char* dataProperty() const = 0;

    // How a new item is written may depend on what the collection takes (the vCard versions of
    // an address book): the PROPFIND body that asks the collection, or an empty one when this
    // kind asks nothing. `takeFormat` gets the collection's answer, nothing when none came.
    virtual QByteArray formatQuery() const { return {}; }
    virtual void takeFormat(const DavResponse*) {}

    // The server's copy (empty for a new one) with the record put in; every other property kept.
    virtual QByteArray toServer(const QByteArray& record, const QByteArray& uid,
                                const QByteArray& serverCopy) const = 0;
    // The record of a server copy for `owner`; `local` is the record it replaces, if any (an
    // address record keeps its rate, which stays on this computer).
    virtual ServerRecord fromServer(const QByteArray& serverCopy, const QString& owner,
                                    const QByteArray& local) const = 0;
    virtual QByteArray uidOf(const QByteArray& serverCopy) const = 0;
    // Whether the server holds something of this kind there at all (a task list may also hold
    // events, which are not ours to name).
    virtual bool holdsOne(const QByteArray& serverCopy) const = 0;

    // The record with every field trimmed of its blanks and padded again, and the fields the
    // server does not hold (an address record's rate) left blank: a record and a server's copy
    // hold the same when their canonical forms are equal.
    virtual QByteArray canonical(const QByteArray& record) const = 0;
    // How alike two records of one owner are: the fields with the same non-blank text (the
    // owner and the rate, which most records share, not counted), the field that usually stays
    // when a record is changed (a name, the moment a memo was begun) counting twice.
    virtual int likeness(const QByteArray& a, const QByteArray& b) const = 0;
    // The record as a summary names it: "the address record \"Mary Smith\"".
    virtual QString nameOf(const QByteArray& record) const = 0;
    // A server copy as a summary names it: "the card \"Mary Smith\"", "the task \"Call Bob\"".
    virtual QString nameOnServer(const QByteArray& serverCopy) const = 0;
};

} // namespace ves::sync
