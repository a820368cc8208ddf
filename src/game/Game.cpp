/*
 * Assembles the game on one context and drives it. The constructor provides the services, sets up
 * the engine and registers the component types, all before begin can ask for a scene that uses
 * them. After that, advance runs the engine for a frame and then commits the save.
 */
#include "Game.h"

#include <fmt/format.h>

#include "Services.h"
#include "base/Content.h"
#include "battle/Components.h"
#include "core/Audio_Story.h"
#include "core/Components.h"
#include "core/IAP.h"
#include "core/SaveNotice.h"
#include "creatures/Components.h"
#include "creatures/ZirvanStats.h"
#include "menus/Components.h"
#include "scene/Scene.h"
#include "screens/Components.h"
#include "story/Components.h"
#include "ui/Display.h"
#include "world/Components.h"
#include "world/helpers/Components.h"
#include "world/movement/Components.h"
#include "world/prototype/Components.h"
#include "world/sandbox/Components.h"

namespace tessaroon {

// The members are initialised in the order of their declaration, and platform and frames are both
// made from shared, so shared has to stay first in the class.
Game::Game(const GameOptions& options)
    : shared(options.contentFolder, options.seed),
      platform(shared.provide(std::make_shared<Services>(ServiceOptions{
          .saveFolder = options.saveFolder,
          .language = options.language,
          .launchBrowser = options.launchBrowser,
          .missingChanges = options.withoutMissingChanges ? SaveFile::Missing::PlayOn
                                                          : SaveFile::Missing::Refuse}))),
      frames(shared) {
    registerComponents(shared.registry());
    // Read from the services and not from the options, where the language may be empty.
    shared.service<Display>().chineseForms = platform.language == Language::Chinese;
}

// Static, so that a registry can be filled without starting a game.
void Game::registerComponents(Registry& registry) {
    registerCoreComponents(registry);
    registerCreatureComponents(registry);
    registerHelperComponents(registry);
    registerMenuComponents(registry);
    registerMovementComponents(registry);
    registerPrototypeComponents(registry);
    registerSandboxComponents(registry);
    registerBattleComponents(registry);
    registerWorldComponents(registry);
    registerStoryComponents(registry);
    registerScreenComponents(registry);
}

void Game::begin(const std::string& scene) {
    shared.makeCurrent();
    shared.content().path("scenes", firstScene);  // Fails on a folder that is not the content.
    if (scene.empty() || scene == firstScene) return shared.scene().load(firstScene);
    // Tested before anything is created, so a wrong name leaves no wallet or audio behind.
    if (!shared.scene().exists(scene)) {
        throw std::invalid_argument(fmt::format("There is no scene '{}'. The scenes are: {}", scene,
                                                fmt::join(shared.content().names("scenes"), ", ")));
    }
    ZirvanStats::Instance();
    // Looked up first, so that a second call of begin does not add another wallet.
    if (!shared.scene().find<IAP>()) shared.scene().create("Wallet").add<IAP>();
    Audio_Story::makeIfMissing(shared.scene());
    shared.scene().load(scene);
}

void Game::advance(double realSeconds) {
    // Repeated for each frame, as another context may have become current since the last one.
    shared.makeCurrent();
    frames.advance(realSeconds);
    platform.commit();
    SaveNotice::showIfDue(shared);
}

}  // namespace tessaroon
