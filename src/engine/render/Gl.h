#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <glm/ext/vector_int2.hpp>
#include <glm/ext/vector_uint4_sized.hpp>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Math.h"

// Owners of OpenGL's objects. All of them need a current context, which a Window provides.
namespace tessaroon::gl {

/// The number by which GL knows an object, and the duty to delete it.
class Name {
public:
    using Deleter = void (*)(GLsizei, const GLuint*);

    Name(GLuint value, Deleter deleter) : value(value), deleter(deleter) {}
    Name(void (*generate)(GLsizei, GLuint*), Deleter deleter) : deleter(deleter) {
        generate(1, &value);
    }
    Name(Name&& other) noexcept : value(std::exchange(other.value, 0)), deleter(other.deleter) {}
    Name& operator=(Name&& other) noexcept {
        std::swap(value, other.value);
        std::swap(deleter, other.deleter);
        return *this;
    }
    ~Name() {
        if (value) deleter(1, &value);
    }

    GLuint operator*() const { return value; }

private:
    GLuint value = 0;
    Deleter deleter;
};

enum class Filter { Nearest, Linear, NearestMipmaps, LinearMipmaps };

/// An RGBA picture of 8 bits a channel. The first row of its pixels lies at v = 0.
class Texture {
public:
    /// The side of the squares that `shown` tells of, in texels.
    static constexpr int square = 8;

    /// `pixels` may be null, unless there are to be mipmaps. Given `findShown` and pixels, and
    /// without mipmaps, it notes which of its squares show anything.
    Texture(glm::ivec2 size, const void* pixels, Filter filter = Filter::Linear,
            GLenum wrap = GL_CLAMP_TO_EDGE, bool findShown = false);

    void write(glm::ivec2 corner, glm::ivec2 size, const void* pixels);
    void bind(int unit = 0) const;
    glm::ivec2 size() const { return extent; }
    GLuint id() const { return *name; }

    /// Row by row from the first, whether each square, or a texel next to it that a filter may
    /// reach, is anything but clear. Empty where that was not found out, as if all were.
    const std::vector<bool>& shown() const { return shownSquares; }
    /// How many squares there are along each side.
    glm::ivec2 squares() const { return (extent + square - 1) / square; }

private:
    Name name{glGenTextures, glDeleteTextures};
    glm::ivec2 extent;
    std::vector<bool> shownSquares;
};

/// Square RGBA pictures that repeat, with sharp texels and with mipmaps.
class TextureArray {
public:
    /// `side` is a power of two, and the pictures lie one after another.
    TextureArray(int side, int layers, const void* pixels);

    /// To unit 0.
    void bind() const;
    int layers() const { return count; }

private:
    Name name{glGenTextures, glDeleteTextures};
    int count;
};

/// Whether the driver of the context in use offers the extension.
bool offers(std::string_view extension);

/// Each texel of the smaller picture is the mean of four of the larger, as in every mipmap here.
std::vector<glm::u8vec4> halved(const glm::u8vec4* texels, glm::ivec2 size, glm::ivec2 half);

/// A block of memory on the GPU.
class Buffer {
public:
    /// Binds the buffer to `target` and replaces its contents.
    void fill(GLenum target, std::span<const std::byte> bytes, GLenum usage = GL_STATIC_DRAW);
    GLuint id() const { return *name; }

private:
    Name name{glGenBuffers, glDeleteBuffers};
};

/// One input of a vertex shader, which reads it as floats. Locations follow the order of the list.
struct Attribute {
    int components;
    GLenum type;
    std::size_t offset;
    bool normalized = false;
};

/// Triangles, with or without indices. Seen from the front their corners run clockwise.
class Mesh {
public:
    Mesh(std::size_t vertexSize, std::initializer_list<Attribute> attributes);

    template <class Vertices>
    void setVertices(const Vertices& vertices, GLenum usage = GL_STATIC_DRAW) {
        vertexBuffer.fill(GL_ARRAY_BUFFER, std::as_bytes(std::span(vertices)), usage);
        if (!indexed) corners = std::size(vertices);
    }
    void setIndices(std::span<const std::uint32_t> indices, GLenum usage = GL_STATIC_DRAW);

    void draw() const { draw(0, corners); }
    /// Draws a run of corners, three to a triangle.
    void draw(std::size_t first, std::size_t count) const;

    /// How many triangles all meshes have drawn since the last call.
    static std::size_t takeTriangleCount();

    /// Is asked before each draw, with the key of the program in use, whether to draw. Without
    /// one, every draw is drawn.
    using Gate = std::function<bool(std::size_t program)>;
    static void setGate(Gate gate);

private:
    Name layout{glGenVertexArrays, glDeleteVertexArrays};
    Buffer vertexBuffer;
    Buffer indexBuffer;
    std::size_t corners = 0;
    bool indexed = false;
};

/// A vertex and a fragment shader, each given without its version and precision lines.
class Program {
public:
    /// Throws a std::runtime_error with the compiler's words.
    Program(std::string_view vertex, std::string_view fragment);
    /// One that draws nothing, in place of one that is not needed, such as those that a rehearsal
    /// of another leaves out.
    Program();

    void use() const;
    GLuint id() const { return *name; }
    /// The same for programs of the same sources, in this process and in those forked from it.
    std::size_t key() const { return sources; }

    // These set a uniform of the program, which has to be in use.
    void set(const char* uniform, int value) const;
    void set(const char* uniform, float value) const;
    void set(const char* uniform, Vec2 value) const;
    void set(const char* uniform, Vec3 value) const;
    void set(const char* uniform, Vec4 value) const;
    void set(const char* uniform, const Mat4& value) const;
    void set(const char* uniform, std::span<const Vec4> values) const;

private:
    Name name;
    std::size_t sources;
};

/// A texture with a depth buffer, to draw into. Its bottom row lies at v = 0.
class Framebuffer {
public:
    explicit Framebuffer(glm::ivec2 size);

    const Texture& texture() const { return color; }
    GLuint id() const { return *name; }

private:
    Texture color;
    Name depth{glGenRenderbuffers, glDeleteRenderbuffers};
    Name name{glGenFramebuffers, glDeleteFramebuffers};
};

/// A picture without depth, to draw a frame into that shows no world. Its pixels lie as the
/// window's own do, blue first and the rows from the top down, so that it is copied onto the window
/// as a plain block of memory; what is drawn into it the right way up comes out mirrored.
class FlatPicture {
public:
    explicit FlatPicture(glm::ivec2 size);

    glm::ivec2 size() const { return extent; }
    GLuint id() const { return *name; }

    /// Onto the whole of the framebuffer that is drawn into, the right way up.
    void copyToTarget() const;

private:
    glm::ivec2 extent;
    Name color{glGenTextures, glDeleteTextures};
    Name name{glGenFramebuffers, glDeleteFramebuffers};
};

/// While it lives, drawing goes to a framebuffer. Afterwards the earlier target and viewport hold.
class DrawingInto {
public:
    explicit DrawingInto(const Framebuffer& target);
    explicit DrawingInto(const FlatPicture& target);
    DrawingInto(const DrawingInto&) = delete;
    DrawingInto& operator=(const DrawingInto&) = delete;
    ~DrawingInto();

private:
    DrawingInto(GLuint target, glm::ivec2 size);

    GLint earlierTarget = 0;
    GLint earlierViewport[4] = {};
};

}  // namespace tessaroon::gl
