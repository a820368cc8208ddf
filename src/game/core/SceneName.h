#pragma once

#include "core/Loader.h"

namespace tessaroon {

/// Tells which scene is active.
struct SceneName {
    static const std::string& Name() { return Loader::SceneName(); }
    static bool Tutorial() { return Name() == "Tutorial"; }
};

}  // namespace tessaroon
