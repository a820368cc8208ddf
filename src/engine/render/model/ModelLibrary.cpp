/*
 * Keeps parsed models by name and meshes by name and colours, filling both maps on demand.
 * `meshed` gets its model through `file`. References handed out stay valid as the maps grow, since
 * std::map doesn't move its elements.
 */
#include "render/model/ModelLibrary.h"

#include <fmt/core.h>

#include "base/Content.h"
#include "scene/Context.h"

namespace tessaroon {

ModelLibrary::ModelLibrary(Context& context) : content(context.content()) {}

const ModelFile& ModelLibrary::file(const std::string& name, const Location& wantedAt) {
    if (const auto known = files.find(name); known != files.end()) return known->second;
    return files.emplace(name, ModelFile::load(content, name, wantedAt)).first->second;
}

MeshedModel& ModelLibrary::meshed(const std::string& name, const Node& colors) {
    const ModelFile& model = file(name);
    const Node names = overlaid(model.colors, colors);
    const auto colorOf = [&](const Node& color) { return content.color(color, names); };

    std::string key = name;
    // The key holds the resolved colours rather than the words for them, so different spellings of
    // one colour share a mesh.
    for (const auto& [role, value] : colors.entries()) {
        const Color color = colorOf(Node::ofText(role, value.where()));
        key += fmt::format(" {} {} {} {} {}", role, color.r, color.g, color.b, color.a);
    }
    if (const auto known = meshes.find(key); known != meshes.end()) return known->second;
    return meshes.emplace(key, MeshedModel{meshModel(model, colorOf)}).first->second;
}

}  // namespace tessaroon
