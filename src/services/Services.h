#pragma once

#include <filesystem>
#include <string>
#include <utility>

#include "adverts/BuiltInAdverts.h"
#include "net/RemoteSettings.h"
#include "rewards/DailyRewards.h"
#include "settings/Settings.h"
#include "stores/SavedData.h"
#include "stores/WalletStore.h"
#include "system/Browser.h"
#include "system/FileIdentity.h"
#include "system/Language.h"
#include "system/SaveFolder.h"

namespace tessaroon {

struct ServiceOptions {
    std::filesystem::path saveFolder;  ///< Empty for the user's data folder.
    std::string language;              ///< A code such as "es"; empty for the device's.
    bool launchBrowser = false;        ///< Otherwise web addresses are only recorded.
    Calendar calendar = deviceDate;
    SaveFile::Missing missingChanges = SaveFile::Missing::Refuse;
};

/// Everything that the game needs of the device apart from the engine.
class Services {
public:
    /// Throws a SaveError, having changed no file, if the save or the settings cannot be used.
    explicit Services(const ServiceOptions& options);

    /// Saves the changes since the last commit as one transaction; called at the end of a frame.
    /// Changes that the disk will not take are kept and tried again with the next.
    void commit();

    /// Waits until the last commit is safe on the disk, and says what is not: for example
    /// "3 changes to the wallet and 1 to the creatures", or "" if nothing is lost.
    std::string unsaved();

    /// Why the last commit failed, or else why the storage that keeps the save folder apart from
    /// the game (the browser's) would not take it, or "" if neither.
    const std::string& saveFailure() const { return failure.empty() ? unkept : failure; }
    /// Whether the storage that keeps the save folder apart from the game took it: "" if it did,
    /// else why not.
    void kept(std::string whyNot) { unkept = std::move(whyNot); }
    /// How often the save's files were written anew because something else had removed or
    /// changed them.
    int saveRewrites() const { return saved.rewrites() + settingsRewrites; }

    SaveFolder folder;
    Settings settings;
    SavedData saved;
    WalletStore wallet;
    DailyRewards dailyRewards;
    RemoteSettings remoteSettings;
    BuiltInAdverts adverts;
    Browser browser;
    Language language;

private:
    std::string failure;
    std::string unkept;
    int settingsRewrites = 0;
    FileState settingsLeft;  ///< The settings file as this game last read or wrote it.
};

}  // namespace tessaroon
