#include "Services.h"

namespace tessaroon {

Services::Services(const ServiceOptions& options)
    : folder(options.saveFolder),
      settings(Settings::load(folder.path() / "settings.yaml")),
      saved(folder, settings),
      wallet(saved.wallet),
      dailyRewards(saved.plain, wallet, options.calendar),
      remoteSettings(settings.remoteSettingsAddress, {{"Vursion", settings.vursion}}),
      adverts(settings.adverts),
      browser(options.launchBrowser),
      language(options.language.empty() ? deviceLanguage() : languageOf(options.language)) {
    commit();
}

void Services::commit() {
    try {
        // The password goes first: a save is of no use without it.
        if (!settings.stored) folder.create(settings.file, settings.toText());
        settings.stored = true;
        saved.commit();
        failure.clear();
    } catch (const SaveError& error) {
        failure = error.what();
    }
}

}  // namespace tessaroon
