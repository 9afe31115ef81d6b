// Memos <-> tasks (VTODO) through libical. Where each field goes: RecordMapping.h.

#include "sync/mapping/RecordMapping.h"

#include "contacts/Cp1252Folding.h"
#include "platform/DateText.h"
#include "store/Blanks.h"

#include <libical/ical.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QTimeZone>

#include <initializer_list>
#include <memory>

namespace ves::sync {

namespace {

// Widths of the memo's text and from/about fields, counted in characters after the CP1252 fold in
// stored().
constexpr int MemoTextWidth = 940;
constexpr int FromAboutWidth = 25;
// The X- property that carries the memo's from/about; xProperty matches its name without regard to
// case.
const char* const FromAboutProperty = "X-VESMARIN-FROM-ABOUT";
const char* const ProductId = "-//Vesmarin//Vesmarin 1.5//EN";

// Deleter that lets Component free the whole libical tree it owns.
struct ComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

Component parsed(const QByteArray& text)
{
    // Blank input gives no component without calling the parser. Otherwise the result is whatever
    // libical returns, and callers treat a null result as no task.
    if (text.trimmed().isEmpty())
        return nullptr;
    return Component(icalparser_parse_string(text.constData()));
}

icalcomponent* todoIn(icalcomponent* calendar)
{
    if (calendar == nullptr)
        return nullptr;
    // Both a bare VTODO and a VCALENDAR holding one are accepted; only the first VTODO is used.
    if (icalcomponent_isa(calendar) == ICAL_VTODO_COMPONENT)
        return calendar;
    return icalcomponent_get_first_component(calendar, ICAL_VTODO_COMPONENT);
}

QString textOf(const char* text)
{
    return text == nullptr ? QString() : QString::fromUtf8(text);
}

// A time of the task as a moment here: UTC and zoned times converted, floating times taken as
// local ones, a date alone at midnight.
QDateTime localMoment(icaltimetype time)
{
    if (icaltime_is_null_time(time) || !icaltime_is_valid_time(time))
        return {};
    if (icaltime_is_date(time))
        return QDateTime(QDate(time.year, time.month, time.day), QTime(0, 0));
    // Zoned and UTC times go through UTC to this machine's local time. Example: 12:00Z reads as
    // 13:00 where local time is UTC+1.
    if (icaltime_is_utc(time) || time.zone != nullptr) {
        const icaltimetype utc = icaltime_convert_to_zone(time, icaltimezone_get_utc_timezone());
        return QDateTime(QDate(utc.year, utc.month, utc.day), QTime(utc.hour, utc.minute, utc.second), Qt::UTC)
            .toLocalTime();
    }
    // A floating time has no zone, so its fields are taken as local time as they stand.
    return QDateTime(QDate(time.year, time.month, time.day), QTime(time.hour, time.minute, time.second));
}

icaltimetype floatingTime(const QDateTime& local)
{
    // Starting from the null time leaves it marked neither a date nor zoned, so libical writes it
    // as a floating DATE-TIME without Z.
    icaltimetype time = icaltime_null_time();
    time.year = local.date().year();
    time.month = local.date().month();
    time.day = local.date().day();
    time.hour = local.time().hour();
    time.minute = local.time().minute();
    time.second = local.time().second();
    return time;
}

icaltimetype utcTime(const QDateTime& moment)
{
    // Goes through seconds since the epoch, so the local moment's own offset, daylight saving
    // included, applies when turning it into UTC.
    return icaltime_from_timet_with_zone(static_cast<time_t>(moment.toSecsSinceEpoch()), 0,
                                         icaltimezone_get_utc_timezone());
}

bool isDaily(icalcomponent* todo)
{
    icalproperty* rule = icalcomponent_get_first_property(todo, ICAL_RRULE_PROPERTY);
    if (rule == nullptr)
        return false;
    const icalrecurrencetype recurrence = icalproperty_get_rrule(rule);
    // Only an open-ended rule for every single day counts. INTERVAL=2, a COUNT or an UNTIL make
    // this false, and putAlarm then puts its own rule in place.
    return recurrence.freq == ICAL_DAILY_RECURRENCE && recurrence.interval == 1 && recurrence.count == 0
        && icaltime_is_null_time(recurrence.until);
}

icalproperty* xProperty(icalcomponent* component, const char* name)
{
    // Walks the X- properties with libical's iterator for that kind and returns the first whose
    // name matches without regard to case.
    for (icalproperty* p = icalcomponent_get_first_property(component, ICAL_X_PROPERTY); p != nullptr;
         p = icalcomponent_get_next_property(component, ICAL_X_PROPERTY)) {
        if (qstricmp(icalproperty_get_x_name(p), name) == 0)
            return p;
    }
    return nullptr;
}

void removeAll(icalcomponent* component, icalproperty_kind kind)
{
    // Takes the first remaining property each time instead of walking the list while removing from
    // it.
    while (icalproperty* p = icalcomponent_get_first_property(component, kind)) {
        icalcomponent_remove_property(component, p);
        icalproperty_free(p);
    }
}

QString withCrLf(const QString& text)
{
    // Example: a LF b CR c becomes a CR LF b CR LF c. CR LF is collapsed first so that it does not
    // turn into two breaks.
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(u'\r', u'\n');
    return lines.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
}

QString firstLine(const QString& text)
{
    // Cuts at the first CR, so it expects text already converted by withCrLf. A text that has only
    // LF breaks is taken whole.
    const qsizetype end = text.indexOf(u'\r');
    return (end < 0 ? text : text.left(end)).trimmed();
}

// The memo's text from the task: the description, with the summary in front where a program
// changed the summary alone.
QString memoText(icalcomponent* todo)
{
    const QString summary = withCrLf(textOf(icalcomponent_get_summary(todo))).trimmed();
    const QString description = withCrLf(textOf(icalcomponent_get_description(todo)));
    // Example: summary Call Bob with description Call Bob CR LF about boat gives the description
    // alone. If the summary is Call Ann instead, it goes in front: Call Ann CR LF Call Bob CR LF
    // about boat.
    if (description.trimmed().isEmpty())
        return summary;
    if (summary.isEmpty() || firstLine(description) == firstLine(summary))
        return description;
    return summary + QStringLiteral("\r\n") + description;
}

icaltimetype timeOf(icalcomponent* todo, icalproperty_kind kind, icaltimetype (*value)(const icalproperty*))
{
    const icalproperty* property = icalcomponent_get_first_property(todo, kind);
    // Only the first property of that kind is read. A missing one gives the null time, which
    // localMoment turns into an invalid moment.
    return property == nullptr ? icaltime_null_time() : value(property);
}

// The moment the memo was begun: the task's start, else its creation; a task without either
// keeps the date its memo already has, else takes the moment it was last stamped or changed, so
// that reading it again gives the same date.
QString memoDate(icalcomponent* todo, const QString& knownDate)
{
    // Returns the first moment that is valid, passing over null and invalid times in the order
    // given.
    const auto firstOf = [](std::initializer_list<icaltimetype> times) {
        for (icaltimetype time : times)
            if (const QDateTime moment = localMoment(time); moment.isValid())
                return moment;
        return QDateTime();
    };
    if (const QDateTime begun =
            firstOf({icalcomponent_get_dtstart(todo), timeOf(todo, ICAL_CREATED_PROPERTY, icalproperty_get_created)});
        begun.isValid())
        return datetext::general(begun);
    if (!trimBlanks(knownDate).isEmpty())
        return trimBlanks(knownDate);
    const QDateTime stamped = firstOf({timeOf(todo, ICAL_DTSTAMP_PROPERTY, icalproperty_get_dtstamp),
                                       timeOf(todo, ICAL_LASTMODIFIED_PROPERTY, icalproperty_get_lastmodified)});
    // With no stamp either, the current time is used, so the date of such a task is the moment it
    // is read.
    return datetext::general(stamped.isValid() ? stamped : QDateTime::currentDateTime());
}

struct Alarm {
    QDateTime moment; // invalid: none
    bool everyDay = false;
};

Alarm alarmOf(icalcomponent* todo)
{
    // Only the first VALARM is read. A task without one, or whose first VALARM has no TRIGGER, has
    // no alarm.
    icalcomponent* alarm = icalcomponent_get_first_component(todo, ICAL_VALARM_COMPONENT);
    icalproperty* trigger = alarm == nullptr ? nullptr : icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY);
    if (trigger == nullptr)
        return {};
    const icaltriggertype when = icalproperty_get_trigger(trigger);
    // An absolute trigger gives a one-time alarm at that moment, whatever rule the task has.
    if (!icaltime_is_null_time(when.time))
        return {localMoment(when.time), false};
    icalparameter* related = icalproperty_get_first_parameter(trigger, ICAL_RELATED_PARAMETER);
    // RELATED=END measures from DUE, otherwise from DTSTART. Example: DTSTART 09:00 with
    // TRIGGER:-PT15M gives 08:45. The alarm counts as every day only when the task has the plain
    // daily rule.
    const bool fromEnd = related != nullptr && icalparameter_get_related(related) == ICAL_RELATED_END;
    const QDateTime base = localMoment(fromEnd ? icalcomponent_get_due(todo) : icalcomponent_get_dtstart(todo));
    if (!base.isValid())
        return {};
    return {base.addSecs(icaldurationtype_as_int(when.duration)), isDaily(todo)};
}

// The text folded into what the field holds; false when it does not fit.
struct Stored {
    QString text;
    bool cut = false;
    int replaced = 0;
};

Stored stored(const QString& text, int width)
{
    const contacts::FoldedText folded = contacts::foldToCp1252(text);
    // The fold may replace characters. cut compares the folded length with the width, and a cut
    // text keeps its first width characters, trimmed.
    Stored result{folded.text, folded.text.size() > width, folded.replaced};
    if (result.cut)
        result.text = trimBlanks(folded.text.left(width));
    return result;
}

bool same(const QString& a, const QString& b)
{
    return trimBlanks(a) == trimBlanks(b);
}

Component newCalendar()
{
    // A new calendar holds VERSION 2.0, this program's PRODID and one empty VTODO for the put
    // functions to fill.
    Component calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid(ProductId));
    icalcomponent_add_component(calendar.get(), icalcomponent_new(ICAL_VTODO_COMPONENT));
    return calendar;
}

