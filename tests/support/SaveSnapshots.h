#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Driver.h"
#include "stores/SavedData.h"
#include "support/TempFolder.h"

namespace tessaroon {

/// The save as a kill would leave it after each of the game's commits: from now on, a copy of the
/// save folder for every frame that changed a store.
class SaveSnapshots {
public:
    explicit SaveSnapshots(Driver& game);
    SaveSnapshots(const SaveSnapshots&) = delete;
    SaveSnapshots& operator=(const SaveSnapshots&) = delete;
    ~SaveSnapshots();

    std::size_t size() const { return copies.size(); }
    /// Starts the services of a game on each copy in turn, and hands over what they read.
    void forEach(const std::function<void(SavedData& saved)>& check) const;

private:
    void takeIfChanged();

    Driver& game;
    Store plain, secure, wallet;  ///< As the last copy holds them.
    std::vector<std::unique_ptr<TempFolder>> copies;
};

}  // namespace tessaroon
