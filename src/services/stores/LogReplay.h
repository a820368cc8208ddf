#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace tessaroon {

/// Why a write-ahead log cannot be trusted.
class LogDamage : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The bytes of a database file with the committed transactions of its write-ahead log applied:
/// what SQLite would read from the two, found without letting it change either.
///
/// SQLite stops at the first frame that fails its checks and silently takes the rest for a
/// transaction that never finished. This is stricter. A log that ends in the midst of a frame was
/// cut short as the game ended, and frames of an earlier round of the log may follow the latest
/// one; but a whole frame of the latest round that fails its checksum, or a round that breaks off
/// and goes on, is damage, and so is a header that fails its checks. Throws a LogDamage then.
struct LogReplay {
    LogReplay(std::string database, std::string_view log);

    std::string image;
    bool replayed = false;    ///< The log held a committed transaction.
    bool mismatched = false;  ///< The log is sound, but its pages are not the database's size.
};

}  // namespace tessaroon
