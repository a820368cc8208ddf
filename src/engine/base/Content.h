#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"
#include "base/Node.h"

namespace tessaroon {

/// The content folder. Within each of its folders ("models", "scenes", ...) a file is known by its
/// name without the extension, whichever subfolder it lies in.
class Content {
public:
    explicit Content(std::string folder);

    const std::string& folder() const { return root; }

    /// In alphabetical order.
    std::vector<std::string> names(std::string_view folder);
    bool has(std::string_view folder, std::string_view name);

    /// The file of that name; its absence is a fault at `wantedAt`.
    const std::string& path(std::string_view folder, std::string_view name,
                            const Location& wantedAt = {});

    /// Parses the file of that name. Nothing is cached: callers keep what they make of it.
    Node load(std::string_view folder, std::string_view name, const Location& wantedAt = {});

    /// Parses a file given by its path within the content folder.
    Node loadFile(std::string_view relativePath) const;

    /// Reads `leaf`, `leaf+1` (lighter), `leaf-2` (darker), `ink/0.5` (opacity), "#rrggbb",
    /// `[r, g, b]` or `[r, g, b, a]`. `ownNames` maps further names to colours.
    Color color(const Node& node, const Node& ownNames = {});

private:
    using Index = std::map<std::string, std::string, std::less<>>;

    const Index& index(std::string_view folder);

    std::string root;
    std::map<std::string, Index, std::less<>> indexes;
    Node palette;
};

/// The whole of a file; one that cannot be read is a ContentError.
std::string readFile(const std::string& path);

}  // namespace tessaroon
