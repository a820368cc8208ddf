/*
 * Shows the state of the sandbox on screen and passes the choice of ball to VoxelPlayer. Capsora
 * reports the end of a catch through showCaught or showEscaped; both announce a line of news, and
 * only the first moves the tally.
 */
#include "world/sandbox/VoxelUI.h"

#include <fmt/core.h>

#include "scene/Scene.h"
#include "scene/Schema.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "world/sandbox/VoxelManager.h"
#include "world/sandbox/VoxelPlayer.h"

namespace tessaroon {

void VoxelUI::describe(Schema<VoxelUI>& schema) {
    schema.field("blk", &VoxelUI::blk, required);
    schema.field("pausePanel", &VoxelUI::pausePanel, required);
    schema.field("news", &VoxelUI::news, required);
    schema.field("tally", &VoxelUI::tally, required);
    schema.method("ChangeBall", &VoxelUI::ChangeBall);
    schema.method("Resume", &VoxelUI::Resume);
    schema.method("UpdateBallInteractables", &VoxelUI::UpdateBallInteractables);
    schema.method("Ads", &VoxelUI::Ads);
}

void VoxelUI::onStart() {
    VP = scene().find<VoxelPlayer>();
    blk->object().setActive(true);
    blk->fadeTo(0, 1s);
    // Counted once, so creatures added to the lists later do not raise the total.
    total = scene().find<VoxelManager>()->creatureCount();
    showTally();
}

// Sets the number only; the ball in the hand keeps its material until VoxelPlayer changes it.
void VoxelUI::ChangeBall(int i) {
    VP->CurrentBall = static_cast<float>(i);
}

void VoxelUI::Resume() {
    pausePanel->setActive(false);
}

void VoxelUI::showCaught(const std::string& species) {
    ++caught;
    showTally();
    // Compared after the increment: with a total of 12, the twelfth catch gets the closing line.
    announce(caught == total ? fmt::format("{} was the last one. Well done!", species)
                             : fmt::format("You caught {}!", species));
}

void VoxelUI::showEscaped(const std::string& species) {
    announce(fmt::format("{} broke free!", species));
}

void VoxelUI::announce(std::string line) {
    news->text = std::move(line);
    news->object().setActive(false);  // Starts its time afresh.
    news->object().setActive(true);
}

void VoxelUI::showTally() {
    tally->text = fmt::format("{} / {}", caught, total);
}

}  // namespace tessaroon
