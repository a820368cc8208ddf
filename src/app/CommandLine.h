#pragma once

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <csignal>
#include <cstdio>
#include <iostream>

#include "Options.h"

namespace tessaroon {

/// Declares the options that both programs take.
inline void declareOptions(CLI::App& app, Options& options) {
    app.failure_message(CLI::FailureMessage::help);
    app.fallthrough();
    app.add_option("--save", options.game.saveFolder, "Folder of the save and the settings")
        ->type_name("DIR");
    app.add_option("--content", options.game.contentFolder, "Folder of the game's content")
        ->type_name("DIR");
    app.add_option("--seed", options.game.seed, "Seed of the game's chance")->type_name("N");
    app.add_flag("--play-on-without-missing-changes", options.game.withoutMissingChanges,
                 "Play on with a save whose latest changes are lost, instead of refusing it");
    app.add_option("--language", options.game.language, "en, es, pt, ko, ja, zh, th, ru, vi, ...")
        ->type_name("CODE");
    const auto readSize = [&size = options.size](const std::string& text) {
        constexpr int least = 64;
        constexpr int most = 8192;
        char rest = 0;
        if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) != 2 ||
            std::min(size.x, size.y) < least || std::max(size.x, size.y) > most) {
            throw CLI::ValidationError("--size", "expected a size such as 1280x720");
        }
    };
    app.add_option_function<std::string>("--size", readSize, "Size of the picture (1280x720)")
        ->type_name("WxH");
}

/// Parses the command line and runs `body`; whatever goes wrong becomes a message and an exit code.
template <class Body>
int runProgram(CLI::App& app, int argc, char** argv, Body body) {
    // Past a limit on the size of files, writes fail, and the game says so, rather than it dying.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        app.parse(argc, argv);
        return body();
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}

}  // namespace tessaroon
