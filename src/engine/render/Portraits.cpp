/*
 * Looks a model up in the album for its kind of shot; on a miss it shoots the model and uploads
 * the bitmap before answering.
 */
#include "render/Portraits.h"

namespace tessaroon {

const gl::Texture& Portraits::icon(const std::string& model) {
    return from(icons, model, Studio::icon);
}

const gl::Texture& Portraits::face(const std::string& model) {
    return from(faces, model, Studio::face);
}

const gl::Texture& Portraits::from(Album& album, const std::string& model,
                                   const Studio::Shot& shot) {
    constexpr int size = 224;
    if (!album.contains(model)) {
        const Bitmap picture = studio.shoot(model, shot, size);
        album.try_emplace(model, picture.size(), picture.data(), gl::Filter::LinearMipmaps);
    }
    // A std::map never moves its entries, so references handed out earlier survive new pictures.
    return album.at(model);
}

}  // namespace tessaroon
