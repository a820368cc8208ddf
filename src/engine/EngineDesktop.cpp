#include "Engine.h"

#include "blocks/BlockShaders.h"
#include "render/Particles.h"
#include "render/Pass.h"
#include "render/Rehearsal.h"
#include "render/Shape.h"
#include "render/SkyPainter.h"
#include "render/model/ModelPainter.h"
#include "ui/paint/Batch.h"

namespace tessaroon {

// Only the desktop rehearses: its rehearsals run in processes of their own, which a program of the
// browser build cannot start.
Engine::Rehearsals Engine::rehearsals() {
    using Sky = SkyPainter::Part;
    using Blocks = const gl::Program BlockShaders::*;
    const auto blocks = [](Blocks program, bool ownPicture = false) {
        return [=] { rehearseBlocks(RehearsalStage(ownPicture), program); };
    };
    const auto sky = [](Sky part, bool ownPicture = false) {
        return [=] { SkyPainter::rehearse(RehearsalStage(ownPicture), part); };
    };
    const auto models = [](Pass pass, bool ownPicture = false) {
        return [=] { ModelPainter::rehearse(RehearsalStage(ownPicture), pass); };
    };
    const auto display = [](bool inWorld, std::size_t brush) {
        return [=] { Batch::rehearse(inWorld, brush); };
    };
    // A frame without a world is drawn into a picture of its own kind.
    const auto flatDisplay = [](std::size_t brush) {
        return [=] {
            const gl::FlatPicture picture(glm::ivec2(16));
            const gl::DrawingInto drawing(picture);
            Batch::rehearse(false, brush);
        };
    };
    // Each of the blocks' kinds and the solid models takes the driver about as long as two of the
    // sky's parts, or half of the display's brushes.
    Rehearsals all{{{blocks(&BlockShaders::plants)},
                    {blocks(&BlockShaders::water)},
                    {blocks(&BlockShaders::solid)},
                    {models(Pass::Solid)},
                    {sky(Sky::Clouds), sky(Sky::Dome)},
                    {models(Pass::Surface), sky(Sky::Sun)},
                    {},
                    {}},
                   {models(Pass::Clear)}};
    for (std::size_t brush = 0; brush < Batch::brushCount; ++brush) {
        // The title's first picture has no button that cannot be pressed, so no grey brush.
        auto& early = all.early[all.early.size() - 1 - brush % 2];
        (brush + 1 < Batch::brushCount ? early : all.late).push_back(display(false, brush));
        all.late.push_back(display(true, brush));
        all.late.push_back(flatDisplay(brush));
    }
    for (const Pass pass : {Pass::Solid, Pass::Clear}) {
        all.late.emplace_back([pass] { Shape::rehearse(RehearsalStage(), pass); });
        all.late.emplace_back([pass] { Particles::rehearse(RehearsalStage(), pass); });
        all.late.push_back(models(pass, true));
    }
    for (const Blocks program :
         {&BlockShaders::solid, &BlockShaders::plants, &BlockShaders::water}) {
        all.late.push_back(blocks(program, true));
    }
    for (const Sky part : {Sky::Clouds, Sky::Sun, Sky::Dome}) all.late.push_back(sky(part, true));
    return all;
}

}  // namespace tessaroon
