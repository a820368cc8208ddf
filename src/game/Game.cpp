#include "Game.h"

#include "core/Components.h"
#include "scene/Scene.h"

namespace tessaroon {

Game::Game(const GameOptions& options)
    : shared(options.contentFolder, options.seed), engine(shared) {
    registerCoreComponents(shared.registry());
}

void Game::jumpTo(const std::string& scene) {
    shared.scene().load(scene);
}

void Game::advance(double realSeconds) {
    shared.makeCurrent();
    engine.advance(realSeconds);
}

}  // namespace tessaroon
