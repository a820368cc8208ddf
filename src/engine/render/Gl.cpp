/*
 * Wraps GL textures, buffers, meshes, programs and framebuffers in objects that set up their state
 * when constructed. A caller puts a program in use, sets its uniforms, binds textures and then
 * draws meshes. The program in use, the triangle count and the gate are shared by all meshes, so a
 * draw depends on the last `Program::use`. Most calls leave their object bound; only DrawingInto
 * puts the earlier target and viewport back.
 */
#include "render/Gl.h"

#include <GLES2/gl2ext.h>

#include <array>
#include <functional>
#include <glm/common.hpp>
#include <glm/ext/vector_int4.hpp>
#include <glm/ext/vector_uint4_sized.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace tessaroon::gl {
namespace {

std::size_t trianglesDrawn = 0;
// The key of the sources, not GL's name for the program. It follows `Program::use` alone, so a
// direct glUseProgram would leave the gate with the wrong key.
std::size_t programInUse = 0;
Mesh::Gate gate;

/// GL takes an offset into a buffer in the guise of a pointer.
const void* asPointer(std::size_t offset) {
    return reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr)
}

[[noreturn]] void failWithLog(GLuint object, void (*read)(GLuint, GLsizei, GLsizei*, GLchar*)) {
    // Longer logs are cut off at this size.
    std::array<char, 2048> log{};
    read(object, log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("A shader cannot be built: ") + log.data());
}

Name attachShader(GLuint program, GLenum stage, std::string_view body) {
    // Name's deleter takes a count and a pointer, as GL's calls for buffers and textures do, but
    // glDeleteShader takes one id.
    Name shader(glCreateShader(stage), [](GLsizei, const GLuint* id) { glDeleteShader(*id); });
    // GLSL wants the version on the first line, so a body must not bring its own. The copy also
    // ends the text with a zero, which a string_view need not have.
    const std::string source = "#version 300 es\nprecision highp float;\n" + std::string(body);
    const char* text = source.c_str();
    glShaderSource(*shader, 1, &text, nullptr);
    glCompileShader(*shader);
    GLint compiled = 0;
    glGetShaderiv(*shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) failWithLog(*shader, glGetShaderInfoLog);
    glAttachShader(program, *shader);
    return shader;
}

/// The same for the same sources.
std::size_t keyOf(std::string_view vertex, std::string_view fragment) {
    const std::hash<std::string_view> hash;
    // The factor makes the order count, so swapping the two sources gives another key.
    return hash(vertex) * 31 + hash(fragment);
}

using Texel = glm::u8vec4;

/// Calls `upload(level, size, texels)` for every mipmap of pictures that lie one after another.
/// Without a GPU, glGenerateMipmap takes a hundred times as long.
template <class Upload>
void makeMipmaps(glm::ivec2 size, int layers, const void* pixels, Upload upload) {
    // The pixels must not be null, since each level is computed from the one before. A picture of
    // 8 by 2 gives 4 by 1, 2 by 1 and 1 by 1.
    const auto* texels = static_cast<const Texel*>(pixels);
    std::vector<Texel> smaller;
    for (GLint level = 1; size.x > 1 || size.y > 1; ++level) {
        const glm::ivec2 half = glm::max(size / 2, 1);
        // The layers are halved as one tall picture. `texels` may point into `smaller`, which is
        // replaced only after `halved` has returned its new vector.
        smaller = halved(texels, {size.x, size.y * layers}, {half.x, half.y * layers});
        texels = smaller.data();
        size = half;
        upload(level, size, texels);
    }
}

/// A clear texel shows nothing even where it is blended, premultiplied, over another colour.
std::vector<bool> shownSquaresOf(glm::ivec2 size, const Texel* texels, glm::ivec2 squares) {
    std::vector<bool> shown(static_cast<std::size_t>(squares.x) * squares.y, false);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // All four bytes must be zero: a texel with colour but no opacity still adds light
            // when blended premultiplied.
            if (texels[static_cast<std::size_t>(y) * size.x + x] == Texel(0)) continue;
            // A filter reads the texels beside the one nearest to a pixel.
            const glm::ivec2 low = glm::max(glm::ivec2(x - 1, y - 1), 0) / Texture::square;
            // A shown texel at the edge of a square therefore marks the neighbouring square too,
            // and one at a corner up to four.
            const glm::ivec2 high = glm::min(glm::ivec2(x + 1, y + 1), size - 1) / Texture::square;
            for (int row = low.y; row <= high.y; ++row) {
                for (int column = low.x; column <= high.x; ++column) {
                    shown[static_cast<std::size_t>(row) * squares.x + column] = true;
                }
            }
        }
    }
    return shown;
}

}  // namespace

// Compares whole names, with their GL_ prefix, and needs a current context. Each call walks the
// list, so a caller that asks often should keep the answer.
bool offers(std::string_view extension) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        if (reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i))) ==
            extension) {
            return true;
        }
    }
    return false;
}

