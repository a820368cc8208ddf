#include "Game.h"

#include "Services.h"
#include "core/Components.h"
#include "core/SaveNotice.h"
#include "creatures/Components.h"
#include "scene/Scene.h"

namespace tessaroon {

Game::Game(const GameOptions& options)
    : shared(options.contentFolder, options.seed),
      platform(shared.provide(std::make_shared<Services>(
          ServiceOptions{options.saveFolder, options.language, options.launchBrowser}))),
      engine(shared) {
    registerCoreComponents(shared.registry());
    registerCreatureComponents(shared.registry());
}

void Game::jumpTo(const std::string& scene) {
    shared.scene().load(scene);
}

void Game::advance(double realSeconds) {
    shared.makeCurrent();
    engine.advance(realSeconds);
    platform.commit();
    SaveNotice::showIfDue(shared);
}

}  // namespace tessaroon
