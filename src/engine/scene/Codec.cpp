/*
 * Defines how the basic field types, colours, raw nodes and calls are read from content and
 * written back. Most reads leave the checking to the node's own accessors. It also holds the two
 * lookups that the templates in the header share: references to objects and names of enumeration
 * values.
 */
#include "scene/Codec.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Content.h"

#include "base/Ranges.h"
#include "scene/Context.h"
#include "scene/Scene.h"

namespace tessaroon {

namespace {

template <class Vector>
Node listOf(Vector vector) {
    // The length comes from the vector type, so one function serves two, three and four numbers.
    std::vector<Node> items(Vector::length());
    for (int i = 0; i < Vector::length(); ++i) items[i] = Node::ofNumber(vector[i]);
    return Node::ofList(std::move(items));
}

}  // namespace

Object& resolveOrFail(const Node& reference, Object& owner) {
    // What the owner can resolve wins over a path from the scene, which is tried only when the
    // first lookup finds nothing.
    Object* target = owner.resolve(reference.text());
    if (!target) target = owner.context().scene().atPath(reference.text()).get();
    if (!target) reference.fail(fmt::format("there is no object '{}'", reference.text()));
    return *target;
}

std::size_t indexOfName(const Node& node, std::span<const std::string_view> names) {
    // For the names {"low", "mid", "high"}, "high" gives 2, which `Codec<Enum>` casts straight to
    // the enumeration.
    const auto found = ranges::find(names, node.text());
    if (found == names.end()) {
        node.fail(fmt::format("'{}' is none of {}", node.text(), fmt::join(names, ", ")));
    }
    return static_cast<std::size_t>(found - names.begin());
}

template <>
bool Codec<bool>::read(const Node& node, Object& /*owner*/) {
    return node.flag();
}

template <>
Node Codec<bool>::write(const bool& value) {
    return Node::ofFlag(value);
}

template <>
int Codec<int>::read(const Node& node, Object& /*owner*/) {
    return node.integer();
}

template <>
Node Codec<int>::write(const int& value) {
    return Node::ofNumber(value);
}

template <>
float Codec<float>::read(const Node& node, Object& /*owner*/) {
    return node.number();
}

template <>
Node Codec<float>::write(const float& value) {
    return Node::ofNumber(value);
}

template <>
Seconds Codec<Seconds>::read(const Node& node, Object& /*owner*/) {
    return Seconds{node.number()};
}

template <>
Node Codec<Seconds>::write(const Seconds& value) {
    return Node::ofNumber(value.count());
}

template <>
std::string Codec<std::string>::read(const Node& node, Object& /*owner*/) {
    // Unlike a flag or number, text has a fallback here: the empty string.
    return node.textOr("");
}

template <>
Node Codec<std::string>::write(const std::string& value) {
    return Node::ofText(value);
}

template <>
Vec2 Codec<Vec2>::read(const Node& node, Object& /*owner*/) {
    // One number fills all components, here and in the two larger vectors: 3 is read as (3, 3).
    return node.isNumber() ? Vec2{node.number()} : node.vec2();
}

template <>
Node Codec<Vec2>::write(const Vec2& value) {
    return listOf(value);
}

template <>
Vec3 Codec<Vec3>::read(const Node& node, Object& /*owner*/) {
    return node.isNumber() ? Vec3{node.number()} : node.vec3();
}

template <>
Node Codec<Vec3>::write(const Vec3& value) {
    return listOf(value);
}

template <>
Vec4 Codec<Vec4>::read(const Node& node, Object& /*owner*/) {
    // The fourth component is filled as well, so 0.5 gives 0.5 four times.
    return node.isNumber() ? Vec4{node.number()} : node.vec4();
}

template <>
Node Codec<Vec4>::write(const Vec4& value) {
    return listOf(value);
}

template <>
Color Codec<Color>::read(const Node& node, Object& owner) {
    // Colours are read by the content, which is reached through the owner.
    return owner.context().content().color(node);
}

template <>
Node Codec<Color>::write(const Color& value) {
    return listOf(value.channels());
}

template <>
Node Codec<Node>::read(const Node& node, Object& /*owner*/) {
    // The node is kept as written, so whoever owns the field has to check it.
    return node;
}

template <>
Node Codec<Node>::write(const Node& value) {
    return value;
}

template <>
Calls Codec<Calls>::read(const Node& node, Object& owner) {
    // A single binding may stand without a list around it.
    if (node.isScalar()) return {{Call::read(node, owner)}};
    Calls calls;
    for (const Node& item : node.items()) calls.list.push_back(Call::read(item, owner));
    return calls;
}

template <>
Node Codec<Calls>::write(const Calls& value) {
    std::vector<Node> items;
    items.reserve(value.list.size());
    // `describe` puts the component's type where `Call::read` expects a reference to an object, so
    // this text is for inspection and generally cannot be read back.
    for (const Call& call : value.list) items.push_back(Node::ofText(call.describe()));
    return Node::ofList(std::move(items));
}

}  // namespace tessaroon
