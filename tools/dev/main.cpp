/*
 * Offers the subcommands check, gallery, sheet and drive, and runs the one that was given. main
 * binds the options to local variables, the parser fills them, and the lambda handed to runProgram
 * then picks a function by asking which subcommand was parsed. What that function returns is the
 * lambda's result: 0 for success, 1 for faulty content or a lost save.
 */
#include <iostream>

#include "CommandLine.h"
#include "ContentCheck.h"
#include "Driver.h"
#include "Protocol.h"
#include "Services.h"
#include "base/Content.h"
#include "render/Gallery.h"
#include "render/Window.h"

namespace tessaroon {
namespace {

int check(const Options& options) {
    const std::vector<std::string> faults = checkContent(options.game.contentFolder);
    for (const std::string& fault : faults) std::cout << fault << '\n';
    return faults.empty() ? 0 : 1;
}

int gallery(const Options& options, const std::string& folder,
            const std::vector<std::string>& models) {
    // Declared before the context, so it is destroyed after it and the context never outlives the
    // window.
    const Window window(Window::Kind::Offscreen, options.size);
    Context context(options.game.contentFolder, options.game.seed);
    if (context.content().names("models").empty())
        Location::in(options.game.contentFolder).fail("has no models");
    writeGallery(context, folder, models);
    return 0;
}

int contactSheet(const std::string& file, const std::vector<std::string>& pictures, int columns) {
    writeSheet(file, pictures, columns);
    return 0;
}

int drive(const Options& options) {
    Driver driver(options);
    serveCommands(driver, std::cin, std::cout);
    Services& services = driver.game().services();
    // Changes made by the last commands may have had no frame after them to commit them. This has
    // to come before unsaved() is asked, or they would be taken for lost.
    services.commit();
    if (const std::string lost = services.unsaved(); !lost.empty()) {
        std::cerr << "closed without saving " << lost << ": " << services.saveFailure() << '\n';
        return 1;
    }
    return driver.contentIsBroken() ? 1 : 0;
}

}  // namespace
}  // namespace tessaroon

int main(int argc, char** argv) {
    using namespace tessaroon;
    Options options;
    std::string folder;
    std::vector<std::string> models;

    CLI::App app("Looks at Tessaroon and tests it without hands.", "tessaroon-dev");
    declareOptions(app, options);
    // Exactly one subcommand must be given, which is why the lambda below can fall through to
    // drive without testing for it.
    app.require_subcommand(1);
    const auto* checking = app.add_subcommand("check", "Load all content and list its faults");
    auto* portraying = app.add_subcommand("gallery", "Write a portrait of each model, and a sheet");
    portraying->add_option("folder", folder, "Where the pictures go")->required();
    portraying->add_option("models", models, "Only these, also from several sides");
    // The options hold references to these variables, so they must live until runProgram returns.
    std::string sheet;
    std::vector<std::string> pictures;
    int columns = 4;
    auto* sheeting = app.add_subcommand("sheet", "Lay pictures out on one labelled contact sheet");
    sheeting->add_option("file", sheet, "The sheet to write")->required();
    sheeting->add_option("pictures", pictures, "The pictures, in order")->required();
    sheeting->add_option("--columns", columns, "How many pictures to a row")->capture_default_str();
    app.add_subcommand("drive", "Play by JSON commands on standard input")
        ->add_option("--point", options.pointSize, "Pixels to a point, as on a phone (2.625)")
        ->type_name("PIXELS");

    return runProgram(app, argc, argv, [&] {
        if (checking->parsed()) return check(options);
        if (portraying->parsed()) return gallery(options, folder, models);
        if (sheeting->parsed()) return contactSheet(sheet, pictures, columns);
        return drive(options);
    });
}
