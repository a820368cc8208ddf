#include <random>

#include "CommandLine.h"
#include "Loop.h"

int main(int argc, char** argv) {
    using namespace tessaroon;
    Options options;
    options.game.seed = std::random_device{}();
    options.game.launchBrowser = true;
    std::string scene;

    CLI::App app("Tessaroon: collect creatures in a world of blocks.", "tessaroon");
    declareOptions(app, options);
    app.add_option("--scene", scene, "Start in this scene instead of the boot")->type_name("NAME");
    return runProgram(app, argc, argv, [&] {
        playInWindow(options, scene);
        return 0;
    });
}
