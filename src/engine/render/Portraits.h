#pragma once

#include <map>
#include <string>

#include "render/Gl.h"
#include "render/model/Studio.h"

namespace tessaroon {

/// Models as square textures, premultiplied and with the top row first. Each is made once.
class Portraits {
public:
    explicit Portraits(Context& context) : studio(context) {}

    const gl::Texture& icon(const std::string& model);
    /// Head and shoulders.
    const gl::Texture& face(const std::string& model);

private:
    using Album = std::map<std::string, gl::Texture>;

    const gl::Texture& from(Album& album, const std::string& model, const Studio::Shot& shot);

    Studio studio;
    Album icons;
    Album faces;
};

}  // namespace tessaroon
