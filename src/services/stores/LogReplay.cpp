#include "stores/LogReplay.h"

#include <fmt/core.h>

#include <bit>
#include <cstdint>
#include <iterator>
#include <map>

namespace tessaroon {

namespace {

constexpr std::size_t headerSize = 32;
constexpr std::size_t frameHeaderSize = 24;
constexpr std::uint32_t magic = 0x377f0682;
constexpr std::uint32_t version = 3007000;

std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t word = 0;
    for (std::size_t index = at; index < at + 4; ++index) {
        word = word << 8U | static_cast<unsigned char>(bytes[index]);
    }
    return word;
}

std::uint32_t littleEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t word = 0;
    for (std::size_t index = at + 4; index > at; --index) {
        word = word << 8U | static_cast<unsigned char>(bytes[index - 1]);
    }
    return word;
}

/// The running checksum of the log, over 8 bytes at a time.
struct Checksum {
    bool bigEndianWords = false;
    std::uint32_t first = 0;
    std::uint32_t second = 0;

    void add(std::string_view bytes) {
        for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
            first += word(bytes, at) + second;
            second += word(bytes, at + 4) + first;
        }
    }
    bool matches(std::string_view bytes, std::size_t at) const {
        return first == bigEndian(bytes, at) && second == bigEndian(bytes, at + 4);
    }

private:
    std::uint32_t word(std::string_view bytes, std::size_t at) const {
        return bigEndianWords ? bigEndian(bytes, at) : littleEndian(bytes, at);
    }
};

/// Whether SQLite could have written pages of this size: a power of two from 512 to 65536.
bool possiblePageSize(std::size_t size) {
    return size >= 512 && size <= 65536 && std::has_single_bit(size);
}

/// The page size that a database file's header gives, or 0.
std::size_t pageSizeOf(std::string_view database) {
    constexpr std::size_t at = 16;
    if (database.size() < at + 2) return 0;
    const std::size_t size = static_cast<unsigned char>(database[at]) << 8U |
                             static_cast<unsigned char>(database[at + 1]);
    return size == 1 ? std::size_t{1} << 16U : size;
}

}  // namespace

LogReplay::LogReplay(std::string database, std::string_view log) : image(std::move(database)) {
    // Shorter than its header, a log holds nothing: it was cut short as it began.
    if (log.size() < headerSize) return;
    const std::size_t pageSize = bigEndian(log, 8);
    Checksum sum{.bigEndianWords = (bigEndian(log, 0) & 1U) != 0};
    sum.add(log.substr(0, 24));
    if ((bigEndian(log, 0) & ~1U) != magic || bigEndian(log, 4) != version ||
        !possiblePageSize(pageSize) || !sum.matches(log, 24)) {
        throw LogDamage("its header is wrong");
    }
    if (pageSize != pageSizeOf(image)) {
        mismatched = true;
        return;
    }
    const std::string_view salts = log.substr(16, 8);

    std::map<std::uint32_t, std::string_view> pages;  // Those of the last commit.
    std::map<std::uint32_t, std::string_view> pending;
    std::size_t pageCount = 0;
    bool latestRound = true;
    const std::size_t frameSize = frameHeaderSize + pageSize;
    for (std::size_t at = headerSize, frame = 1; at + frameSize <= log.size();
         at += frameSize, ++frame) {
        const std::string_view header = log.substr(at, frameHeaderSize);
        const std::string_view page = log.substr(at + frameHeaderSize, pageSize);
        const bool firstSalt = header.substr(8, 4) == salts.substr(0, 4);
        const bool secondSalt = header.substr(12, 4) == salts.substr(4, 4);
        if (!firstSalt && !secondSalt) {
            latestRound = false;  // A frame left from an earlier round of the log.
            continue;
        }
        sum.add(header.substr(0, 8));
        sum.add(page);
        const std::uint32_t number = bigEndian(header, 0);
        if (!latestRound || !firstSalt || !secondSalt || number == 0 || !sum.matches(header, 16)) {
            throw LogDamage(fmt::format("frame {} is damaged", frame));
        }
        pending.insert_or_assign(number, page);
        if (const std::uint32_t committedSize = bigEndian(header, 4); committedSize != 0) {
            for (const auto& [number, newer] : pending) pages.insert_or_assign(number, newer);
            pending.clear();
            pageCount = committedSize;
        }
    }
    if (pageCount == 0) return;
    // Every page past the database's end that the commit keeps was written to the log: SQLite
    // writes each page it adds. So the image is never larger than the two files together.
    const std::size_t databasePages = (image.size() + pageSize - 1) / pageSize;
    if (pageCount > databasePages) {
        const auto added =
            std::distance(pages.upper_bound(static_cast<std::uint32_t>(databasePages)),
                          pages.upper_bound(static_cast<std::uint32_t>(pageCount)));
        if (static_cast<std::size_t>(added) != pageCount - databasePages) {
            throw LogDamage(
                fmt::format("its last commit has {} pages, some of which neither it "
                            "nor the save holds",
                            pageCount));
        }
    }
    image.resize(pageCount * pageSize);
    for (const auto& [number, page] : pages) {
        if (number <= pageCount) image.replace((number - 1) * pageSize, pageSize, page);
    }
    replayed = true;
}

}  // namespace tessaroon
