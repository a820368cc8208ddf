// How the driver reads and changes the game behind the player's back.

#include <fmt/core.h>

#include "Driver.h"
#include "Services.h"
#include "scene/Registry.h"
#include "scene/Scene.h"

namespace tessaroon {

// Goes to the services directly and not through context(), so reading or writing a store does not
// begin the game. A save can therefore be prepared before the first scene is loaded.
Store& Driver::storeNamed(const std::string& name) {
    Store* store = run.services().saved.named(name);
    if (!store) throw DriveError(fmt::format("'{}' is none of plain, secure, wallet", name));
    return *store;
}

std::optional<StoredValue> Driver::get(const std::string& store, const std::string& key) {
    const StoredValue* value = storeNamed(store).find(key);
    return value ? std::optional(*value) : std::nullopt;
}

// Commits at once, because no frame follows that would do so.
void Driver::set(const std::string& store, const std::string& key, StoredValue value) {
    storeNamed(store).set(key, std::move(value));
    commit();
}

// Lists at most one entry per object, even if it carries the component twice. The fields are
// written out at the time of the call.
std::vector<FoundObject> Driver::find(const std::string& component) {
    const ComponentType* type = context().registry().named(component);
    if (!type) throw DriveError(fmt::format("unknown component '{}'", component));
    std::vector<FoundObject> found;
    for (const Object* object : context().scene().objects()) {
        if (Component* match = object->component(component)) {
            found.push_back({object->path(), object->active(), object->transform().position(),
                             type->write(ComponentType::holderOf(*match))});
        }
    }
    return found;
}

void Driver::put(const std::string& path, const std::string& componentDotField, const Node& value) {
    // Splits at the first dot: "MovePlayer.Destination" gives the component MovePlayer and its
    // field Destination. Without a dot, both parts are the whole text, so "MovePlayer" asks for a
    // field of that name and normally ends in the error below.
    const std::size_t dot = componentDotField.find('.');
    Object& target = object(path);
    Component* component = target.component(componentDotField.substr(0, dot));
    const Field* field =
        component ? component->type().field(componentDotField.substr(dot + 1)) : nullptr;
    if (!field) throw DriveError(fmt::format("'{}' has no field {}", path, componentDotField));
    field->read(ComponentType::holderOf(*component), value, target);
}

// Neither runs a frame nor commits; a caller that needs the effects saved at once follows it with
// commit().
void Driver::send(const std::string& path, const std::string& method, const Argument& argument) {
    object(path).send(method, argument);
}

}  // namespace tessaroon
