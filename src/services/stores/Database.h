#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace tessaroon {

/// What SQLite had to say about a call that failed.
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A connection to an SQLite database whose values are all strings of bytes. The caller sees to it
/// that nothing else uses the file. Closing abandons an open transaction.
class Database {
public:
    using Row = std::vector<std::string>;

    static Database inMemory();
    /// A database in memory that starts as a copy of the bytes of a file.
    static Database fromImage(std::string_view image);
    /// Keeps its latest transactions in a log beside the file until `checkpoint`.
    static Database forWriting(const std::filesystem::path& file);

    /// The file beside a database that holds its latest transactions while it is open.
    static std::filesystem::path logOf(const std::filesystem::path& file);

    /// Runs one statement, with a parameter for each "?", and answers its rows.
    std::vector<Row> run(const char* sql, std::initializer_list<std::string_view> parameters = {});

    /// Copies the log into the file, syncing both, and empties the log.
    void checkpoint();

    /// Closing will leave the log and the file as they are, whatever their paths now lead to.
    void closeAsIs();

    /// The bytes of a file that holds this database.
    std::string image();

private:
    Database(const std::string& uri, int flags);
    void expect(bool success) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace tessaroon
