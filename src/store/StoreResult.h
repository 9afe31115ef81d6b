#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <variant>

namespace ves {

// A failed file operation: which file, and why, in words for the user.
struct StoreError {
    QString fileName;
    QString reason;
    // The file is held open by a window of this program (a copy refuses then).
    bool inUse = false;

    // "Book.dat: No space left on device"
    QString message() const { return fileName + QStringLiteral(": ") + reason; }
};

// The value of a file operation, or the error that stopped it.
template <class T>
class StoreResult {
public:
    StoreResult(T value) : m_state(std::move(value)) {}
    StoreResult(StoreError error) : m_state(std::move(error)) {}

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
    StoreResult(StoreError error) : m_error(std::move(error)) {}

    bool ok() const { return !m_error.has_value(); }
    explicit operator bool() const { return ok(); }
    const StoreError& error() const { return *m_error; }

private:
    std::optional<StoreError> m_error;
};

using StoreStatus = StoreResult<void>;

} // namespace ves
