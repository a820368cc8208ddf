#include <random>

#include "CommandLine.h"
#include "Loop.h"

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
        playInWindow(options, scene, traceFile);
        return 0;
    });
}
