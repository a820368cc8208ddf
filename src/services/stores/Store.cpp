#include "stores/Store.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace tessaroon {

namespace {

/// The letter that opens an encoded value, for each alternative of StoredValue.
constexpr std::string_view typeLetters = "ifs";

template <class Number>
std::optional<Number> parse(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return number;
}

std::string textOf(const StoredValue& value) {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

}  // namespace

std::string encodeValue(const StoredValue& value) {
    return typeLetters[value.index()] + textOf(value);
}

std::optional<StoredValue> decodeValue(std::string_view encoded) {
    if (encoded.starts_with('i')) return parse<int>(encoded.substr(1));
    if (encoded.starts_with('f')) return parse<float>(encoded.substr(1));
    if (encoded.starts_with('s')) return std::string(encoded.substr(1));
    return std::nullopt;
}

const StoredValue* Store::find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

double Store::number(std::string_view key) const {
    const StoredValue* value = find(key);
    if (!value) return 0;
    if (const int* whole = std::get_if<int>(value)) return *whole;
    if (const float* real = std::get_if<float>(value)) return *real;
    return parse<double>(std::get<std::string>(*value)).value_or(0);
}

int Store::getInt(std::string_view key) const {
    using Limits = std::numeric_limits<int>;
    const double value = number(key);
    if (std::isnan(value)) return 0;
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