void putText(icalcomponent* todo, const QString& text)
{
    // The summary is the first line of the trimmed text. The description keeps every line, with CR
    // LF turned into LF.
    QString lines = trimBlanks(text);
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    icalcomponent_set_summary(todo, firstLine(trimBlanks(text)).toUtf8().constData());
    icalcomponent_set_description(todo, lines.toUtf8().constData());
}

void putDate(icalcomponent* todo, const QDateTime& begun)
{
    // Every CREATED is removed first so the task never holds two. An invalid start also removes
    // DTSTART, which leaves the task with neither.
    removeAll(todo, ICAL_CREATED_PROPERTY);
    if (!begun.isValid()) {
        removeAll(todo, ICAL_DTSTART_PROPERTY);
        return;
    }
    // DTSTART is written floating because the memo's date has no zone. CREATED must be in UTC, so
    // it carries the same moment converted.
    icalcomponent_set_dtstart(todo, floatingTime(begun));
    icalcomponent_add_property(todo, icalproperty_new_created(utcTime(begun)));
}

// The memo's alarm into the task's first VALARM (its other properties kept), with the daily
// rule for an alarm every day. `wasDaily`: the task's rule came from an every-day alarm.
void putAlarm(icalcomponent* todo, const MemoRecord& memo, const QDateTime& begun, bool wasDaily)
{
    icalcomponent* alarm = icalcomponent_get_first_component(todo, ICAL_VALARM_COMPONENT);
    const std::optional<QTime> time = datetext::readTime(trimBlanks(memo.AlarmTime));
    // An alarm is every day when its time reads and its date is blank. A date that is given but
    // does not read leaves date empty, and that means no alarm below.
    const bool everyDay = time && trimBlanks(memo.AlarmDate).isEmpty();
    const std::optional<QDate> date = everyDay ? std::nullopt : datetext::readDate(trimBlanks(memo.AlarmDate));
    // The daily rule is removed only when the server's memo had an every-day alarm and the new
    // alarm is not one; otherwise the task's rule stays.
    if (wasDaily && !everyDay)
        removeAll(todo, ICAL_RRULE_PROPERTY);

    if (!time || (!everyDay && !date)) {
        // No alarm: none of the task's alarms rings any more (a further one would otherwise be
        // read back as the memo's alarm).
        while ((alarm = icalcomponent_get_first_component(todo, ICAL_VALARM_COMPONENT)) != nullptr) {
            icalcomponent_remove_component(todo, alarm);
            icalcomponent_free(alarm);
        }
        return;
    }
    icaltriggertype trigger{};
    trigger.time = icaltime_null_time();
    trigger.duration = icaldurationtype_null_duration();
    QDateTime start = begun;
    if (everyDay) {
        // With no start, the task starts today at the alarm's time, which makes the offset below
        // zero.
        if (!start.isValid()) {
            start = QDateTime(QDate::currentDate(), *time);
            icalcomponent_set_dtstart(todo, floatingTime(start));
        }
        // Example: start 14:00 and alarm 09:00 give -18000 seconds, so the trigger is five hours
        // before each day's start, which is 09:00.
        trigger.duration = icaldurationtype_from_int(static_cast<int>(start.time().secsTo(*time)));
        // A rule that is already daily is kept as it stands; any other RRULE is replaced by
        // FREQ=DAILY.
        if (!isDaily(todo)) {
            removeAll(todo, ICAL_RRULE_PROPERTY);
            icalcomponent_add_property(todo, icalproperty_new_rrule(icalrecurrencetype_from_string("FREQ=DAILY")));
        }
    } else {
        // A dated alarm is an absolute trigger in UTC, marked VALUE=DATE-TIME below.
        trigger.time = utcTime(QDateTime(*date, *time));
    }

    // The first VALARM is reused, keeping its ACTION, DESCRIPTION and other properties. Only a
    // task without one gets a new DISPLAY alarm described by the memo's first line.
    if (alarm == nullptr) {
        alarm = icalcomponent_new(ICAL_VALARM_COMPONENT);
        icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
        icalcomponent_add_property(
            alarm, icalproperty_new_description(firstLine(trimBlanks(memo.MemoText)).toUtf8().constData()));
        icalcomponent_add_component(todo, alarm);
    }
    // Each existing TRIGGER is removed so the alarm carries exactly the new one.
    removeAll(alarm, ICAL_TRIGGER_PROPERTY);
    icalproperty* property = icalproperty_new_trigger(trigger);
    if (!everyDay)
        icalproperty_add_parameter(property, icalparameter_new_value(ICAL_VALUE_DATETIME));
    icalcomponent_add_property(alarm, property);
}

