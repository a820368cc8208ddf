/*
 * Brings up the services from the settings and the save folder, and writes changes back. The
 * constructor loads and then commits once; later commits compare the settings file with
 * settingsLeft, its state as last read or written here, to notice changes from outside. A
 * SaveError during a commit is kept as text in failure instead of being thrown on.
 */
#include "Services.h"

#include <fmt/format.h>

#include <vector>

namespace tessaroon {

// Members are built in the order of their declaration, and later ones use earlier ones: saved
// needs folder and settings, and dailyRewards needs wallet.
Services::Services(const ServiceOptions& options)
    : folder(options.saveFolder),
      settings(Settings::load(folder.path() / "settings.yaml")),
      saved(folder, settings, options.missingChanges),
      wallet(saved.wallet),
      dailyRewards(saved.plain, wallet, options.calendar),
      remoteSettings(settings.remoteSettingsAddress, {{"Vursion", settings.vursion}}),
      adverts(settings.adverts),
      browser(options.launchBrowser),
      language(options.language.empty() ? deviceLanguage() : languageOf(options.language)) {
    // Must come before the commit, which would otherwise have no state of the loaded file to
    // compare with.
    if (settings.stored) settingsLeft = FileState::at(settings.file);
    commit();
}

void Services::commit() {
    try {
        // The password goes first: a save is of no use without it.
        // Settings removed, replaced or edited under the running game are written back: the
        // save can only be read with the password that this game holds.
        if (!settings.stored) {
            folder.create(settings.file, settings.toText());
            settingsLeft = FileState::at(settings.file);
        } else if (FileState::at(settings.file) != settingsLeft) {
            folder.replace(settings.file, settings.toText(), [] {});
            ++settingsRewrites;
            settingsLeft = FileState::at(settings.file);
        }
        // Reached only if the file work above did not throw, so settings that could not be created
        // are tried again at the next commit.
        settings.stored = true;
        saved.commit();
        failure.clear();
    } catch (const SaveError& error) {
        failure = error.what();
    }
}

// A failure to settle does not end the report: the counts that follow tell what is still waiting.
std::string Services::unsaved() {
    try {
        saved.settle();
    } catch (const SaveError& error) {
        failure = error.what();
    }
    std::vector<std::string> parts;
    for (const auto& [store, count] : saved.unsaved()) {
        const char* name = store == "wallet"   ? "the wallet"
                           : store == "secure" ? "the creatures and the party"
                                               : "the progress";
        parts.push_back(fmt::format("{} {} to {}", count, count == 1 ? "change" : "changes", name));
    }
    if (!settings.stored) parts.emplace_back("the new settings");
    // Three parts a, b and c become "a, b and c"; a single part stands alone.
    if (parts.size() < 2) return parts.empty() ? "" : parts.front();
    const std::string last = parts.back();
    parts.pop_back();
    return fmt::format("{} and {}", fmt::join(parts, ", "), last);
}

}  // namespace tessaroon
