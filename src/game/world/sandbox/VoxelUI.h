#pragma once

#include <string>

#include "scene/Component.h"

namespace tessaroon {

class Image;
class Text;
class VoxelPlayer;

/// The sandbox's screen: the fade-in, the choice of ball, and what came of each catch.
class VoxelUI : public Component {
public:
    Handle<Image> blk;  ///< Covers the screen at first.
    Handle<Object> pausePanel;
    Handle<Text> news;   ///< Tells of the last catch; its object hides itself again.
    Handle<Text> tally;  ///< How many of the creatures have been caught.

    static void describe(Schema<VoxelUI>& schema);

    void ChangeBall(int i);
    void Resume();
    void UpdateBallInteractables() const {}
    void Ads(int /*kind*/) const {}

    void showCaught(const std::string& species);
    void showEscaped(const std::string& species);

private:
    void onStart() override;

    void announce(std::string line);
    void showTally();

    Handle<VoxelPlayer> VP;
    int caught = 0;
    int total = 0;
};

}  // namespace tessaroon
