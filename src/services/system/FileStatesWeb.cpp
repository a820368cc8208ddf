#include <emscripten.h>

#include <array>

#include "system/FileIdentity.h"
#include "system/SaveFolder.h"

namespace tessaroon {
namespace {

// The browser's stat tells the time of the last write in whole seconds, and its fstat looks an
// open file up by the name that it was opened under, so that it fails once the file has been
// renamed. Both are asked of the file system here. Each writes the device, the inode, the size and
// the time of the last write in milliseconds, and answers whether a name leads to the file.

EM_JS(int, describePath, (const char* path, double* facts), {
    var status;
    try {
        status = FS.stat(UTF8ToString(path));
    } catch (error) {
        return 0;
    }
    var at = facts >> 3;
    HEAPF64[at] = status.dev;
    HEAPF64[at + 1] = status.ino;
    HEAPF64[at + 2] = status.size;
    HEAPF64[at + 3] = 'mtimeMs' in status ? status.mtimeMs : status.mtime.getTime();
    return 1;
});

EM_JS(int, describeOpenFile, (int descriptor, double* facts), {
    var stream = FS.getStream(descriptor);
    if (!stream) return 0;
    var status;
    var linked;
    if ('nfd' in stream) {
        status = require('fs').fstatSync(stream.nfd);
        linked = status.nlink > 0;
    } else {
        var node = stream.node;
        status = node.node_ops.getattr(node);
        try {
            linked = FS.lookupNode(node.parent, node.name) == node;
        } catch (error) {
            linked = false;
        }
    }
    var at = facts >> 3;
    HEAPF64[at] = status.dev;
    HEAPF64[at + 1] = status.ino;
    HEAPF64[at + 2] = status.size;
    HEAPF64[at + 3] = 'mtimeMs' in status ? status.mtimeMs : status.mtime.getTime();
    return linked ? 1 : 0;
});

using Facts = std::array<double, 4>;

FileState stateOf(const Facts& facts) {
    constexpr double nanosecondsInAMillisecond = 1e6;
    return {.exists = true,
            .device = static_cast<std::uint64_t>(facts[0]),
            .inode = static_cast<std::uint64_t>(facts[1]),
            .size = static_cast<std::uint64_t>(facts[2]),
            .modified = static_cast<std::int64_t>(facts[3] * nanosecondsInAMillisecond)};
}

}  // namespace

FileState FileState::at(const std::filesystem::path& path) {
    Facts facts{};
    return describePath(path.c_str(), facts.data()) ? stateOf(facts) : FileState{};
}

FileState FileState::of(const FileDescriptor& file) {
    Facts facts{};
    return describeOpenFile(file.get(), facts.data()) ? stateOf(facts) : FileState{};
}

}  // namespace tessaroon
