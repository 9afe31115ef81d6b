#pragma once

namespace ves {

// The program's windows that the registry shows by name.
enum class WindowId {
    Dialer,    // Phonelst
    Addresses, // AddressRecords
    Memos,     // NotePad
    PhoneLog,  // PhoneLog
    UsersBook, // Book
};

} // namespace ves
