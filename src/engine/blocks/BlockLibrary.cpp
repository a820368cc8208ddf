/*
 * Gives out landscapes by name, building one only if nobody holds it at the moment. The cache has
 * weak pointers, so a landscape goes with its last holder and is built anew when next wanted.
 */
#include "blocks/BlockLibrary.h"

#include "base/Content.h"
#include "blocks/Landscape.h"
#include "scene/Context.h"
#include "scene/Faults.h"

namespace tessaroon {

namespace {

Node mapOfStructure(const std::string& name, const Location& where) {
    // The structure becomes the single build step of a map, put at 0 0 0.
    const Node step = Node::ofText("put " + name + " 0 0 0", where);
    return Node::ofMap({{"build", Node::ofList({step}, where)}}, where);
}

}  // namespace

BlockLibrary::BlockLibrary(Context& context) : kit(context.content()), content(context.content()) {}

std::shared_ptr<const Landscape> BlockLibrary::landscape(const std::string& name,
                                                         const Location& wantedAt) {
    if (auto shared = inUse[name].lock()) return shared;
    // A map file wins over a structure of the same name.
    const bool alone = kit.hasStructure(name) && !content.has("maps", name);
    auto built = std::make_shared<const Landscape>(
        alone ? mapOfStructure(name, wantedAt) : content.load("maps", name, wantedAt), kit);
    inUse[name] = built;
    return built;
}

void BlockLibrary::check(Faults& faults) {
    faults.attempt([this] { kit.readAll(); });
    for (const std::string& name : content.names("maps"))
        faults.attempt([&] { landscape(name, {}); });
}

}  // namespace tessaroon
