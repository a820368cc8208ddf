/*
 * Switches the ready models and the trainer figure of a battle rack on and off. For each side, the
 * models are children of one shelf and are found by the name of their species. Enabling the rack
 * hides the trainer figure, so standOpponent has to be called after the rack is shown. The content
 * check looks on the same shelves under the same names as bringOut.
 */
#include "battle/ZirvanHolder.h"

#include <fmt/core.h>

#include "animation/Animator.h"
#include "battle/MoveTable.h"
#include "render/Model.h"
#include "scene/Faults.h"
#include "scene/Object.h"
#include "scene/Schema.h"

namespace tessaroon {

namespace {

/// What a rack of each kind calls itself; those without a name keep their own.
constexpr std::array<std::string_view, 7> kindNames = {
    "_GRASSBATTLE",    "", "_CAVEBATTLE", "_TAMSKGYMBATTLE", "_NERELLEGYMBATTLE",
    "_MOUNTAINBATTLE", ""};

}  // namespace

// The names stand in the order of Types, as do those in kindNames, so a new kind has to go in at
// the same place in all three.
constexpr auto namesOf(ZirvanHolder::Types /*tag*/) {
    return std::array{"Grass", "Rocky", "Cave", "TamskGym", "NerelleGym", "Mountain", "Tutorial"};
}

void ZirvanHolder::describe(Schema<ZirvanHolder>& schema) {
    schema.field("models", &ZirvanHolder::models, required);
    schema.field("e_models", &ZirvanHolder::e_models, required);
    schema.field("capsoraAnim", &ZirvanHolder::capsoraAnim);
    schema.field("opponent", &ZirvanHolder::opponent);
    schema.field("t", &ZirvanHolder::t);
}

void ZirvanHolder::onEnable() {
    if (t != Types::Tutorial && capsoraAnim) capsoraAnim->object().setActive(false);
    if (opponent) opponent->object().setActive(false);
    // TamskGym has the value 3 and so picks "_TAMSKGYMBATTLE". A rack named "ZirvanHolder" keeps
    // that name whatever its kind.
    const std::string_view kindName = kindNames[static_cast<size_t>(t)];
    if (object().name != "ZirvanHolder" && !kindName.empty()) object().name = kindName;
}

void ZirvanHolder::standOpponent(const Model& figure) {
    if (!opponent) return;
    opponent->setModel(figure.model());
    opponent->material = figure.material;
    opponent->tint = figure.tint;
    opponent->object().setActive(true);
}

void ZirvanHolder::clear(Side side) {
    for (Object* model : shelf(side).children()) model->setActive(false);
}

Handle<Object> ZirvanHolder::bringOut(Side side, const std::string& species) {
    // Hiding first also switches off a model that is already out, so bringing out the same species
    // again enables it anew.
    clear(side);
    const Handle<Object> model = shelf(side).child(species);
    if (model) model->setActive(true);
    return model;
}

void ZirvanHolder::validate(Faults& faults) const {
    for (const Species& species : allSpecies()) {
        // A species can pass both this test and the next, and then needs a model on each shelf.
        if (species.can(Species::Owned)) validateModel(Side::Me, species, faults);
        if (species.can(Species::Wild) || species.can(Species::Trainer))
            validateModel(Side::Enemy, species, faults);
    }
}

void ZirvanHolder::validateModel(Side side, const Species& species, Faults& faults) const {
    const Handle<Object> model = shelf(side).child(species.name);
    if (!model) {
        // The tutorial's rack may lack models, but those it has still get their states checked
        // below.
        if (t != Types::Tutorial)
            faults.add(where(),
                       fmt::format("{} has no model of {}", shelf(side).name, species.name));
        return;
    }
    const Handle<Animator> animator = model->getBelow<Animator>();
    for (const std::string& state : moveStates(side, species.name)) {
        // A model without an animator gets one fault for each state that its moves need.
        if (!animator || !animator->hasState(state))
            faults.add(where(), fmt::format("{} has no animation state {}", species.name, state));
    }
}

}  // namespace tessaroon
