#pragma once

// Texts and file names that more than one part of the memo window uses.

#include "platform/TranslatedText.h"
#include "store/Records.h"

#include <QString>

namespace ves::memowindow {

inline const QString MemoFile = QString::fromLatin1(RecordTraits<MemoRecord>::DataFile);
inline const QString BookFile = QString::fromLatin1(RecordTraits<UserRecord>::DataFile);
inline const TranslatedText MemosNotRead =
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "The memos could not be read."));

// The time-and-date line while nothing is stamped.
inline const TranslatedText NoStampCaption = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Memo Time and Date"));

} // namespace ves::memowindow
