#pragma once

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

#include "Services.h"
#include "support/TempFolder.h"

namespace tessaroon {

/// A save folder of its own, and ways to look at and meddle with its files.
class Save : public testing::Test {
protected:
    using Files = std::map<std::string, std::string>;

    Services start() const { return Services({.saveFolder = root}); }

    void playALittle() const {
        Services services = start();
        services.saved.plain.set("Name", "Marlowe");
        services.saved.secure.set("Slot1", "Krufak");
        services.commit();
    }

    std::string read(const std::filesystem::path& file) const {
        std::ifstream in(root / file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    Files files() const {
        Files all;
        for (const auto& file : std::filesystem::directory_iterator(root)) {
            // Only ordinary files can be read without waiting.
            all[file.path().filename()] = file.is_regular_file() ? read(file) : "(not a file)";
        }
        return all;
    }

    void edit(const std::string& file, const std::string& pattern, const std::string& with) const {
        folder.write(file, std::regex_replace(read(file), std::regex(pattern), with));
    }

    /// The message with which the start is refused, which must leave every file as it was.
    std::string refusal() const {
        const auto before = files();
        try {
            start();
        } catch (const SaveError& error) {
            EXPECT_TRUE(files() == before) << error.what();
            return error.what();
        }
        return "started";
    }

    /// Runs `work` in a child process and answers its id.
    template <class Work>
    static pid_t inChild(Work work) {
        const pid_t child = fork();
        if (child == 0) _exit(work());
        return child;
    }

    static int exitStatusOf(pid_t child) {
        int status = 0;
        waitpid(child, &status, 0);
        return status;
    }

    TempFolder folder;
    const std::filesystem::path root = folder.path();
};

}  // namespace tessaroon
