/*
 * Moves values between three in-memory stores and the rows of one save file. Construction checks
 * the password against the rows, then decodes them into the stores; a commit goes the other way,
 * encoding the changed keys and handing them to the file. Rows of the secure store pass through
 * the cipher in both directions, the others stay encoded text.
 */
#include "stores/SavedData.h"

#include <fmt/core.h>

#include <charconv>

#include "settings/Settings.h"
#include "system/SaveFolder.h"

namespace tessaroon {

namespace {

constexpr const char* storeNames[] = {"plain", "secure", "wallet"};

/// A sealed row that every save has, by which a wrong password is told at once.
SaveFile::Key passwordCheck() {
    return {"file", "passwordCheck"};
}

/// A secure row's name is a disguise, so the real key is sealed with the value: "5:Slot1sKrufak".
std::string joinEntry(const std::string& key, const std::string& value) {
    return std::to_string(key.size()) + ':' + key + value;
}

// Undoes joinEntry: for "5:Slot1sKrufak" the length is 5 and start is 2, which gives the key
// "Slot1" and the still encoded value "sKrufak". The length ends the key, not a separator, so a
// key may itself hold colons or digits.
std::optional<std::pair<std::string, std::string>> splitEntry(std::string_view entry) {
    std::size_t length = 0;
    const char* end = entry.data() + entry.size();
    const auto [colon, error] = std::from_chars(entry.data(), end, length);
    if (error != std::errc() || colon == end || *colon != ':') return std::nullopt;
    const std::size_t start = colon + 1 - entry.data();
    // Subtracting avoids the wrap-around that start + length could suffer with a huge length.
    if (length > entry.size() - start) return std::nullopt;
    return std::pair{std::string(entry.substr(start, length)),
                     std::string(entry.substr(start + length))};
}

}  // namespace

SavedData::SavedData(SaveFolder& folder, const Settings& settings, SaveFile::Missing missing)
    : file(folder, missing), cipher(settings.password, settings.salt) {
    if (!file.exists()) {
        file.put(passwordCheck(), cipher.seal(""));
        return;
    }
    // Must come before the loop, or a wrong password would show up as an altered entry.
    checkPassword(settings);
    for (const auto& [key, bytes] : file.rows()) {
        // The file's own rows belong to no store, and restore would reject them as damage.
        if (key.first != passwordCheck().first) restore(key, bytes);
    }
}

void SavedData::checkPassword(const Settings& settings) {
    const auto check = file.rows().find(passwordCheck());
    if (check != file.rows().end() && cipher.unseal(check->second)) return;
    throw SaveError(fmt::format(
        "{}: this save was not made with the password and salt in {}, or that file is gone. "
        "The save has not been changed. Put the old settings back, or move the save away to "
        "start a new game.",
        file.path().string(), settings.file.string()));
}

void SavedData::restore(const SaveFile::Key& key, const std::string& bytes) {
    Store* store = named(key.first);
    std::pair entry(key.second, bytes);
    if (store == &secure) {
        const std::optional<std::string> unsealed = cipher.unseal(bytes);
        if (!unsealed) file.failAsDamaged("an encrypted entry has been altered");
        const auto split = splitEntry(*unsealed);
        if (!split) file.failAsDamaged("an encrypted entry makes no sense");
        entry = *split;
    }
    std::optional<StoredValue> value = decodeValue(entry.second);
    if (!store || !value) file.failAsDamaged("an entry makes no sense");
    store->restore(std::move(entry.first), std::move(*value));
}

Store* SavedData::named(std::string_view name) {
    if (name == "plain") return &plain;
    if (name == "secure") return &secure;
    return name == "wallet" ? &wallet : nullptr;
}

void SavedData::commit() {
    stage();
    file.commit();
}

void SavedData::stage() {
    for (const char* name : storeNames) {
        Store* store = named(name);
        // takeChanges empties the store's list, so from here the file alone remembers what is
        // unwritten, even if its commit fails. The result of find is not null, because only set
        // lists a key, it stores the value too, and a Store never drops a key.
        for (const std::string& key : store->takeChanges()) {
            std::string value = encodeValue(*store->find(key));
            if (store == &secure) {
                file.put({name, cipher.disguise(key)}, cipher.seal(joinEntry(key, value)));
            } else {
                file.put({name, key}, std::move(value));
            }
        }
    }
}

}  // namespace tessaroon
