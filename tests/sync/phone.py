#!/usr/bin/python3
"""Plays a phone against a CardDAV/CalDAV server with python3-caldav: reads, adds, changes and
deletes cards and tasks, and prints what it finds as JSON.

    phone.py USER PASSWORD COMMAND URL [ARGUMENT]   (a card or a calendar on standard input)

cards URL                 the cards of an address book, field by field
put-card URL NAME         a new card NAME in the address book (standard input)
change-card URL           the card at URL replaced (standard input), with If-Match on its ETag
delete URL                the card or task at URL deleted
todos URL                 the tasks of a task list, field by field
add-todo URL              a new task (standard input)
change-todo URL UID FIELD VALUE   a property of the task changed (summary, description)
delete-todo URL UID       the task deleted
"""
import json
import sys
from urllib.parse import urljoin

import caldav
import vobject


def client(user, password, url):
    return caldav.DAVClient(url, username=user or None, password=password or None)


def hrefs(dav, url):
    body = ('<?xml version="1.0" encoding="utf-8"?><d:propfind xmlns:d="DAV:">'
            '<d:prop><d:getetag/><d:resourcetype/></d:prop></d:propfind>')
    answer = dav.propfind(url, body, 1)
    found = []
    for href, props in answer.find_objects_and_props().items():
        if urljoin(url, href).rstrip('/') == url.rstrip('/'):
            continue
        found.append(urljoin(url, href))
    return sorted(found)


def text(component, name):
    values = [line.value for line in component.contents.get(name, [])]
    return values


def cards(dav, url):
    result = []
    for href in hrefs(dav, url):
        got = dav.request(href, 'GET', '', {'Accept': 'text/vcard'})
        card = vobject.readOne(got.raw if isinstance(got.raw, str) else got.raw.decode('utf-8'))
        adr = [{'street': a.street, 'city': a.city, 'region': a.region, 'code': a.code, 'country': a.country}
               for a in text(card, 'adr')]
        result.append({'href': href, 'fn': card.fn.value, 'tel': text(card, 'tel'),
                       'email': text(card, 'email'), 'adr': adr, 'uid': card.uid.value if hasattr(card, 'uid') else '',
                       'version': card.version.value})
    return result


def todos(dav, url):
    calendar = dav.calendar(url=url)
    result = []
    for todo in calendar.todos(include_completed=True):
        item = todo.vobject_instance.vtodo
        alarms = [str(alarm.trigger.value) for alarm in item.contents.get('valarm', [])]
        result.append({'href': str(todo.url), 'uid': item.uid.value,
                       'summary': item.summary.value if hasattr(item, 'summary') else '',
                       'description': item.description.value if hasattr(item, 'description') else '',
                       'dtstart': str(item.dtstart.value) if hasattr(item, 'dtstart') else '',
                       'rrule': item.rrule.value if hasattr(item, 'rrule') else '',
                       'alarms': alarms,
                       'categories': [str(c) for c in item.categories.value] if hasattr(item, 'categories') else []})
    return sorted(result, key=lambda t: t['summary'])


def main(user, password, command, url, *rest):
    dav = client(user, password, url)
    body = sys.stdin.read() if command in ('put-card', 'change-card', 'add-todo') else ''
    if command == 'cards':
        print(json.dumps(cards(dav, url)))
    elif command == 'put-card':
        target = urljoin(url, rest[0] + '.vcf')
        answer = dav.request(target, 'PUT', body, {'Content-Type': 'text/vcard', 'If-None-Match': '*'})
        if answer.status not in (201, 204):
            sys.exit('PUT answered %s' % answer.status)
        print(target)
    elif command == 'change-card':
        old = dav.request(url, 'GET', '', {'Accept': 'text/vcard'})
        etag = old.headers.get('ETag')
        if 'UID:' not in body:  # a phone keeps the card's UID
            uid = vobject.readOne(old.raw if isinstance(old.raw, str) else old.raw.decode('utf-8')).uid.value
            body = body.replace('END:VCARD', 'UID:%s\r\nEND:VCARD' % uid)
        answer = dav.request(url, 'PUT', body, {'Content-Type': 'text/vcard', 'If-Match': etag})
        if answer.status not in (200, 201, 204):
            sys.exit('PUT answered %s' % answer.status)
    elif command == 'delete':
        answer = dav.request(url, 'DELETE')
        if answer.status not in (200, 204):
            sys.exit('DELETE answered %s' % answer.status)
    elif command == 'todos':
        print(json.dumps(todos(dav, url)))
    elif command == 'add-todo':
        print(dav.calendar(url=url).save_todo(body).url)
    elif command == 'change-todo':
        todo = dav.calendar(url=url).todo_by_uid(rest[0])
        item = todo.vobject_instance.vtodo
        field = rest[1]
        if hasattr(item, field):
            getattr(item, field).value = rest[2]
        else:
            item.add(field).value = rest[2]
        todo.save()
    elif command == 'delete-todo':
        dav.calendar(url=url).todo_by_uid(rest[0]).delete()
    else:
        sys.exit('unknown command ' + command)


if __name__ == '__main__':
    main(*sys.argv[1:])
