/*
 * Builds the game's content piece by piece and gathers what goes wrong, so that one fault does not
 * hide the next. checkContent and unplacedComponents share the same walk: visitObjects builds
 * blueprints and hands each component to a callback, and visitPrefabs does so for the prefabs
 * noted as templates. The callback is what differs, as one validates the component and the other
 * strikes its type off a list. Scenes are visited before prefabs, so that templates noted on the
 * way are covered as well.
 */
#include "ContentCheck.h"

#include <array>
#include <filesystem>
#include <functional>
#include <set>

#include "Game.h"
#include "animation/Controller.h"
#include "audio/SoundFiles.h"
#include "base/Content.h"
#include "blocks/BlockLibrary.h"
#include "render/Materials.h"
#include "render/Mood.h"
#include "render/model/ModelLibrary.h"
#include "scene/Blueprints.h"
#include "scene/Faults.h"
#include "scene/Object.h"
#include "scene/Registry.h"
#include "scene/SceneBuilder.h"
#include "ui/Sprites.h"

namespace tessaroon {

namespace {

using Visit = std::function<void(const Component&)>;

/// What the code asks for by name, so that no file of the content would miss it.
constexpr std::array scenesOfTheCode{Game::firstScene, "Tutorial",  "One",      "Menu",
                                     "Brikvale",       "RealWorld", "VdrlDrag", "Outside",
                                     "Outside2",       "Outside3",  "Outside4", "Outside5"};
// These names and the scenes above are only looked up by path in checkContent; what the files hold
// is checked by the later passes.
constexpr std::array prefabsOfTheCode{"AUDIO",         "AdvertScreen", "SaveNotice",  "Attacked",
                                      "OrangeMonster", "BlueMonster",  "GreenMonster"};

/// Builds objects apart from any scene and visits each of their components.
void visitObjects(const std::vector<Blueprint>& blueprints, Context& context, Faults& faults,
                  const Visit& visit) {
    // The objects hang below a nameless root that lives on the stack, so they are gone when the
    // visit ends and none of them enters a scene.
    Object root(context, "");
    SceneBuilder builder(root, &faults);
    for (const Blueprint& blueprint : blueprints) builder.add(blueprint);
    builder.advance(1);
    for (const Object* object : root.subtree()) {
        for (const auto& component : object->components()) {
            // Each component has its own attempt, so a failing one does not keep its neighbours
            // from being visited.
            faults.attempt([&] { component->guarded([&] { visit(*component); }); });
        }
    }
}

/// A prefab is checked where a scene uses it; one that is spawned must also stand on its own.
void visitPrefabs(Context& context, Faults& faults, const Visit& visit) {
    Content& content = context.content();
    auto& blueprints = context.service<Blueprints>();
    for (const std::string& name : content.names("prefabs")) {
        // Every prefab is loaded, but only those in a folder called "resources" are noted as
        // templates here, and so built by the loop below.
        faults.attempt([&] { content.load("prefabs", name); });
        const std::filesystem::path file = content.path("prefabs", name);
        if (file.parent_path().filename() == "resources")
            blueprints.noteTemplate(Node::ofText(name));
    }
    // Building one template may note further ones, so this repeats until nothing is new. If A is
    // noted and building it notes B, the first pass checks A, the second skips A and checks B, and
    // then both sets are equal. A name is marked as checked before it is built, so a failing
    // prefab does not keep the loop going.
    for (std::set<std::string> checked; checked != blueprints.templates();) {
        // Goes over a copy, because the set itself can grow during the visit.
        for (const std::string& name : std::set(blueprints.templates())) {
            if (!checked.insert(name).second) continue;
            faults.attempt(
                [&] { visitObjects({blueprints.prefab(name)}, context, faults, visit); });
        }
    }
}

}  // namespace

std::vector<std::string> checkContent(const std::string& contentFolder) {
    Context context(contentFolder, 0);
    const Engine engine(context);
    Game::registerComponents(context.registry());
    Content& content = context.content();
    Faults faults;

    // The outer attempt covers listing the folder, the inner one a single entry, so a bad entry
    // does not end the pass over its folder.
    const auto checkEach = [&](const char* folder, const std::function<void(std::string)>& check) {
        faults.attempt([&] {
            for (const std::string& name : content.names(folder))
                faults.attempt([&] { check(name); });
        });
    };
    for (const char* name : scenesOfTheCode) faults.attempt([&] { content.path("scenes", name); });
    for (const char* name : prefabsOfTheCode)
        faults.attempt([&] { content.path("prefabs", name); });
    faults.attempt([&] { context.service<BlockLibrary>().check(faults); });
    const Visit validate = [&](const Component& component) { component.validate(faults); };
    checkEach("scenes", [&](const std::string& name) {
        visitObjects(context.service<Blueprints>().scene(name), context, faults, validate);
    });
    faults.attempt([&] { visitPrefabs(context, faults, validate); });
    checkEach("animations", [&](const std::string& name) {
        context.service<Controllers>().merged(Node::ofText(name));
    });

    checkEach("models",
              [&](const std::string& name) { context.service<ModelLibrary>().meshed(name); });
    checkEach("materials",
              [&](const std::string& name) { context.service<Materials>().coatOf({name}); });
    checkEach("sprites", [&](const std::string& name) { context.service<Sprites>().check(name); });
    checkEach("moods", [&](const std::string& name) { Mood::read(content, Node::ofText(name)); });
    faults.attempt([&] { checkSounds(content, faults); });

    // Going through a reference that could not be resolved is only an echo of that fault.
    std::vector<std::string> errors = context.log.takeErrors();
    // The logged errors are returned only if no fault was recorded; otherwise they are dropped,
    // even those without a matching fault.
    return faults.lines().empty() ? errors : faults.lines();
}

std::vector<std::string> unplacedComponents(const std::string& contentFolder) {
    Context context(contentFolder, 0);
    const Engine engine(context);
    Game::registerComponents(context.registry());

    // Starts with all registered names and erases those that are met. Erasing a name that is
    // already gone does nothing, so a type may turn up many times.
    std::vector<std::string> unplaced = context.registry().names();
    const Visit strike = [&](const Component& component) {
        std::erase(unplaced, component.type().name());
    };
    // Collects faults only because the visits need somewhere to put them; they are not returned.
    Faults faults;
    for (const std::string& name : context.content().names("scenes"))
        visitObjects(context.service<Blueprints>().scene(name), context, faults, strike);
    visitPrefabs(context, faults, strike);
    return unplaced;
}

}  // namespace tessaroon
