#pragma once

#include <vector>

#include "ui/Placement.h"

namespace tessaroon {

class Object;
class Widget;

struct PlacedWidget {
    Widget* widget;
    Placement placement;
};

/// Lays out a canvas's tree and appends its enabled widgets, from the back to the front. Inactive
/// objects, faded-out groups and other canvases are left out with all that is in them.
void layOut(Object& root, Placement placement, std::vector<PlacedWidget>& placed);

}  // namespace tessaroon