void putFromAbout(icalcomponent* todo, const QString& fromAbout)
{
    // The first from/about property is removed before any new value is added. A blank from/about
    // leaves the task without one.
    if (icalproperty* old = xProperty(todo, FromAboutProperty)) {
        icalcomponent_remove_property(todo, old);
        icalproperty_free(old);
    }
    if (trimBlanks(fromAbout).isEmpty())
        return;
    icalproperty* property = icalproperty_new_x(trimBlanks(fromAbout).toUtf8().constData());
    icalproperty_set_x_name(property, FromAboutProperty);
    icalcomponent_add_property(todo, property);
}

QByteArray textOfCalendar(icalcomponent* calendar)
{
    // The _r variant hands back a buffer that the caller owns; its bytes are copied before the
    // buffer is freed.
    char* text = icalcomponent_as_ical_string_r(calendar);
    QByteArray bytes(text);
    icalmemory_free_buffer(text);
    return bytes;
}

FromServer<MemoRecord> refused(const QString& why)
{
    FromServer<MemoRecord> result;
    result.whyNot = why;
    return result;
}

} // namespace

FromServer<MemoRecord> memoOfTodo(const QByteArray& calendar, const QString& addressee, const QString& knownDate)
{
    const Component component = parsed(calendar);
    icalcomponent* todo = todoIn(component.get());
    if (todo == nullptr)
        return refused(QCoreApplication::translate("Vesmarin", "it holds no task"));

    // A text too long for a memo is refused rather than cut, while from/about is cut and reported.
    const Stored text = stored(memoText(todo), MemoTextWidth);
    if (text.cut)
        return refused(QCoreApplication::translate("Vesmarin", "its text is longer than the %1 characters of a memo")
                           .arg(MemoTextWidth));
    if (text.text.trimmed().isEmpty())
        return refused(QCoreApplication::translate("Vesmarin", "it has no text"));
    icalproperty* fromAboutProperty = xProperty(todo, FromAboutProperty);
    const Stored fromAbout =
        stored(fromAboutProperty ? textOf(icalproperty_get_x(fromAboutProperty)) : QString(), FromAboutWidth);

    FromServer<MemoRecord> result;
    MemoRecord memo;
    // The addressee comes from the caller, because the task does not store the to field.
    memo.MemoTo = trimBlanks(addressee);
    memo.FromAbout = fromAbout.text;
    memo.MemoText = text.text;
    memo.MemoDate = memoDate(todo, knownDate);
    if (const Alarm alarm = alarmOf(todo); alarm.moment.isValid()) {
        memo.AlarmTime = datetext::mediumTime(alarm.moment.time());
        // An every-day alarm leaves the alarm date blank. That blank is how putAlarm and wasDaily
        // recognise it when the memo is written back.
        memo.AlarmDate = alarm.everyDay ? QString() : datetext::shortDate(alarm.moment.date());
    }
    if (fromAbout.cut)
        result.shortened.append(QCoreApplication::translate("Vesmarin", "from/about"));
    // Replacements in the text and in from/about are counted together in one note.
    if (const int replaced = text.replaced + fromAbout.replaced; replaced > 0)
        result.shortened.append(
            QCoreApplication::translate("Vesmarin", "characters replaced by the nearest plain letter or \"?\": %1")
                .arg(replaced));
    result.record = memo;
    return result;
}

