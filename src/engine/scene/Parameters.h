#pragma once

#include <vector>

#include "base/Node.h"

namespace tessaroon {

/// Named values to be written in for `$name` in a piece of content.
class Parameters {
public:
    /// A prefab's declared parameters, with the values that an instance at `where` gives.
    static Parameters ofPrefab(const Node& declared, const Node& given, const Location& where);

    /// One set for each repetition of an `each`: a count, or a list of values or of maps.
    static std::vector<Parameters> ofEach(const Node& rows);

    /// A value that is only `$name` becomes the parameter's value, whatever its kind; within a
    /// longer text or a key it is spelled out. Other names are left as they are.
    Node fill(const Node& node) const;

private:
    const Node* find(std::string_view name) const;
    std::string fillText(const std::string& text) const;
    Node fillMap(const Node& map) const;

    std::vector<Node::Entry> values;
};

}  // namespace tessaroon
