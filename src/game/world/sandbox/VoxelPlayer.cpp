/*
 * Picks the ball in the hand and throws it. ChangeBall stores the choice in CurrentBall, which
 * ThrowBall then reads; a throw spawns a copy of Ball at the arm's mark and pushes it once.
 * BallType is not touched by either, though Capsora takes its odds from there.
 */
#include "world/sandbox/VoxelPlayer.h"

#include "physics/Body.h"
#include "render/Painted.h"
#include "scene/Scene.h"
#include "scene/Schema.h"
#include "world/sandbox/VoxelUI.h"

namespace tessaroon {

namespace {

// CurrentBall is a float, but it is set from whole numbers, so comparing it exactly works.
constexpr float throwableBall = 2;
/// In place of the real frame's length, so that a throw carries as far on any screen.
constexpr float nominalFrame = 1.F / 60;

}  // namespace

void VoxelPlayer::describe(Schema<VoxelPlayer>& schema) {
    schema.field("Arm", &VoxelPlayer::Arm, required);
    schema.field("Ball", &VoxelPlayer::Ball, required);
    schema.field("CapsoraMat", &VoxelPlayer::CapsoraMat);
    schema.field("GreatBall", &VoxelPlayer::GreatBall);
    schema.field("SuperBall", &VoxelPlayer::SuperBall);
    schema.field("ExtremeBall", &VoxelPlayer::ExtremeBall);
    schema.field("BallMat", &VoxelPlayer::BallMat, required);
    schema.field("CurrentBall", &VoxelPlayer::CurrentBall);
    schema.field("force", &VoxelPlayer::force);
    schema.field("BallType", &VoxelPlayer::BallType);
    schema.method("ChangeBall", &VoxelPlayer::ChangeBall);
    schema.method("ThrowBall", &VoxelPlayer::ThrowBall);
    schema.method("UpdateCurrency", &VoxelPlayer::UpdateCurrency);
}

void VoxelPlayer::onStart() {
    vui = scene().find<VoxelUI>();
}

void VoxelPlayer::ChangeBall(int i) {
    CurrentBall = static_cast<float>(i);
    const std::array materials{CapsoraMat, GreatBall, SuperBall, ExtremeBall};
    // Ball 3 takes index 2, SuperBall. A number outside 1 to 4 is still stored, but the hand keeps
    // its material.
    if (i >= 1 && i <= std::ssize(materials)) BallMat->material = materials.at(i - 1);
}

void VoxelPlayer::ThrowBall() {
    const Handle<Object> mark = Arm->child("Capsora");
    if (CurrentBall != throwableBall || !mark) return;

    const Transform& from = mark->transform();
    const Object& ball =
        scene().spawn(Ball, {.position = from.position(), .rotation = from.rotation()});
    ball.getBelow<Painted>()->material = GreatBall;
    const Handle<Body> body = ball.get<Body>();
    body->gravity = true;
    // With the default force of 12000 the factor is 12000 * 2 / 60 = 400.
    body->addForce(-from.up() * (static_cast<float>(force) * 2 * nominalFrame));
    // VoxelUI::ChangeBall sets CurrentBall without repainting the hand, which may therefore still
    // show another ball.
    BallMat->material = GreatBall;
}

}  // namespace tessaroon
