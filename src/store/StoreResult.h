#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>
#include <utility>
#include <variant>

namespace ves {

// A failed file operation: which file, and why, in words for the user.
struct StoreError {
    // What kind of failure it is, where a window does more than show the message.
    enum class Kind {
        Failed,           // the system refused or failed: show the message
        InUse,            // a window of this program holds the file open (a copy refuses)
        ChangedElsewhere, // another program (or another copy of this one) changed the file
                          // since the window counted or read it; nothing was written. The
                          // window reads the file again, says so once and keeps what the user
                          // typed, so that the command can be given again.
        NotPlainFile,     // a link, folder, pipe or device is at the file's name; it is never
                          // read, written, followed or copied (a folder is told in the
                          // system's words, "Is a directory")
        OverLimit,        // the file holds more records than the program can use; it is not
                          // rewritten, so that no record past the limit is lost
    };

    QString fileName;
    QString reason;
    // The file is held open by a window of this program (a copy refuses then).
    bool inUse = false;
    Kind kind = inUse ? Kind::InUse : Kind::Failed;

    // "Book.dat: No space left on device"
    QString message() const { return fileName + QStringLiteral(": ") + reason; }
};

// The reasons of the kinds above, in one place.
inline QString changedElsewhereReason()
{
    return QCoreApplication::translate("Vesmarin",
                                       "Another program changed the file meanwhile, so nothing was written. "
                                       "The file has been read again; please try once more.");
}
inline QString notPlainFileReason()
{
    return QCoreApplication::translate(
        "Vesmarin", "It is not a plain file (a link, folder, pipe or device is never read or written).");
}
inline QString overLimitReason()
{
    return QCoreApplication::translate("Vesmarin",
                                       "It holds more records than the program can use, so it is left as it is.");
}

// The error of a change refused because another program changed the file meanwhile.
inline StoreError changedElsewhereError(const QString& fileName)
{
    StoreError error{fileName, changedElsewhereReason()};
    error.kind = StoreError::Kind::ChangedElsewhere;
    return error;
}

// The value of a file operation, or the error that stopped it.
template <class T>
class StoreResult {
public:
    StoreResult(T value)
        : m_state(std::move(value))
    {}
    StoreResult(StoreError error)
        : m_state(std::move(error))
    {}

    bool ok() const { return std::holds_alternative<T>(m_state); }
    explicit operator bool() const { return ok(); }
    const T& value() const& { return std::get<T>(m_state); }
    T& value() & { return std::get<T>(m_state); }
    T&& value() && { return std::get<T>(std::move(m_state)); }
    const StoreError& error() const { return std::get<StoreError>(m_state); }

private:
    std::variant<T, StoreError> m_state;
};

template <>
class StoreResult<void> {
public:
    StoreResult() = default;
    StoreResult(StoreError error)
        : m_error(std::move(error))
    {}

    bool ok() const { return !m_error.has_value(); }
    explicit operator bool() const { return ok(); }
    const StoreError& error() const { return *m_error; }

private:
    std::optional<StoreError> m_error;
};

using StoreStatus = StoreResult<void>;

} // namespace ves
