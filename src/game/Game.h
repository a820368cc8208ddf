#pragma once

#include <cstdint>
#include <string>

#include "Engine.h"

namespace tessaroon {

class Services;

struct GameOptions {
    std::string contentFolder;
    std::string saveFolder;  ///< Empty for the user's data folder.
    std::string language;    ///< A code such as "ko"; empty for the system's.
    std::uint64_t seed = 0;
    bool launchBrowser = false;  ///< Otherwise web addresses are only recorded.
    /// Plays on with a save whose latest changes are lost, instead of refusing it.
    bool withoutMissingChanges = false;
};

/// One run of the game: the engine, the services and the game's components on one context.
class Game {
public:
    static constexpr const char* firstScene = "Boot";

    /// Throws a SaveError, whose text is for the player, if the save cannot be used.
    explicit Game(const GameOptions& options);

    static void registerComponents(Registry& registry);

    Engine& engine() { return frames; }
    Context& context() { return shared; }
    Services& services() { return platform; }

    /// Asks for the first scene or, if one is named, makes what the boot keeps across scenes and
    /// asks for that. An unknown name throws an error that lists the valid ones.
    void begin(const std::string& scene = "");

    /// One frame of logic, after which its changes to the save are committed.
    void advance(double realSeconds);

private:
    Context shared;
    Services& platform;
    Engine frames;
};

}  // namespace tessaroon
