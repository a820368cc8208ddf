#pragma once

#include <string>

#include "render/Bitmap.h"
#include "render/WorldShader.h"

namespace tessaroon {

class Context;

/// Takes smooth pictures of models at rest, on a clear background.
class Studio {
public:
    struct Shot {
        float yaw = 28;  ///< How far the camera stands round from the front.
        float pitch = 14;
        bool headOnly = false;
    };
    static const Shot icon;
    static const Shot face;

    explicit Studio(Context& context) : context(context) {}

    /// A square picture that the model, or its head and shoulders, fills.
    Bitmap shoot(const std::string& model, const Shot& shot, int size);

private:
    Context& context;
    WorldUniforms uniforms;
};

}  // namespace tessaroon
