/*
 * Converts between UTF-8 and UTF-32, putting U+FFFD in place of malformed input when decoding.
 */
#include "ui/text/Utf8.h"

#include <array>
#include <bit>

namespace tessaroon {

namespace {

constexpr char32_t replacement = 0xFFFD;

/// The least character that needs one, two and three continuation bytes.
constexpr std::array<char32_t, 3> leastOfLength{0x80, 0x800, 0x10000};

bool isCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The run of leading ones gives the sequence length: 0xC3 is 11000011, so two bytes.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return replacement;

    char32_t code = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        // The unfitting byte stays in the text and is read as the next lead, so C3 41 gives U+FFFD
        // and then A.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return replacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Refuses a character spelled with more bytes than it needs, such as C0 80 for zero.
    return code >= leastOfLength[length - 2] && isCharacter(code) ? code : replacement;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string decoded;
    while (!text.empty()) decoded += takeCharacter(text);
    return decoded;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string encoded;
    for (const char32_t code : text) {
        int trailing = 0;
        for (const char32_t least : leastOfLength) trailing += code >= least ? 1 : 0;
        // The cast below keeps the low byte: 0xFF80 >> 1 ends in 0xC0, so é (0xE9) becomes C3 A9.
        const unsigned marker = trailing == 0 ? 0 : 0xFF80U >> trailing;
        encoded += static_cast<char>(marker | code >> (6 * trailing));
        while (trailing-- > 0) encoded += static_cast<char>(0x80 | (code >> (6 * trailing) & 0x3F));
    }
    return encoded;
}

}  // namespace tessaroon
