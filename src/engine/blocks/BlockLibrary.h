#pragma once

#include <map>
#include <memory>
#include <string>

#include "blocks/BlockKit.h"

namespace tessaroon {

class Context;
class Faults;
class Landscape;

/// Builds maps by name, once for all who use one at the same time.
class BlockLibrary {
public:
    explicit BlockLibrary(Context& context);

    /// A file of content/maps, or else a structure standing alone.
    std::shared_ptr<const Landscape> landscape(const std::string& name, const Location& wantedAt);

    /// Reads every block, structure and map.
    void check(Faults& faults);

    BlockKit kit;

private:
    Content& content;
    std::map<std::string, std::weak_ptr<const Landscape>> inUse;
};

}  // namespace tessaroon
