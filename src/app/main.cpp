/*
 * Sets up the options and the command line, then plays in a window. Changes that are missing lead
 * to a question and, if the player agrees, a second attempt with the same scene and trace file.
 * Other standard exceptions from playing are reported and give exit code 1.
 */
#include <iostream>
#include <random>

#include "CommandLine.h"
#include "Loop.h"
#include "stores/SaveFile.h"

int main(int argc, char** argv) {
    using namespace tessaroon;
    Options options;
    options.game.seed = std::random_device{}();
    options.game.launchBrowser = true;
    std::string scene;
    std::string traceFile;

    CLI::App app("Tessaroon: collect creatures in a world of blocks.", "tessaroon");
    declareOptions(app, options);
    app.add_option("--scene", scene, "Start in this scene instead of the boot")->type_name("NAME");
    app.add_option("--trace", traceFile, "Write down the camera's pose in every frame")
        ->type_name("FILE");
    return runProgram(app, argc, argv, [&] {
        try {
            // Two levels are needed because a handler's own exceptions pass its sibling handlers
            // by: what the second playInWindow throws reaches the outer catch.
            try {
                return playInWindow(options, scene, traceFile);
            } catch (const MissingChanges& missing) {
                std::cerr << missing.what()
                          << "\nTo play on without them, start the game with "
                             "--play-on-without-missing-changes.\n";
                if (!askInAWindow("Tessaroon", missing.what(), "Play on without them")) return 1;
                options.game.withoutMissingChanges = true;
                return playInWindow(options, scene, traceFile);
            }
        } catch (const std::exception& error) {
            // Started from a desktop, the player would not see standard error.
            std::cerr << error.what() << '\n';
            tellInAWindow("Tessaroon", error.what());
            return 1;
        }
    });
}
