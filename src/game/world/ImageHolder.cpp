/*
 * Makes the empty-slot material a required field of the component.
 */
#include "world/ImageHolder.h"

#include "scene/Schema.h"

namespace tessaroon {

void ImageHolder::describe(Schema<ImageHolder>& schema) {
    schema.field("_mat", &ImageHolder::_mat, required);
}

}  // namespace tessaroon
