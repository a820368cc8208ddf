/*
 * Wraps an SQLite connection so that statements take and answer byte strings and failures become a
 * DatabaseError. Besides running SQL, it reaches beneath the connection to write the stamp into
 * the file and to sync it, through SQLite's own file methods. A database opened for writing
 * commits to its log without syncing, so a transaction is only sure to survive a power cut after a
 * checkpoint. Whole databases also pass in and out of memory as images.
 */
#include "stores/Database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <string>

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

/// Where the stamp is in a file's header: the user version, the flag of incremental vacuuming,
/// which stays as it is, and the application id, in big-endian order.
constexpr int stampAt = 60;
constexpr std::size_t stampSize = 12;

std::uint32_t wordAt(const unsigned char* bytes) {
    return std::uint32_t{bytes[0]} << 24U | std::uint32_t{bytes[1]} << 16U |
           std::uint32_t{bytes[2]} << 8U | bytes[3];
}

// Fills from the last byte to the first, taking the lowest 8 bits each time: 0x0102 becomes 00 00
// 01 02.
void putWord(unsigned char* bytes, std::uint32_t word) {
    for (int index = 3; index >= 0; --index, word >>= 8U) bytes[index] = word & 0xffU;
}

/// Throws unless a call of the file's own methods succeeded.
void expectOfFile(int result) {
    if (result == SQLITE_OK) return;
    const int error = errno;
    throw DatabaseError(error == 0
                            ? sqlite3_errstr(result)
                            : fmt::format("{} ({})", sqlite3_errstr(result), std::strerror(error)));
}

Database::Row rowOf(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        // A NULL or an empty blob comes as a null pointer with length 0 and gives an empty string;
        // a number comes as its decimal text.
        row.emplace_back(bytes, bytes + sqlite3_column_bytes(statement, column));
    }
    return row;
}

}  // namespace

Database::Database(const std::string& uri, int flags) : connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    // Without SQLite's own locks and shared memory: the caller keeps others away.
    const int result = sqlite3_open_v2(uri.c_str(), &opened, flags | SQLITE_OPEN_URI, "unix-none");
    // SQLite usually hands out a connection even when opening fails. It is owned before the check,
    // so that the message can be read from it and it is closed when the check throws.
    connection.reset(opened);
    expect(result == SQLITE_OK);
    // Log mode normally needs shared memory, which this connection lacks. SQLite does without it
    // only if the exclusive mode is set before the log is first used.
    run("PRAGMA locking_mode = EXCLUSIVE");
}

Database Database::inMemory() {
    return {":memory:", SQLITE_OPEN_READWRITE};
}

Database Database::fromImage(std::string_view image) {
    Database database = inMemory();
    std::string bytes(image);
    // The header marks a file in log mode, which a database in memory cannot be.
    constexpr std::size_t formatAt = 18;
    if (bytes.size() > formatAt + 1) bytes[formatAt] = bytes[formatAt + 1] = 1;
    // SQLite will release this memory itself, so it must come from SQLite's allocator. The extra
    // byte keeps an empty image from asking for 0 bytes, which answers null.
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size() + 1));
    if (!copy) throw DatabaseError("out of memory");
    std::memcpy(copy, bytes.data(), bytes.size());
    // Ownership of the copy passes with this call, even if it fails, so nothing here frees it. The
    // database is read-only: a statement that writes to it fails.
    database.expect(sqlite3_deserialize(
                        database.connection.get(), "main", copy,
                        static_cast<sqlite3_int64>(bytes.size()),
                        static_cast<sqlite3_int64>(bytes.size()) + 1,
                        SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) == SQLITE_OK);
    return database;
}

Database Database::forWriting(const std::filesystem::path& file) {
    Database database(uriOf(file), SQLITE_OPEN_READWRITE);
    // A commit only writes to the log; the checkpoint syncs.
    database.run("PRAGMA synchronous = OFF");
    database.run("PRAGMA journal_mode = WAL");
    return database;
}

std::filesystem::path Database::logOf(const std::filesystem::path& file) {
    return file.string() + "-wal";
}