QByteArray todoOfMemo(const MemoRecord& memo, const QByteArray& uid, const QByteArray& serverCalendar)
{
    Component calendar = parsed(serverCalendar);
    // When the server text holds no VTODO, a new calendar replaces it completely.
    if (todoIn(calendar.get()) == nullptr)
        calendar = newCalendar();
    icalcomponent* todo = todoIn(calendar.get());

    // What the server's task gives each field now; a field that did not change keeps its properties.
    const FromServer<MemoRecord> server = memoOfTodo(serverCalendar, memo.MemoTo);
    // The server's task is read without a known date, so its date comes from DTSTART, CREATED, or
    // its stamps.
    const bool known = server.record.has_value();
    const MemoRecord was = server.record.value_or(MemoRecord{});
    // The server's memo had a time but no date, so its alarm was an every-day one.
    const bool wasDaily = known && trimBlanks(was.AlarmDate).isEmpty() && !trimBlanks(was.AlarmTime).isEmpty();

    const QDateTime begun = [&] {
        // The memo date is split at blanks: the first word is the date and the rest is the time. A
        // time that does not read means midnight; a date that does not read means no start.
        const QStringList parts = trimBlanks(memo.MemoDate).split(u' ');
        const std::optional<QDate> date = parts.isEmpty() ? std::nullopt : datetext::readDate(parts.first());
        const std::optional<QTime> time = datetext::readTime(parts.mid(1).join(u' '));
        return date ? QDateTime(*date, time.value_or(QTime(0, 0))) : QDateTime();
    }();

    bool changed = false;
    if (!known || !same(was.MemoText, memo.MemoText)) {
        putText(todo, memo.MemoText);
        changed = true;
    }
    // A changed date also rewrites the alarm, because an every-day trigger is measured from
    // DTSTART's time of day.
    const bool dateChanged = !known || !same(was.MemoDate, memo.MemoDate);
    if (dateChanged) {
        putDate(todo, begun);
        changed = true;
    }
    if (!known || dateChanged || !same(was.AlarmDate, memo.AlarmDate) || !same(was.AlarmTime, memo.AlarmTime)) {
        putAlarm(todo, memo, begun, wasDaily);
        changed = true;
    }
    if (!known || !same(was.FromAbout, memo.FromAbout)) {
        putFromAbout(todo, memo.FromAbout);
        changed = true;
    }
    if (icalcomponent_get_first_property(todo, ICAL_UID_PROPERTY) == nullptr)
        icalcomponent_set_uid(todo, uid.constData());
    const icaltimetype now = icaltime_current_time_with_zone(icaltimezone_get_utc_timezone());
    // DTSTAMP is refreshed on any change, or added when missing, so an unchanged task keeps its
    // stamp.
    if (icalcomponent_get_first_property(todo, ICAL_DTSTAMP_PROPERTY) == nullptr || changed)
        icalcomponent_set_dtstamp(todo, now);
    if (changed) {
        // LAST-MODIFIED is replaced only when a field changed, so writing an unchanged memo leaves
        // it as the server had it.
        removeAll(todo, ICAL_LASTMODIFIED_PROPERTY);
        icalcomponent_add_property(todo, icalproperty_new_lastmodified(now));
    }
    return textOfCalendar(calendar.get());
}

QByteArray uidOfTodo(const QByteArray& calendar)
{
    const Component component = parsed(calendar);
    icalcomponent* todo = todoIn(component.get());
    // A calendar that does not parse, has no VTODO, or whose task has no UID gives an empty
    // result.
    const char* uid = todo == nullptr ? nullptr : icalcomponent_get_uid(todo);
    return uid == nullptr ? QByteArray() : QByteArray(uid);
}

} // namespace ves::sync
