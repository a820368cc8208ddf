#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessaroon {

/// Authenticated encryption under keys made from a password and a salt.
///
/// The keys are hashed, not stretched: the password is generated and lies beside the save, so a
/// slow derivation would delay every start and protect nothing.
class Cipher {
public:
    Cipher(std::string_view password, std::string_view salt);

    /// A stand-in for a name that is the same every time and gives nothing of it away.
    std::string disguise(std::string_view name) const;

    /// Padded, so that the length tells little about the text.
    std::string seal(std::string text) const;
    /// Empty if it was sealed under other keys or has been altered.
    std::optional<std::string> unseal(std::string_view sealed) const;

private:
    using Key = std::array<unsigned char, 32>;

    Key nameKey{};
    Key textKey{};
};

/// Unpredictable bytes, as twice as many lower-case hexadecimal digits.
std::string randomHex(std::size_t bytes);

/// A checksum that shows up accidental damage.
std::uint64_t checksum(std::string_view bytes);

}  // namespace tessaroon
