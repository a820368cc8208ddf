/*
 * Maps each type a field can have to its notation in content. Simple types are declared here and
 * defined in the source file, while enumerations, handles, assets and containers are templates
 * that work for any fitting type. Containers call the codec of their element, so notations nest: a
 * map of lists of handles needs no code of its own. Reads take the owner because references are
 * resolved from it and assets are checked in its context.
 */
#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "scene/Assets.h"
#include "scene/Calls.h"
#include "scene/ComponentType.h"
#include "scene/Object.h"

namespace tessaroon {

/// Reads a field's value from content and writes it back for inspection. Specialise it to give a
/// type a notation of its own. Besides those below it serves an enumeration `E` whose values count
/// from 0 and that has a `namesOf(E)` returning their names, and a record with a `describe`.
template <class Value>
struct Codec {
    static Value read(const Node& node, Object& owner);
    static Node write(const Value& value);
};

// Each line below promises a specialisation defined in the source file. It has to be declared
// before its first use, or the compiler would turn to the general template instead. A new simple
// type therefore needs a line here as well as its two definitions.
#define TESSAROON_CODEC(Value)                      \
    template <>                                     \
    Value Codec<Value>::read(const Node&, Object&); \
    template <>                                     \
    Node Codec<Value>::write(const Value&)
TESSAROON_CODEC(bool);
TESSAROON_CODEC(int);
TESSAROON_CODEC(float);
TESSAROON_CODEC(Seconds);
TESSAROON_CODEC(std::string);
TESSAROON_CODEC(Vec2);
TESSAROON_CODEC(Vec3);
TESSAROON_CODEC(Vec4);
TESSAROON_CODEC(Color);
TESSAROON_CODEC(Node);
TESSAROON_CODEC(Calls);
#undef TESSAROON_CODEC

/// The object that a reference names; a dangling one is a ContentError.
Object& resolveOrFail(const Node& reference, Object& owner);

/// The position of a node's text among `names`; any other text is a ContentError.
std::size_t indexOfName(const Node& node, std::span<const std::string_view> names);

template <class Enum>
requires std::is_enum_v<Enum>
struct Codec<Enum> {
    static Enum read(const Node& node, Object& /*owner*/) {
        // `Enum{}` only selects the right `namesOf` overload; its value does not matter.
        const auto& names = namesOf(Enum{});
        // `namesOf` may return another kind of array or string, but `indexOfName` takes a span of
        // string views.
        const std::vector<std::string_view> views(std::begin(names), std::end(names));
        return static_cast<Enum>(indexOfName(node, views));
    }
    static Node write(Enum value) {
        // The value is used as an index without a check, so it must be one that has a name.
        return Node::ofText(std::string(namesOf(value)[static_cast<std::size_t>(value)]));
    }
};

template <class T>
struct Codec<Handle<T>> {
    static Handle<T> read(const Node& node, Object& owner) {
        // No value means no target, which is allowed; a name that leads nowhere fails in
        // `resolveOrFail`.
        if (!node) return {};
        Object& target = resolveOrFail(node, owner);
        if constexpr (std::is_same_v<T, Object>) {
            return target;
        } else {
            // Content names the object, never the component: a field of type `Handle<T>` takes the
            // T found on that object.
            Handle<T> component = target.get<T>();
            if (!component) node.fail("'" + target.name + "' lacks the component this field needs");
            return component;
        }
    }
    static Node write(const Handle<T>& handle) {
        if (!handle) return {};
        if constexpr (std::is_same_v<T, Object>) {
            return Node::ofText(handle->path());
        } else {
            // The object's path stands for the component, matching what `read` takes.
            return Node::ofText(handle->object().path());
        }
    }
};

template <class Kind>
struct Codec<Asset<Kind>> {
    static Asset<Kind> read(const Node& node, Object& owner) {
        Asset<Kind> asset{node.textOr("")};
        // The check gets the node and not just the name, so that a failure can tell where it was
        // written.
        if (asset) Kind::check(node, owner.context());
        return asset;
    }
    static Node write(const Asset<Kind>& asset) {
        return asset ? Node::ofText(asset.name) : Node{};
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static std::optional<T> read(const Node& node, Object& owner) {
        // An empty node is caught before the inner codec sees it, so an optional string becomes
        // nullopt and not "".
        return node ? std::optional(Codec<T>::read(node, owner)) : std::nullopt;
    }
    static Node write(const std::optional<T>& value) {
        return value ? Codec<T>::write(*value) : Node{};
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static std::vector<T> read(const Node& node, Object& owner) {
        std::vector<T> values;
        for (const Node& item : node.items()) values.push_back(Codec<T>::read(item, owner));
        return values;
    }
    // A template, so that arrays can be written through it too; it needs only `size` and
    // iteration.
    template <class Range>
    static Node write(const Range& values) {
        std::vector<Node> items;
        items.reserve(values.size());
        for (const auto& value : values) items.push_back(Codec<T>::write(value));
        return Node::ofList(std::move(items));
    }
};

/// A list shorter than the array leaves the rest empty.
template <class T, std::size_t Size>
struct Codec<std::array<T, Size>> {
    static std::array<T, Size> read(const Node& node, Object& owner) {
        // The loop below writes `values[i]` without a check of its own, so a list longer than the
        // array is sent to `items(Size)` instead of being taken as it is.
        const std::vector<Node>& items =
            node.items().size() > Size ? node.items(Size) : node.items();
        // The braces matter: with Size 3 and two items, the third value would otherwise be
        // indeterminate for a plain number.
        std::array<T, Size> values{};
        for (std::size_t i = 0; i < items.size(); ++i) values[i] = Codec<T>::read(items[i], owner);
        return values;
    }
    static Node write(const std::array<T, Size>& values) {
        return Codec<std::vector<T>>::write(values);
    }
};

template <class T, class Less>
struct Codec<std::map<std::string, T, Less>> {
    static std::map<std::string, T, Less> read(const Node& node, Object& owner) {
        std::map<std::string, T, Less> values;
        // Assignment lets a later entry replace an earlier one with the same key.
        for (const auto& [key, item] : node.entries()) values[key] = Codec<T>::read(item, owner);
        return values;
    }
    static Node write(const std::map<std::string, T, Less>& values) {
        std::vector<Node::Entry> entries;
        entries.reserve(values.size());
        // Entries come out in the order of the map's keys, which need not be the order in the
        // content.
        for (const auto& [key, value] : values) entries.emplace_back(key, Codec<T>::write(value));
        return Node::ofMap(std::move(entries));
    }
};

}  // namespace tessaroon
