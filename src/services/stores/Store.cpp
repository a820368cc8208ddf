/*
 * Keeps typed values by key and converts them to and from the text that is saved. A change made
 * through set is noted until takeChanges hands the keys over, while restore fills in a value
 * without noting it. The typed getters convert whatever is held, numbers by way of a double and
 * strings by way of the same text that encoding uses.
 */
#include "stores/Store.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <type_traits>
#include <utility>

namespace tessaroon {

namespace {

/// The letter that opens an encoded value, for each alternative of StoredValue.
constexpr std::string_view typeLetters = "ifs";

// The whole text must be the number: "12" gives 12, while "12a", "" and anything beyond the range
// of int give nothing.
std::optional<int> parseInt(std::string_view text) {
    int number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return number;
}

/// Reads a number as from_chars does, which not every C++ library does for floating point.
template <class Real>
std::optional<Real> parseReal(std::string_view text) {
    // strtof and strtod would skip leading spaces and accept a plus sign or hexadecimal, so these
    // are refused first.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front())) ||
        text.front() == '+' || text.find_first_of("xX") != std::string_view::npos) {
        return std::nullopt;
    }
    // The C functions need a terminating null, which a string_view does not promise.
    const std::string whole(text);
    char* end = nullptr;
    // A result out of range is told through errno, which the C functions never set back to 0.
    errno = 0;
    Real number{};
    if constexpr (std::is_same_v<Real, float>) {
        number = std::strtof(whole.c_str(), &end);
    } else {
        number = std::strtod(whole.c_str(), &end);
    }
    if (errno != 0 || end != whole.c_str() + whole.size()) return std::nullopt;
    return number;
}

std::string textOf(const StoredValue& value) {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

}  // namespace

// The variant's index picks the letter, so typeLetters must keep the order of StoredValue's
// alternatives. The int 5 becomes "i5", the float 5.0 "f5" and the string "5" "s5".
std::string encodeValue(const StoredValue& value) {
    return typeLetters[value.index()] + textOf(value);
}

std::optional<StoredValue> decodeValue(std::string_view encoded) {
    if (encoded.starts_with('i')) return parseInt(encoded.substr(1));
    if (encoded.starts_with('f')) return parseReal<float>(encoded.substr(1));
    if (encoded.starts_with('s')) return std::string(encoded.substr(1));
    return std::nullopt;
}

const StoredValue* Store::find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

// A double holds every int and every float exactly, so nothing is lost on the way. A string that
// is not wholly a number counts as 0.
double Store::number(std::string_view key) const {
    const StoredValue* value = find(key);
    if (!value) return 0;
    if (const int* whole = std::get_if<int>(value)) return *whole;
    if (const float* real = std::get_if<float>(value)) return *real;
    return parseReal<double>(std::get<std::string>(*value)).value_or(0);
}

int Store::getInt(std::string_view key) const {
    using Limits = std::numeric_limits<int>;
    const double value = number(key);
    // clamp lets NaN through, and casting NaN to int is undefined.
    if (std::isnan(value)) return 0;
    // Fractions are cut toward zero and large values stop at the limits: 5.9 gives 5, and the
    // string "3e9" gives 2147483647 where int has 32 bits.
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

float Store::getFloat(std::string_view key) const {
    return static_cast<float>(number(key));
}

std::string Store::getString(std::string_view key) const {
    const StoredValue* value = find(key);
    return value ? textOf(*value) : std::string();
}

void Store::set(std::string_view key, StoredValue value) {
    // Variants are equal only if their types match too, so the int 5 set over the float 5.0 still
    // counts as a change.
    if (const StoredValue* old = find(key); old && *old == value) return;
    changed.emplace(key);
    restore(std::string(key), std::move(value));
}

void Store::restore(std::string key, StoredValue value) {
    values.insert_or_assign(std::move(key), std::move(value));
}

std::set<std::string> Store::takeChanges() {
    return std::exchange(changed, {});
}

}  // namespace tessaroon
