#pragma once

#include <map>
#include <optional>
#include <string>

#include "render/Gl.h"
#include "render/model/ModelFile.h"
#include "render/model/ModelMesh.h"

namespace tessaroon {

class Context;

/// A model in one set of colours.
struct MeshedModel {
    ModelMesh mesh;
    std::optional<gl::Mesh> uploaded;  ///< From when it is first drawn.
};

/// Reads and meshes each model when it is first asked for, and keeps it.
class ModelLibrary {
public:
    explicit ModelLibrary(Context& context);

    const ModelFile& file(const std::string& name, const Location& wantedAt = {});

    /// `colors` gives other values to the model's colour names.
    MeshedModel& meshed(const std::string& name, const Node& colors = {});

private:
    Content& content;
    std::map<std::string, ModelFile> files;
    std::map<std::string, MeshedModel> meshes;
};

}  // namespace tessaroon
