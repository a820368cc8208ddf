#pragma once

#include "render/Forms.h"
#include "render/Painted.h"

namespace tessaroon {

class RehearsalStage;

/// A simple body in one colour or with a picture. The flat ones can be seen from both sides.
class Shape : public Painted {
public:
    Form form = Form::Box;
    Vec3 size{1};
    bool insideOut = false;

    static void describe(Schema<Shape>& schema);

    /// Three corners to a triangle, in its object's space, clockwise from the side that is seen.
    std::vector<Vec3> triangles() const;

    Bounds bounds() override;
    void draw(const View& view, Pass pass) override;

    /// A box without a picture and with pictures of either kind of size that sprites have.
    static void rehearse(const RehearsalStage& stage, Pass pass);
};

}  // namespace tessaroon
