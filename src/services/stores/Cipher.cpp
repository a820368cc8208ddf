/*
 * Derives two keys from a password and a salt, one to hash names and one to encrypt texts, with
 * libsodium doing the work. A sealed text is a nonce, followed by the authentication tag and the
 * encrypted, padded text; unsealing takes the same layout apart.
 */
#include "stores/Cipher.h"

#include <sodium.h>

#include <stdexcept>

namespace tessaroon {

namespace {

constexpr std::size_t paddingBlock = 64;
constexpr std::size_t nonceSize = crypto_secretbox_NONCEBYTES;
constexpr std::size_t overhead = nonceSize + crypto_secretbox_MACBYTES;

// sodium_init may be called again and again: it answers 1 once the library is ready, and only a
// negative result is a failure.
void startSodium() {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* writable(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// The hash is as long as its key, so the result of one call can be the key of the next.
template <class Key>
Key keyedHash(const Key& key, std::string_view text) {
    Key hash;
    crypto_generichash(hash.data(), hash.size(), bytesOf(text), text.size(), key.data(),
                       key.size());
    return hash;
}

}  // namespace

Cipher::Cipher(std::string_view password, std::string_view salt) {
    startSodium();
    const Key master = keyedHash(keyedHash(Key{}, salt), password);
    // Different labels under one master give unrelated keys. Changing a label would make every
    // text or name stored so far impossible to find or open.
    nameKey = keyedHash(master, "names");
    textKey = keyedHash(master, "texts");
}

// The answer is 32 raw bytes whatever the length of the name, and may contain NULs.
std::string Cipher::disguise(std::string_view name) const {
    const Key hash = keyedHash(nameKey, name);
    return {hash.begin(), hash.end()};
}

std::string Cipher::seal(std::string text) const {
    const std::size_t length = text.size();
    std::size_t padded = 0;
    // Padding adds from 1 to 64 bytes, so there must be room for a whole block more: 10 bytes
    // become 64, and 64 become 128.
    text.resize(length + paddingBlock);
    sodium_pad(&padded, writable(text), length, paddingBlock, text.size());

    std::string sealed(overhead + padded, '\0');
    randombytes_buf(sealed.data(), nonceSize);
    crypto_secretbox_easy(writable(sealed) + nonceSize, bytesOf(text), padded, bytesOf(sealed),
                          textKey.data());
    return sealed;
}

std::optional<std::string> Cipher::unseal(std::string_view sealed) const {
    // Without this, the subtraction below would wrap around to a huge size.
    if (sealed.size() < overhead) return std::nullopt;
    std::string text(sealed.size() - overhead, '\0');
    std::size_t length = 0;
    if (crypto_secretbox_open_easy(writable(text), bytesOf(sealed) + nonceSize,
                                   sealed.size() - nonceSize, bytesOf(sealed),
                                   textKey.data()) != 0 ||
        sodium_unpad(&length, bytesOf(text), text.size(), paddingBlock) != 0) {
        return std::nullopt;
    }
    text.resize(length);
    return text;
}

std::string randomHex(std::size_t bytes) {
    startSodium();
    std::string raw(bytes, '\0');
    randombytes_buf(raw.data(), bytes);
    std::string digits(2 * bytes, '\0');
    // One byte more than the digits, for the NUL that sodium_bin2hex writes onto the string's own
    // terminator.
    sodium_bin2hex(digits.data(), digits.size() + 1, bytesOf(raw), bytes);
    return digits;
}

std::uint64_t checksum(std::string_view bytes) {
    constexpr std::array<unsigned char, crypto_shorthash_KEYBYTES> noKey{};
    std::array<unsigned char, crypto_shorthash_BYTES> hash{};
    crypto_shorthash(hash.data(), bytesOf(bytes), bytes.size(), noKey.data());
    std::uint64_t sum = 0;
    // Put together with the first byte highest, so the number does not depend on the machine's
    // byte order.
    for (const unsigned char byte : hash) sum = sum << 8U | byte;
    return sum;
}

}  // namespace tessaroon
