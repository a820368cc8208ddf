/*
 * Swaps the ball's material and glow colour by item name. onWake() must store the plain look
 * before anything changes it, because onDisable() puts that back.
 */
#include "world/helpers/BallController.h"

#include "render/Light.h"
#include "render/Painted.h"
#include "scene/Schema.h"

namespace tessaroon {

void BallController::describe(Schema<BallController>& schema) {
    schema.field("GreatBall", &BallController::GreatBall);
    schema.field("SuperBall", &BallController::SuperBall);
    schema.field("ExtremeBall", &BallController::ExtremeBall);
    schema.field("m", &BallController::m);
    schema.field("l", &BallController::l);
    schema.method("ChangeBall", &BallController::ChangeBall);
}

void BallController::onWake() {
    if (m) plainMaterial = m->material;
    if (l) plainGlow = l->color;
}

void BallController::onDisable() {
    dress(plainMaterial, plainGlow);
}

void BallController::ChangeBall(const std::string& t) {
    // Names must match exactly: "Great Capsora" gives the GreatBall material and a green glow,
    // while an unlisted name reaches no dress() call.
    if (t == "Great Capsora") dress(GreatBall, colors::green);
    if (t == "Super Capsora") dress(SuperBall, colors::red);
    if (t == "Extreme Capsora") dress(ExtremeBall, colors::yellow);
}

// Model and glow are both optional, and either is dressed without the other.
void BallController::dress(const Material& material, Color glow) {
    if (m) m->material = material;
    if (l) l->color = glow;
}

}  // namespace tessaroon
