#include "stores/LogReplay.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace tessaroon {
namespace {

void putWord(std::string& bytes, std::size_t at, std::uint32_t word) {
    for (std::size_t index = 0; index < 4; ++index) {
        bytes[at + index] = static_cast<char>(word >> (24 - 8 * index));
    }
}

/// A write-ahead log of one frame, page 1 of that size, committing a database of `pagesAfter`
/// pages, with sound checksums over words in the machine's order (the log's header says which).
std::string logOfOneFrame(std::uint32_t pageSize, std::uint32_t pagesAfter = 1) {
    constexpr std::uint32_t magic = 0x377f0682;  // little-endian words
    constexpr std::uint32_t version = 3007000;
    std::string log(32 + 24 + pageSize, '\x5a');
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    const auto sum = [&](std::size_t from, std::size_t to) {
        const auto word = [&](std::size_t at) {
            std::uint32_t value = 0;
            for (std::size_t index = at + 4; index > at; --index) {
                value = value << 8U | static_cast<unsigned char>(log[index - 1]);
            }
            return value;
        };
        for (std::size_t at = from; at + 8 <= to; at += 8) {
            first += word(at) + second;
            second += word(at + 4) + first;
        }
    };
    putWord(log, 0, magic);
    putWord(log, 4, version);
    putWord(log, 8, pageSize);
    putWord(log, 12, 0);
    putWord(log, 16, 0x11111111);  // the salts
    putWord(log, 20, 0x22222222);
    sum(0, 24);
    putWord(log, 24, first);
    putWord(log, 28, second);
    putWord(log, 32, 1);
    putWord(log, 36, pagesAfter);
    putWord(log, 40, 0x11111111);
    putWord(log, 44, 0x22222222);
    sum(32, 40);
    sum(56, log.size());
    putWord(log, 48, first);
    putWord(log, 52, second);
    return log;
}

/// A database file as short as its header's page size, which says `pageSize`.
std::string databaseOfPageSize(std::uint16_t pageSize) {
    std::string database(100, '\0');
    database[16] = static_cast<char>(pageSize >> 8U);
    database[17] = static_cast<char>(pageSize & 0xffU);
    return database;
}

TEST(LogReplay, TakesALogWhosePagesAreNoSizeThatSQLiteWritesForDamage) {
    struct Case {
        std::uint32_t pageSize;
        std::string database;
    };
    const Case cases[] = {
        {0, "too short"},  // no page size of its own
        {256, databaseOfPageSize(256)},
        {513, databaseOfPageSize(513)},
        {1024 + 512, databaseOfPageSize(1024 + 512)},
    };
    for (const auto& [pageSize, database] : cases) {
        EXPECT_THROW(LogReplay(database, logOfOneFrame(pageSize)), LogDamage) << pageSize;
    }
    // The same log with a page of a size SQLite writes is replayed.
    const LogReplay sound(databaseOfPageSize(512), logOfOneFrame(512));
    EXPECT_TRUE(sound.replayed);
    EXPECT_EQ(sound.image, std::string(512, '\x5a'));
}

TEST(LogReplay, TakesACommitOfPagesThatNeitherFileHoldsForDamage) {
    // The database holds page 1 and the log page 1 again: no page 2 exists anywhere.
    const std::string database = databaseOfPageSize(512) + std::string(512 - 100, '\0');
    for (const std::uint32_t pagesAfter : {2U, 0x00ffffffU, 0xffffffffU}) {
        EXPECT_THROW(LogReplay(database, logOfOneFrame(512, pagesAfter)), LogDamage) << pagesAfter;
    }
    // A commit that shrinks the database keeps its first pages.
    const LogReplay shrunk(database + std::string(512, '\1'), logOfOneFrame(512, 1));
    EXPECT_TRUE(shrunk.replayed);
    EXPECT_EQ(shrunk.image, std::string(512, '\x5a'));
}

}  // namespace
}  // namespace tessaroon