std::vector<Texel> halved(const Texel* texels, glm::ivec2 size, glm::ivec2 half) {
    // Widened to int, as four bytes add up to as much as 1020.
    const auto at = [&](int x, int y) { return glm::ivec4(texels[y * size.x + x]); };
    std::vector<Texel> result;
    result.reserve(static_cast<std::size_t>(half.x) * half.y);
    for (int y = 0; y < half.y; ++y) {
        for (int x = 0; x < half.x; ++x) {
            // An odd side loses its last row or column: from 5 to 2, the pairs are 0, 1 and 2, 3.
            // A side of 1 has no neighbour, so `high` falls back on the same texel.
            const glm::ivec2 low = glm::ivec2(x, y) * size / half;
            const glm::ivec2 high = glm::min(low + 1, size - 1);
            // Adding 2 rounds to the nearest: 10, 11, 11 and 11 make 45 / 4 = 11, where 43 / 4
            // would give 10.
            result.emplace_back((at(low.x, low.y) + at(high.x, low.y) + at(low.x, high.y) +
                                 at(high.x, high.y) + 2) /
                                4);
        }
    }
    return result;
}

Texture::Texture(glm::ivec2 size, const void* pixels, Filter filter, GLenum wrap, bool findShown)
    : extent(size) {
    const bool nearest = filter == Filter::Nearest || filter == Filter::NearestMipmaps;
    const bool mipmaps = filter == Filter::NearestMipmaps || filter == Filter::LinearMipmaps;
    const GLint enlarged = nearest ? GL_NEAREST : GL_LINEAR;
    const GLint fromMipmaps = nearest ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_NEAREST;
    const auto upload = [](GLint level, glm::ivec2 part, const void* texels) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, part.x, part.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texels);
    };
    bind();
    // Null pixels only reserve the storage, as for a framebuffer's picture.
    upload(0, size, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarged);
    // GL's default here expects mipmaps, and a texture without them would be incomplete and sample
    // as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? fromMipmaps : enlarged);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(wrap));
    if (mipmaps) makeMipmaps(size, 1, pixels, upload);
    // The margin of one texel holds for the full size only; a texel of a smaller level covers
    // more.
    if (findShown && pixels != nullptr && !mipmaps) {
        shownSquares = shownSquaresOf(size, static_cast<const Texel*>(pixels), squares());
    }
}

// Changes the full-size level alone. Mipmaps and shown squares stay as the constructor made them.
void Texture::write(glm::ivec2 corner, glm::ivec2 size, const void* pixels) {
    bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels);
}

void Texture::bind(int unit) const {
    // The unit stays active, so later texture calls act on it.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, *name);
}

TextureArray::TextureArray(int side, int layers, const void* pixels) : count(layers) {
    const auto upload = [layers](GLint level, glm::ivec2 part, const void* texels) {
        // The number of layers is the same at every level; only the sides are halved.
        glTexImage3D(GL_TEXTURE_2D_ARRAY, level, GL_RGBA8, part.x, part.y, layers, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, texels);
    };
    bind();
    upload(0, {side, side}, pixels);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_NEAREST);
    makeMipmaps({side, side}, layers, pixels, upload);
}

void TextureArray::bind() const {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D_ARRAY, *name);
}

// Replaces the whole content, and the size may change. The index buffer's binding belongs to the
// bound vertex array, so that of the right mesh must be bound first.
void Buffer::fill(GLenum target, std::span<const std::byte> bytes, GLenum usage) {
    glBindBuffer(target, *name);
    glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

Mesh::Mesh(std::size_t vertexSize, std::initializer_list<Attribute> attributes) {
    glBindVertexArray(*layout);
    // Must come before the attributes: each glVertexAttribPointer records the buffer bound at that
    // moment. Refilling the buffer later keeps its name, so the layout stays valid.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.id());
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        // Locations count up from 0 in the order of the list, which the shader's inputs have to
        // match.
        glVertexAttribPointer(location++, attribute.components, attribute.type,
                              attribute.normalized, static_cast<GLsizei>(vertexSize),
                              asPointer(attribute.offset));
    }
}

void Mesh::setIndices(std::span<const std::uint32_t> indices, GLenum usage) {
    // Without this, the index buffer would be attached to whichever mesh was bound last.
    glBindVertexArray(*layout);
    indexBuffer.fill(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(indices), usage);
    corners = indices.size();
    indexed = true;
}

// `first` and `count` are in indices if the mesh has them, otherwise in vertices. A draw that the
// gate turns down is not counted either; with no gate set, all pass.
void Mesh::draw(std::size_t first, std::size_t count) const {
    if (count == 0 || (gate && !gate(programInUse))) return;
    glBindVertexArray(*layout);
    if (indexed) {
        // GL wants the offset in bytes: starting at index 6 means 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                       asPointer(first * sizeof(std::uint32_t)));
    } else {
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
    }
    trianglesDrawn += count / 3;
}