// Only the first statement in the text is compiled; whatever follows it is ignored.
std::vector<Database::Row> Database::run(const char* sql,
                                         std::initializer_list<std::string_view> parameters) {
    sqlite3_stmt* prepared = nullptr;
    expect(sqlite3_prepare_v2(connection.get(), sql, -1, &prepared, nullptr) == SQLITE_OK);
    // Finalizes the statement on every way out, including a failed binding or step.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, sqlite3_finalize);

    int index = 0;
    for (const std::string_view bytes : parameters) {
        // A null pointer would bind NULL instead of an empty blob, hence the "". SQLite makes no
        // copy of the bytes, so they must stay valid until the statement is finalized, which
        // happens before this method returns.
        expect(sqlite3_bind_blob64(prepared, ++index, bytes.empty() ? "" : bytes.data(),
                                   bytes.size(), SQLITE_STATIC) == SQLITE_OK);
    }
    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) rows.push_back(rowOf(prepared));
    expect(result == SQLITE_DONE);
    return rows;
}

void Database::stampFile(Stamp stamp) {
    sqlite3_file* into = file();
    unsigned char header[stampSize];
    // Cleared so that a failure does not report the error number of some earlier call.
    errno = 0;
    // Read first, so that the middle word, bytes 64 to 67, is written back unchanged.
    expectOfFile(into->pMethods->xRead(into, header, stampSize, stampAt));
    putWord(header, stamp.version);
    putWord(header + 8, stamp.id);
    errno = 0;
    expectOfFile(into->pMethods->xWrite(into, header, stampSize, stampAt));
}

Database::Stamp Database::stampOf(std::string_view image) {
    // The stamp ends at byte 71, so an image needs at least 72 bytes to have one.
    if (image.size() < stampAt + stampSize) return {};
    const auto* header = reinterpret_cast<const unsigned char*>(image.data()) + stampAt;
    return {.version = wordAt(header), .id = wordAt(header + 8)};
}

void Database::syncFile() {
    sqlite3_file* into = file();
    errno = 0;
    expectOfFile(into->pMethods->xSync(into, SQLITE_SYNC_NORMAL));
}

void Database::checkpoint() {
    // Syncs the log before its pages go into the file, and the file before the log is emptied.
    run("PRAGMA synchronous = NORMAL");
    int logFrames = 0;
    int copiedFrames = 0;
    const int result = sqlite3_wal_checkpoint_v2(
        connection.get(), "main", SQLITE_CHECKPOINT_TRUNCATE, &logFrames, &copiedFrames);
    // Copied at once, since the next statement replaces the connection's message. It is thrown
    // only after syncing has been switched off again, so a failed checkpoint leaves commits as
    // they were.
    const std::string failure = result == SQLITE_OK ? "" : sqlite3_errmsg(connection.get());
    run("PRAGMA synchronous = OFF");
    if (!failure.empty()) throw DatabaseError(failure);
    // A truncating checkpoint that succeeds reports 0 frames. A database that is not in log mode
    // reports -1 and is refused here as well.
    if (logFrames != 0) throw DatabaseError("the log could not be emptied");
}

// Otherwise SQLite would copy the log into the file and delete it when the last connection closes.
void Database::closeAsIs() {
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

std::string Database::image() {
    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, void (*)(void*)> bytes(
        sqlite3_serialize(connection.get(), "main", &size, 0), sqlite3_free);
    expect(bytes != nullptr);
    return {bytes.get(), bytes.get() + size};
}

// Checks the methods too, so that callers can call through them directly. The file still belongs
// to the connection and must not be used after it closes.
sqlite3_file* Database::file() const {
    sqlite3_file* opened = nullptr;
    expect(sqlite3_file_control(connection.get(), "main", SQLITE_FCNTL_FILE_POINTER, &opened) ==
               SQLITE_OK &&
           opened && opened->pMethods);
    return opened;
}

// Has to follow the failed call directly, since the connection keeps only the message and error
// number of its latest one.
void Database::expect(bool success) const {
    if (success) return;
    const int error = sqlite3_system_errno(connection.get());
    const std::string said = sqlite3_errmsg(connection.get());
    throw DatabaseError(error == 0 ? said : fmt::format("{} ({})", said, std::strerror(error)));
}

}  // namespace tessaroon
