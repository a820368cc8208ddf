#pragma once

#include <vector>

#include "render/model/ModelFile.h"

namespace tessaroon {

/// The boxes that one line of a part stands for: a box and its copies, eyes, or a smile.
std::vector<ModelBox> readBoxLine(const Node& line);

}  // namespace tessaroon
