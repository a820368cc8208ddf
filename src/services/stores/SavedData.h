#pragma once

#include <map>
#include <string>
#include <string_view>

#include "stores/Cipher.h"
#include "stores/SaveFile.h"
#include "stores/Store.h"

namespace tessaroon {

struct Settings;

/// The three stores and the one file that keeps them.
class SavedData {
public:
    Store plain;
    Store secure;  ///< Neither its keys nor its values can be read from the file.
    Store wallet;

    /// Throws a SaveError if the save is damaged or was made with another password or salt.
    SavedData(SaveFolder& folder, const Settings& settings,
              SaveFile::Missing missing = SaveFile::Missing::Refuse);

    /// The store called "plain", "secure" or "wallet", or null.
    Store* named(std::string_view name);

    /// Saves the changes of all three as one transaction, or throws a SaveError and keeps them for
    /// the next call.
    void commit();

    /// Waits until the last commit is safe on the disk, or throws a SaveError.
    void settle() { file.settle(); }
    /// What has not been written yet, counted by store.
    std::map<std::string, int> unsaved() {
        stage();
        return file.unsaved();
    }
    /// How often the whole save was written anew because something else had removed or changed it.
    int rewrites() const { return file.rewrites(); }

private:
    /// Hands the changes of the stores to the file.
    void stage();
    void checkPassword(const Settings& settings);
    void restore(const SaveFile::Key& key, const std::string& bytes);

    SaveFile file;
    Cipher cipher;
};

}  // namespace tessaroon
