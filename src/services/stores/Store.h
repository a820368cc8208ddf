#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace tessaroon {

using StoredValue = std::variant<int, float, std::string>;

/// A value as text that tells its type and reads back exactly.
std::string encodeValue(const StoredValue& value);
std::optional<StoredValue> decodeValue(std::string_view encoded);

/// Ints, floats and strings by key, held in memory. It notes which keys are yet to be saved.
///
/// A missing key reads as 0 or "". A number reads the same as any type: the float 5.0 is the int 5
/// and the string "5".
class Store {
public:
    /// The value as it was stored, or null if there is none.
    const StoredValue* find(std::string_view key) const;
    bool has(std::string_view key) const { return find(key) != nullptr; }

    int getInt(std::string_view key) const;
    float getFloat(std::string_view key) const;
    std::string getString(std::string_view key) const;

    void set(std::string_view key, StoredValue value);

    /// Whether both hold the same values, saved or not.
    bool operator==(const Store& other) const { return values == other.values; }

    /// Puts back a value that is saved already.
    void restore(std::string key, StoredValue value);
    /// The keys changed since the last call.
    std::set<std::string> takeChanges();

private:
    double number(std::string_view key) const;

    std::map<std::string, StoredValue, std::less<>> values;
    std::set<std::string> changed;
};

}  // namespace tessaroon