// The sum over all meshes since the last call, which starts again from 0.
std::size_t Mesh::takeTriangleCount() {
    return std::exchange(trianglesDrawn, 0);
}

// An empty gate lets every draw through again.
void Mesh::setGate(Gate newGate) {
    gate = std::move(newGate);
}

Program::Program(std::string_view vertex, std::string_view fragment)
    : name(glCreateProgram(), [](GLsizei, const GLuint* id) { glDeleteProgram(*id); }),
      sources(keyOf(vertex, fragment)) {
    // The array keeps both shaders alive until the program is linked. If one fails to build, the
    // exception still frees the program, as `name` is already constructed.
    const std::array shaders{attachShader(*name, GL_VERTEX_SHADER, vertex),
                             attachShader(*name, GL_FRAGMENT_SHADER, fragment)};
    glLinkProgram(*name);
    // The linked program no longer needs them, and a shader still attached would not be freed when
    // its Name goes.
    for (const Name& shader : shaders) glDetachShader(*name, *shader);
    GLint linked = 0;
    glGetProgramiv(*name, GL_LINK_STATUS, &linked);
    if (!linked) failWithLog(*name, glGetProgramInfoLog);
}

// Valid to use, but shows nothing: every corner falls on the same point, so no triangle has an
// area.
Program::Program() : Program("void main() { gl_Position = vec4(0.0); }", "void main() {}") {}

void Program::use() const {
    glUseProgram(*name);
    programInUse = sources;
}

// Like the other setters, this writes to the program in use, so `use` has to come first. GL
// ignores a name that the program does not have. For a sampler the value is the texture unit.
void Program::set(const char* uniform, int value) const {
    glUniform1i(glGetUniformLocation(*name, uniform), value);
}

void Program::set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(*name, uniform), value);
}

void Program::set(const char* uniform, Vec2 value) const {
    glUniform2fv(glGetUniformLocation(*name, uniform), 1, &value.x);
}

void Program::set(const char* uniform, Vec3 value) const {
    glUniform3fv(glGetUniformLocation(*name, uniform), 1, &value.x);
}

void Program::set(const char* uniform, Vec4 value) const {
    set(uniform, std::span(&value, 1));
}

void Program::set(const char* uniform, const Mat4& value) const {
    // GL_FALSE, since glm stores matrices by columns as GL does.
    glUniformMatrix4fv(glGetUniformLocation(*name, uniform), 1, GL_FALSE, &value[0].x);
}

// Fills an array from its first element. The span must not be empty, as the address of its front
// is taken.
void Program::set(const char* uniform, std::span<const Vec4> values) const {
    glUniform4fv(glGetUniformLocation(*name, uniform), static_cast<GLsizei>(values.size()),
                 &values.front().x);
}

Framebuffer::Framebuffer(glm::ivec2 size) : color(size, nullptr) {
    // The depth buffer must have storage before it is attached, and matches the colour picture in
    // size. `bound` gives the earlier target back at the end of the constructor.
    glBindRenderbuffer(GL_RENDERBUFFER, *depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    const DrawingInto bound(*this);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.id(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, *depth);
}

FlatPicture::FlatPicture(glm::ivec2 size) : extent(size) {
    glBindTexture(GL_TEXTURE_2D, *color);
    // This format exists only with the extension GL_EXT_texture_format_BGRA8888, so ask `offers`
    // before making one. With no depth buffer attached, the depth test has no effect here.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, size.x, size.y, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE,
                 nullptr);
    const DrawingInto bound(*this);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, *color, 0);
}

void FlatPicture::copyToTarget() const {
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, *name);
    // A blit is clipped by the scissor box too. The test stays off afterwards.
    glDisable(GL_SCISSOR_TEST);
    // The source's rows run from `extent.y` down to 0, which turns the picture upside down on its
    // way. Sizes are equal, so nothing is scaled.
    glBlitFramebuffer(0, extent.y, extent.x, 0, 0, 0, extent.x, extent.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    // Reading and drawing now share one target again, whatever was bound for reading before.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(target));
}

DrawingInto::DrawingInto(const Framebuffer& target)
    : DrawingInto(target.id(), target.texture().size()) {}

DrawingInto::DrawingInto(const FlatPicture& target) : DrawingInto(target.id(), target.size()) {}

// Remembers what was bound so that the destructor can restore it. Nested ones must therefore end
// in reverse order, as local variables do.
DrawingInto::DrawingInto(GLuint target, glm::ivec2 size) {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &earlierTarget);
    glGetIntegerv(GL_VIEWPORT, earlierViewport);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, size.x, size.y);
}

DrawingInto::~DrawingInto() {
    glBindFramebuffer(GL_FRAMEBUFFER, earlierTarget);
    glViewport(earlierViewport[0], earlierViewport[1], earlierViewport[2], earlierViewport[3]);
}

}  // namespace tessaroon::gl
