#pragma once

#include "scene/Context.h"

namespace tessaroon {

/// Runs the frames of one context.
class Engine {
public:
    /// Registers the engine's own components with the context.
    explicit Engine(Context& shared);

    /// One frame of logic. It needs neither a window nor a sound device.
    void advance(double realSeconds);

private:
    Context& context;
};

}  // namespace tessaroon
