#pragma once

#include <optional>
#include <vector>

#include "render/Painted.h"
#include "render/model/ModelFile.h"

namespace tessaroon {

struct MeshedModel;

/// Shows a file of content/models, with a pose for each of its parts.
class Model : public Painted {
public:
    Color flash = colors::clear;  ///< Covers the model by its opacity.
    bool shadow = true;

    static void describe(Schema<Model>& schema);

    const ModelName& model() const { return name; }
    /// Also puts the parts at rest.
    void setModel(ModelName model);

    /// Reads the file if need be, but makes no mesh. There has to be a model.
    const ModelFile& file() const;

    std::optional<int> partIndex(std::string_view part) const { return file().partIndex(part); }
    /// On top of the part's pose at rest.
    PartPose& pose(int part);
    void clearPoses() { poses.clear(); }

    bool mayBeSeen(const View& view) override;
    Bounds bounds() override;
    void draw(const View& view, Pass pass) override;
    void validate(Faults& faults) const override;

private:
    MeshedModel& meshed();
    void drawShadow(float opacity);

    ModelName name;
    std::vector<PartPose> poses;
    mutable const ModelFile* read = nullptr;
    MeshedModel* mesh = nullptr;
    Material meshedWith;
    std::vector<Mat4> placedParts;  ///< In the world, as `bounds` last found them.
    Bounds placedBounds;
};

}  // namespace tessaroon
