#pragma once

#include <string>
#include <string_view>

namespace tessaroon {

enum class Secrecy { Plain, Secure };

/// Saved values by key. A change can be read at once and is saved at the end of the frame.
/// A missing key reads as 0 or "", and a number reads the same as any type.
template <Secrecy>
struct Prefs {
    static bool has(std::string_view key);

    static int getInt(std::string_view key);
    static float getFloat(std::string_view key);
    static std::string getString(std::string_view key);

    static void setInt(std::string_view key, int value);
    static void setFloat(std::string_view key, float value);
    static void setString(std::string_view key, std::string value);
};

/// Progress flags, positions, settings and learned moves.
using PlainPrefs = Prefs<Secrecy::Plain>;
/// The creature record, the party and the skin, which are encrypted in the save.
using SecurePrefs = Prefs<Secrecy::Secure>;

}  // namespace tessaroon
