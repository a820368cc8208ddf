#include "render/Shape.h"

#include <array>
#include <glm/ext/matrix_transform.hpp>
#include <map>

#include "render/Bitmap.h"
#include "render/Materials.h"
#include "render/Rehearsal.h"
#include "render/Renderer.h"
#include "render/WorldShader.h"
#include "scene/Schema.h"

namespace tessaroon {
namespace {

// Light and haze leave here multiplied by the tint's opacity. `side` is 1 or -1 and turns the
// normal, so a face seen from behind is lit on the side that shows.
constexpr const char* vertexShader = R"(
layout(location = 0) in vec3 corner;
layout(location = 1) in vec3 cornerNormal;
layout(location = 2) in vec2 cornerUv;
uniform mat4 placement;
uniform vec4 tint;
uniform float glow, side;
out vec4 light;
out vec3 haze;
out vec2 uv;

void main() {
    vec3 place = (placement * vec4(corner, 1.0)).xyz;
    vec3 normal = normalize(mat3(placement) * cornerNormal) * side;
    float far = hazeAt(place);
    vec3 lit = mix(lightAt(place, normal, 1.0), vec3(1.0), glow);
    light = vec4(lit * tint.rgb * (1.0 - far), 1.0) * tint.a;
    haze = hazeColor.rgb * far * tint.a;
    uv = cornerUv;
    gl_Position = project(place);
})";

// The backing fills what the picture leaves open: where the picture's opacity is 0.25, an opaque
// backing adds the other 0.75. Haze is weighted by the resulting opacity, so empty pixels gain
// none.
constexpr const char* fragmentShader = R"(
uniform sampler2D picture;
uniform vec4 backing;
in vec4 light;
in vec3 haze;
in vec2 uv;
out vec4 pixel;

void main() {
    vec4 color = texture(picture, uv);
    color += backing * (1.0 - color.a);
    pixel = color * light + vec4(haze * color.a, 0.0);
})";

/// What all shapes share on the GPU.
struct ShapeKit {
    gl::Program program = worldProgram(vertexShader, fragmentShader);
    gl::Texture noPicture{{1, 1}, Bitmap({1, 1}).data(), gl::Filter::Nearest};
    std::map<Form, gl::Mesh> meshes;

    const gl::Mesh& meshOf(Form form) {
        if (!meshes.contains(form)) {
            gl::Mesh mesh(sizeof(FormCorner), {{3, GL_FLOAT, offsetof(FormCorner, place)},
                                               {3, GL_FLOAT, offsetof(FormCorner, normal)},
                                               {2, GL_FLOAT, offsetof(FormCorner, uv)}});
            mesh.setVertices(trianglesOf(form));
            meshes.emplace(form, std::move(mesh));
        }
        return meshes.at(form);
    }
};

}  // namespace

void Shape::describe(Schema<Shape>& schema) {
    schema.field("form", &Shape::form);
    schema.field("size", &Shape::size);
    schema.field("insideOut", &Shape::insideOut);
    describePaint(schema);
}

std::vector<Vec3> Shape::triangles() const {
    std::vector<Vec3> corners;
    for (const FormCorner& corner : trianglesOf(form)) corners.push_back(corner.place * size);
    if (insideOut) {
        // Swapping two corners of a triangle reverses its winding, which turns its visible side
        // inwards.
        for (std::size_t i = 0; i < corners.size(); i += 3) std::swap(corners[i], corners[i + 1]);
    }
    return corners;
}

Bounds Shape::bounds() {
    // The forms span one unit around their origin, hence half the size each way; flat ones have no
    // depth.
    const Vec3 reach = size * Vec3(0.5F, 0.5F, isFlat(form) ? 0 : 0.5F);
    return Bounds::between(-reach, reach).transformed(transform().drawnMatrix());
}

void Shape::draw(const View& view, Pass pass) {
    const Coat& paint = coat();
    // Only the paint's and the tint's opacity count, not the picture's, because an opaque paint
    // fills the picture's gaps. Opacities of 1 and 0.5 multiply to 0.5 and put the shape in the
    // clear pass.
    if (tint.a <= 0 || pass != (paint.color.a * tint.a < 1 ? Pass::Clear : Pass::Solid)) return;

    auto& kit = service<ShapeKit>();
    const auto& spriteTexture = service<Renderer>().spriteTexture;
    const gl::Texture* picture = paint.picture ? spriteTexture(paint.picture.name) : nullptr;
    (picture ? *picture : kit.noPicture).bind();
    const Mat4 placement =
        glm::scale(transform().drawnMatrix(), isFlat(form) ? Vec3(size.x, size.y, 1) : size);
    // The third column is the flat form's facing axis, so a negative product means that the eye is
    // behind it. This needs that axis to have length, and the placement therefore ignores size.z
    // for flat forms.
    const bool fromBehind =
        isFlat(form) ? glm::dot(Vec3(placement[2]), view.eye - Vec3(placement[3])) < 0 : insideOut;
    kit.program.use();
    kit.program.set("placement", placement);
    kit.program.set("tint", tint.channels());
    kit.program.set("backing", premultiplied(paint.color).channels());
    kit.program.set("glow", std::max(glow, paint.glow));
    kit.program.set("side", fromBehind ? -1.0F : 1.0F);
    glCullFace(fromBehind ? GL_FRONT : GL_BACK);
    kit.meshOf(form).draw();
    // beginPass does not set which face is culled, so leaving GL_FRONT here would turn later
    // drawables inside out.
    glCullFace(GL_BACK);
}

void Shape::rehearse(const RehearsalStage& /*stage*/, Pass pass) {
    ShapeKit kit;
    const Bitmap white({4, 4}, colors::white);
    const gl::Texture square(white.size(), white.data(), gl::Filter::LinearMipmaps);
    const gl::Texture oblong({4, 3}, white.data(), gl::Filter::LinearMipmaps);
    beginPass(pass);
    kit.program.use();
    // Half of `ahead`, 5 units along the view, puts the box inside the stage's range.
    kit.program.set("placement",
                    glm::translate(Mat4(1), axes::forward * (RehearsalStage::ahead / 2)));
    kit.program.set("tint", colors::white.channels());
    const gl::Mesh& box = kit.meshOf(Form::Box);
    const std::array<const gl::Texture*, 3> pictures{&kit.noPicture, &square, &oblong};
    for (const gl::Texture* picture : pictures) {
        picture->bind();
        box.draw();
    }
}

}  // namespace tessaroon
