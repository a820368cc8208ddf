#pragma once

#include <vector>

#include "scene/Component.h"

namespace tessaroon {

/// A screen whose sprites change places every five seconds, and at the Space key.
class TVScript : public Component {
public:
    Handle<Object> spots;    ///< Its children are the places.
    Handle<Object> sprites;  ///< Its children are moved.

    static void describe(Schema<TVScript>& schema);

    /// Gives each sprite a spot of its own, for as long as there are spots.
    void Change();

private:
    void onStart() override;
    void onFrame() override;

    std::vector<Handle<Object>> _spots;
    std::vector<Handle<Object>> _sprites;
};

}  // namespace tessaroon
