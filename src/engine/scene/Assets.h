#pragma once

#include <string>

#include "base/Node.h"

namespace tessaroon {

class Context;

/// A piece of content by its name; the empty name is none. `Kind::check` fails on a name that the
/// content does not have.
template <class Kind>
struct Asset {
    std::string name;

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Asset&) const = default;
};

namespace assets {

/// A file of sprites/, or a picture of a model: `model:NAME` whole, `face:NAME` its head.
struct SpriteKind {
    static void check(const Node& name, Context& context);
};

/// A file of music/ or of sounds/.
struct SoundKind {
    static void check(const Node& name, Context& context);
};

struct MaterialKind {
    static void check(const Node& name, Context& context);
};

struct ModelKind {
    static void check(const Node& name, Context& context);
};

struct PrefabKind {
    static void check(const Node& name, Context& context);
};

}  // namespace assets

using Sprite = Asset<assets::SpriteKind>;
using SoundClip = Asset<assets::SoundKind>;
using Material = Asset<assets::MaterialKind>;
using ModelName = Asset<assets::ModelKind>;
using Prefab = Asset<assets::PrefabKind>;

}  // namespace tessaroon
