#include "support/SaveSnapshots.h"

#include "Services.h"

namespace tessaroon {

namespace fs = std::filesystem;

SaveSnapshots::SaveSnapshots(Driver& game) : game(game) {
    const SavedData& saved = game.game().services().saved;
    plain = saved.plain;
    secure = saved.secure;
    wallet = saved.wallet;
    game.afterFrame = [this] { takeIfChanged(); };
}

SaveSnapshots::~SaveSnapshots() {
    game.afterFrame = nullptr;
}

void SaveSnapshots::takeIfChanged() {
    const SavedData& saved = game.game().services().saved;
    if (saved.plain == plain && saved.secure == secure && saved.wallet == wallet) return;
    plain = saved.plain;
    secure = saved.secure;
    wallet = saved.wallet;
    // The frame has committed; once its copy into the file is done, the files hold what a kill
    // now would leave, and nothing writes them while they are copied.
    game.game().services().saved.settle();
    const fs::path folder = game.game().services().folder.path();
    const auto& copy = copies.emplace_back(std::make_unique<TempFolder>());
    for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
        if (file.is_regular_file())
            fs::copy_file(file.path(), copy->path() / file.path().filename());
    }
}

void SaveSnapshots::forEach(const std::function<void(SavedData& saved)>& check) const {
    for (const auto& copy : copies) {
        Services restarted(ServiceOptions{copy->path()});
        check(restarted.saved);
    }
}

}  // namespace tessaroon
