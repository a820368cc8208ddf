/*
 * Adds the helper components to a registry, each under a text name. The included headers supply
 * the types, and one template call for each ties the type to its string. Nothing else happens
 * here: what a component does lies in its own class, and the registry passed in takes the entries.
 */
#include "world/helpers/Components.h"

#include "scene/Registry.h"
#include "world/helpers/Aud.h"
#include "world/helpers/BallController.h"
#include "world/helpers/Computer.h"
#include "world/helpers/DestroyLocal.h"
#include "world/helpers/Destroyer.h"
#include "world/helpers/ExplodeForce.h"
#include "world/helpers/FPS.h"
#include "world/helpers/Fade.h"
#include "world/helpers/FadeIce.h"
#include "world/helpers/FadeMaterials.h"
#include "world/helpers/FeedTextDestroy.h"
#include "world/helpers/Fwd.h"
#include "world/helpers/JustDowner.h"
#include "world/helpers/Look.h"
#include "world/helpers/LookAtSomething.h"
#include "world/helpers/LookPlayer.h"
#include "world/helpers/ReverseNormals.h"
#include "world/helpers/Rot.h"
#include "world/helpers/RotateAxis.h"
#include "world/helpers/SpawnStart.h"
#include "world/helpers/TVScript.h"
#include "world/helpers/TurnOff.h"
#include "world/helpers/WaitThenFade.h"
#include "world/helpers/WaitTurnOn.h"

namespace tessaroon {

// A new helper needs both its include and a line here. The compiler does not compare a type with
// its string, so the two must be kept alike by hand; here every string spells its class name.
void registerHelperComponents(Registry& registry) {
    registry.add<Aud>("Aud");
    registry.add<BallController>("BallController");
    // Computer declares no fields or methods, yet is added by the same call as the rest.
    registry.add<Computer>("Computer");
    registry.add<DestroyLocal>("DestroyLocal");
    registry.add<Destroyer>("Destroyer");
    registry.add<ExplodeForce>("ExplodeForce");
    registry.add<FPS>("FPS");
    registry.add<Fade>("Fade");
    registry.add<FadeIce>("FadeIce");
    registry.add<FadeMaterials>("FadeMaterials");
    registry.add<FeedTextDestroy>("FeedTextDestroy");
    registry.add<Fwd>("Fwd");
    registry.add<JustDowner>("JustDowner");
    registry.add<Look>("Look");
    registry.add<LookAtSomething>("LookAtSomething");
    registry.add<LookPlayer>("LookPlayer");
    registry.add<ReverseNormals>("ReverseNormals");
    registry.add<Rot>("Rot");
    registry.add<RotateAxis>("RotateAxis");
    registry.add<SpawnStart>("SpawnStart");
    registry.add<TVScript>("TVScript");
    registry.add<TurnOff>("TurnOff");
    registry.add<WaitThenFade>("WaitThenFade");
    registry.add<WaitTurnOn>("WaitTurnOn");
}

}  // namespace tessaroon
