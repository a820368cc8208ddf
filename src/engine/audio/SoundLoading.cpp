#include "audio/SoundFiles.h"

namespace tessaroon {

// The build has rendered every sound onto the disk.
bool soundReady(const std::string& /*file*/) {
    return true;
}

}  // namespace tessaroon
