/*
 * Finds content files by name, parses them and works out colours. The first request for a folder
 * lists it into an index that is kept, and later lookups by name go through that. Colours may be
 * lists, hex codes or names with modifiers; names are looked up first among the caller's own and
 * then in palette.yaml, which is read when a name is first needed.
 */
#include "base/Content.h"

#include <fmt/core.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tessaroon {

namespace {

Node parseFile(const std::string& path) {
    return Node::parse(readFile(path), Location::in(path));
}

Color fromHex(const Node& node) {
    const std::string& text = node.text();
    unsigned rgb = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so it must reach the end of
    // the six.
    if (text.size() != 7 || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
        node.fail("expected a colour such as \"#ffb92e\"");
    }
    // "#ffb92e" gives 255, 185 and 46, each divided by 255; opacity stays at 1.
    const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 255) / 255; };
    return {channel(16), channel(8), channel(0)};
}

/// Lighter shades lean to warm white and darker ones to violet, as sunlight and shade do.
Color shade(Color color, float steps) {
    constexpr Color light{1, 0.99F, 0.94F};
    constexpr Color dark{0.08F, 0.05F, 0.16F};
    // `+1` goes a share of 0.2 towards light and `-2` a share of 0.3 towards dark.
    return steps > 0 ? blend(color, light, steps * 0.2F) : blend(color, dark, steps * -0.15F);
}

}  // namespace

std::string readFile(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) Location::in(path).fail("cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

Content::Content(std::string folder) : root(std::move(folder)) {}

// Files added after the first request for a folder are not seen. The map keeps its entries in
// place, so references returned by path() stay good while the Content lives.
const Content::Index& Content::index(std::string_view folder) {
    if (const auto known = indexes.find(folder); known != indexes.end()) return known->second;
    namespace fs = std::filesystem;
    Index files;
    std::error_code absent;
    // With the error code, a folder that does not exist counts as an empty one instead of
    // throwing.
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(root) / folder, absent)) {
        const std::string name = entry.path().stem();
        if (!entry.is_regular_file() || name.starts_with('.')) continue;
        const auto [other, added] = files.emplace(name, entry.path());
        // Names must be unique across subfolders and extensions, since a file is asked for by its
        // stem alone.
        if (!added) Location::in(entry.path()).fail("has the same name as " + other->second);
    }
    return indexes.emplace(folder, std::move(files)).first->second;
}

std::vector<std::string> Content::names(std::string_view folder) {
    std::vector<std::string> all;
    for (const auto& file : index(folder)) all.push_back(file.first);
    return all;
}

bool Content::has(std::string_view folder, std::string_view name) {
    return index(folder).contains(name);
}

const std::string& Content::path(std::string_view folder, std::string_view name,
                                 const Location& wantedAt) {
    const Index& files = index(folder);
    const auto found = files.find(name);
    if (found != files.end()) return found->second;
    // Without a place to blame, the fault is laid at the folder itself.
    const Location where =
        wantedAt.file ? wantedAt : Location::in(fmt::format("{}/{}", root, folder));
    where.fail(fmt::format("there is no '{}' in {}/", name, folder));
}

Node Content::load(std::string_view folder, std::string_view name, const Location& wantedAt) {
    return parseFile(path(folder, name, wantedAt));
}

Node Content::loadFile(std::string_view relativePath) const {
    return parseFile(fmt::format("{}/{}", root, relativePath));
}

Color Content::color(const Node& node, const Node& ownNames) {
    if (node.isList()) {
        return Color::from(node.items().size() == 3 ? Vec4{node.vec3(), 1} : node.vec4());
    }
    if (node.text().starts_with('#')) return fromHex(node);
    if (!palette) palette = loadFile("palette.yaml");

    std::string name = node.text();
    // Cuts a trailing modifier off the name and returns its number.
    const auto take = [&](char sign, float fallback) {
        const std::size_t at = name.find(sign);
        if (at == std::string::npos) return fallback;
        const float value = Node::ofScalar(name.substr(at + 1), node.where()).number();
        name.resize(at);
        return value;
    };
    // The order matters, as each call cuts off everything from its sign on: `ink-2/0.5` first
    // gives up 0.5, then 2, and leaves `ink`. Cutting at the minus first would try to read `2/0.5`
    // as a number.
    const float alpha = take('/', 1);
    const float lighter = take('+', 0);
    const float darker = take('-', 0);
    if (const Node& own = ownNames[name]) {
        // A name may be defined by the others, but not by itself.
        std::vector<Node::Entry> others = ownNames.entries();
        // Each level of the recursion has one name fewer, so circular definitions come to an end.
        // An own `leaf` defined as `leaf+1` lightens the palette's `leaf`.
        std::erase_if(others, [&](const Node::Entry& entry) { return entry.first == name; });
        const Color base = color(own, Node::ofMap(std::move(others)));
        // Shading also blends opacity, so it is set anew from the base and the modifier.
        return shade(base, lighter - darker).withAlpha(base.a * alpha);
    }
    if (!palette[name]) node.fail(fmt::format("unknown colour '{}'", name));
    return shade(fromHex(palette[name]), lighter - darker).withAlpha(alpha);
}

}  // namespace tessaroon
