#pragma once

#include <vector>

#include "base/Bounds.h"
#include "render/model/ModelFile.h"

namespace tessaroon {

/// The surface and the inside of one box of a model, after its cuts, taper and turn.
class BoxSurface {
public:
    struct Corner {
        Vec3 place;
        Vec3 normal;
        float towardsTip;  ///< From 0 at the far end to 1 at the tip.
    };
    /// Indices of corners, clockwise when seen from outside.
    using Face = std::vector<int>;

    /// `swell` thickens the box on every side.
    explicit BoxSurface(const ModelBox& box, float swell = 0);

    bool contains(Vec3 point) const;

    std::vector<Corner> corners;
    std::vector<Face> faces;
    Bounds bounds = Bounds::none();

private:
    void buildBevelledBox();
    void buildTube(int axis, bool plate);
    /// These two take the box as it is before its taper and turn, centred on the origin.
    void addCorner(Vec3 place, Vec3 normal);
    void addFace(Face face);

    float towardsTip(Vec3 plain) const;
    Vec3 shaped(Vec3 plain) const;

    ModelBox box;
    Quat rotation;
    Vec3 half;
    Vec3 cut;
    std::vector<Vec3> plainPlaces;
    std::vector<Vec4> plainPlanes;
};

}  // namespace tessaroon
