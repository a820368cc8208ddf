/*
 * Substitutes parameters into content nodes. A set of values comes either from a prefab's
 * declarations overlaid with an instance's own, or from one row of a repetition; fill then walks a
 * node recursively and writes the values in. Lookup takes the first entry of a name, so the order
 * of entries decides which one wins. Nodes in which nothing changes are handed back as they are
 * instead of being rebuilt.
 */
#include "scene/Parameters.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "base/Ranges.h"

namespace tessaroon {

namespace {

bool belongsToEach(const Node::Entry& parameter) {
    return parameter.first == "item" || parameter.first == "index" || parameter.first == "number";
}

}  // namespace

Parameters Parameters::ofPrefab(const Node& declared, const Node& given, const Location& where) {
    Parameters parameters;
    parameters.values = declared.entries();
    for (const auto& [name, value] : given.entries()) {
        const auto known = ranges::find(parameters.values, name, &Node::Entry::first);
        if (known == parameters.values.end())
            value.fail(fmt::format("unknown parameter '{}'", name));
        // A parameter given without a value keeps its declared default.
        if (value) known->second = value;
    }
    for (const auto& [name, value] : parameters.values) {
        // Checked after the overlay, so "required" remains only where the instance gave nothing
        // else. The error points at the instance if its location has a file, else at the
        // declaration.
        if (value.isScalar() && value.text() == "required") {
            (where.file ? where : value.where()).fail(fmt::format("'{}' is missing", name));
        }
    }
    return parameters;
}

std::vector<Parameters> Parameters::ofEach(const Node& rows) {
    constexpr int mostRepeats = 1000;
    // Must come before the count is used as a vector size, where a negative number would turn into
    // a huge one.
    if (rows.isNumber() && (rows.integer() < 0 || rows.integer() > mostRepeats)) {
        rows.fail(fmt::format("an object is repeated from 0 to {} times", mostRepeats));
    }
    std::vector<Parameters> all(rows.isNumber() ? rows.integer() : rows.items().size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        auto& values = all[i].values;
        values.emplace_back("index", Node::ofScalar(std::to_string(i), rows.where()));
        values.emplace_back("number", Node::ofScalar(std::to_string(i + 1), rows.where()));
        if (rows.isNumber()) continue;
        const Node& row = rows.items()[i];
        values.emplace_back("item", row);
        // A row's own keys go in front, so a key called "index" in the row hides the built-in one.
        if (row.isMap()) values.insert(values.begin(), row.entries().begin(), row.entries().end());
    }
    return all;
}

const Node* Parameters::find(std::string_view name) const {
    const auto found = ranges::find(values, name, &Node::Entry::first);
    return found == values.end() ? nullptr : &found->second;
}

// With number 3, "lamp$number." has its name from 5 to 11, becomes "lamp3." and the scan goes on
// at 5, behind the inserted text. A "$" inside a value is therefore not expanded again. Names here
// consist of letters only, so a digit ends one.
std::string Parameters::fillText(const std::string& text) const {
    std::string filled = text;
    for (std::size_t at = filled.find('$'); at != std::string::npos; at = filled.find('$', at)) {
        std::size_t end = at + 1;
        while (end < filled.size() && std::isalpha(static_cast<unsigned char>(filled[end]))) ++end;
        if (const Node* value = find(std::string_view(filled).substr(at + 1, end - at - 1))) {
            const std::string spelled = value->textOr("");
            filled.replace(at, end - at, spelled);
            end = at + spelled.size();
        }
        at = end;
    }
    return filled;
}

Node Parameters::fillMap(const Node& map) const {
    // An inner repetition has an $item, $index and $number of its own.
    Parameters outer;
    const bool repeats = static_cast<bool>(map["each"]);
    if (repeats) {
        outer = *this;
        std::erase_if(outer.values, belongsToEach);
    }
    std::vector<Node::Entry> entries;
    bool changed = false;
    for (const auto& [key, value] : map.entries()) {
        // The rows under "each" still belong to the enclosing repetition and see all its values;
        // the rest of the map must leave $item, $index and $number for the inner one to fill.
        const Parameters& scope = repeats && key != "each" ? outer : *this;
        const auto& filled = entries.emplace_back(scope.fillText(key), scope.fill(value));
        changed = changed || filled.first != key || !filled.second.sameAs(value);
    }
    return changed ? Node::ofMap(std::move(entries), map.where()) : map;
}

Node Parameters::fill(const Node& node) const {
    if (values.empty() || !node) return node;
    if (node.isMap()) return fillMap(node);
    if (node.isList()) {
        std::vector<Node> items;
        for (const Node& item : node.items()) items.push_back(fill(item));
        const auto same = [](const Node& a, const Node& b) { return a.sameAs(b); };
        if (ranges::equal(items, node.items(), same)) return node;
        return Node::ofList(std::move(items), node.where());
    }
    const std::string& text = node.text();
    if (text.find('$') == std::string::npos) return node;
    // The entire rest of the text is looked up as one name, so a list or map can be passed through
    // whole. If that fails, the text is filled piece by piece.
    const Node* whole = text.starts_with('$') ? find(std::string_view(text).substr(1)) : nullptr;
    return whole ? *whole : Node::ofScalar(fillText(text), node.where());
}

}  // namespace tessaroon
