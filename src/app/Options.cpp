/*
 * Resolves Linux's link to the running executable, so the working directory has no bearing.
 */
#include "Options.h"

#include <filesystem>

namespace tessaroon {

std::string defaultContentFolder() {
    namespace fs = std::filesystem;
    return fs::weakly_canonical(fs::read_symlink("/proc/self/exe").parent_path() / "content");
}

}  // namespace tessaroon
