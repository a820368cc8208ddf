/*
 * Makes a uniquely named folder below the system's temporary directory; copying is ruled out
 * because two owners would both remove the same folder.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace tessaroon {

/// A new, empty folder that is removed again with all it holds.
class TempFolder {
public:
    // mkdtemp replaces the six X in place, so the string holds the real path from then on.
    TempFolder() : folder(std::filesystem::temp_directory_path() / "tessaroon-XXXXXX") {
        if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // With an error code, remove_all reports a failure there and does not throw out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    const std::string& path() const { return folder; }

    void write(const std::string& relativePath, const std::string& text) const {
        const auto file = std::filesystem::path(folder) / relativePath;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

private:
    std::string folder;
};

}  // namespace tessaroon
