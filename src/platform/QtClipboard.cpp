/*
 * Passes clearing, setting and reading plain text straight to the application's system clipboard,
 * keeping no state of its own.
 */
#include "platform/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace ves {

void QtClipboard::clear()
{
    QGuiApplication::clipboard()->clear();
}

void QtClipboard::setText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

QString QtClipboard::text() const
{
    return QGuiApplication::clipboard()->text();
}

} // namespace ves
