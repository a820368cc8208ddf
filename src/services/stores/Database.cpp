#include "stores/Database.h"

#include <fmt/core.h>
#include <sqlite3.h>

namespace tessaroon {

namespace {

std::string uriOf(const std::filesystem::path& file) {
    std::string uri = "file://";
    for (const char letter : file.string()) {
        if (letter == '%' || letter == '?' || letter == '#') {
            uri += fmt::format("%{:02x}", int{letter});
        } else {
            uri += letter;
        }
    }
    return uri;
}

Database::Row rowOf(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        row.emplace_back(bytes, bytes + sqlite3_column_bytes(statement, column));
    }
    return row;
}

}  // namespace

Database::Database(const std::string& uri, int flags) : connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    // Without SQLite's own locks and shared memory, a log can be read from a read-only disk.
    const int result = sqlite3_open_v2(uri.c_str(), &opened, flags | SQLITE_OPEN_URI, "unix-none");
    connection.reset(opened);
    expect(result == SQLITE_OK);
    if (flags & SQLITE_OPEN_READONLY) {
        sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
    run("PRAGMA locking_mode = EXCLUSIVE");
}

Database Database::inMemory() {
    return {":memory:", SQLITE_OPEN_READWRITE};
}

Database Database::forReading(const std::filesystem::path& file) {
    // SQLite makes a log where there is none, unless it is told that the file never changes.
    const bool logged = std::filesystem::exists(logOf(file));
    return {uriOf(file) + (logged ? "" : "?immutable=1"), SQLITE_OPEN_READONLY};
}

Database Database::forWriting(const std::filesystem::path& file) {
    Database database(uriOf(file), SQLITE_OPEN_READWRITE);
    database.run("PRAGMA synchronous = NORMAL");
    database.run("PRAGMA journal_mode = WAL");
    return database;
}

std::filesystem::path Database::logOf(const std::filesystem::path& file) {
    return file.string() + "-wal";
}

std::vector<Database::Row> Database::run(const char* sql,
                                         std::initializer_list<std::string_view> parameters) {
    sqlite3_stmt* prepared = nullptr;
    expect(sqlite3_prepare_v2(connection.get(), sql, -1, &prepared, nullptr) == SQLITE_OK);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, sqlite3_finalize);

    int index = 0;
    for (const std::string_view bytes : parameters) {
        expect(sqlite3_bind_blob64(prepared, ++index, bytes.empty() ? "" : bytes.data(),
                                   bytes.size(), SQLITE_STATIC) == SQLITE_OK);
    }
    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) rows.push_back(rowOf(prepared));
    expect(result == SQLITE_DONE);
    return rows;
}

std::string Database::image() {
    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, void (*)(void*)> bytes(
        sqlite3_serialize(connection.get(), "main", &size, 0), sqlite3_free);
    expect(bytes != nullptr);
    return {bytes.get(), bytes.get() + size};
}

void Database::expect(bool success) const {
    if (!success) throw DatabaseError(sqlite3_errmsg(connection.get()));
}

}  // namespace tessaroon
