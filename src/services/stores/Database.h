#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_file;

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

    /// The two numbers that a file's header keeps for the application that uses it: the user
    /// version and the application id. SQLite stores them and gives them no meaning.
    struct Stamp {
        std::uint32_t version = 0;
        std::uint32_t id = 0;
        bool operator==(const Stamp&) const = default;
    };

    static Database inMemory();
    /// A database in memory that starts as a copy of the bytes of a file.
    static Database fromImage(std::string_view image);
    /// Keeps its latest transactions in a log beside the file until `checkpoint`.
    static Database forWriting(const std::filesystem::path& file);

    /// The file beside a database that holds its latest transactions while it is open.
    static std::filesystem::path logOf(const std::filesystem::path& file);

    /// Runs one statement, with a parameter for each "?", and answers its rows.
    std::vector<Row> run(const char* sql, std::initializer_list<std::string_view> parameters = {});

    /// Writes the stamp straight into the header of the file, outside any transaction and
    /// without syncing, so that the file tells it while its log is yet to be copied into it. A
    /// copy of the log may put back the stamp that SQLite last read.
    void stampFile(Stamp stamp);
    /// The stamp in the header of a file's bytes; zeros if there is none.
    static Stamp stampOf(std::string_view image);

    /// Waits until what was written straight into the file is on the disk.
    void syncFile();
    /// Copies the log into the file, syncing both, and empties the log.
    void checkpoint();

    /// Closing will leave the log and the file as they are, whatever their paths now lead to.
    void closeAsIs();

    /// The bytes of a file that holds this database.
    std::string image();

private:
    Database(const std::string& uri, int flags);
    void expect(bool success) const;
    sqlite3_file* file() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace tessaroon
