/*
 * Holds what a class declares about itself and uses it to fill and inspect instances.
 * `ComponentType` adds a name and a maker.
 */
#include "scene/ComponentType.h"

#include <fmt/core.h>

#include "scene/Component.h"

namespace tessaroon {

const Field* Description::field(std::string_view name) const {
    for (const auto& field : fields) {
        if (field->name == name) return field.get();
    }
    return nullptr;
}

const Method* Description::method(std::string_view name) const {
    const auto found = methods.find(name);
    return found == methods.end() ? nullptr : &found->second;
}

void Description::read(void* holder, const Node& values, Object& owner) const {
    for (const auto& [name, value] : values.entries()) {
        const Field* known = field(name);
        if (!known) value.fail(fmt::format("unknown field '{}'", name));
        // A field without a value keeps its default, though its name must still be known.
        if (value) known->read(holder, value, owner);
    }
    for (const auto& field : fields) {
        // `at` is called only for its failure when the key is missing.
        if (field->required) values.at(field->name);
    }
}

Node Description::write(const void* holder) const {
    std::vector<Node::Entry> entries;
    entries.reserve(fields.size());
    for (const auto& field : fields) entries.emplace_back(field->name, field->write(holder));
    return Node::ofMap(std::move(entries));
}

void Description::add(std::unique_ptr<Field> field, std::string_view name, bool required) {
    field->name = name;
    field->required = required;
    fields.push_back(std::move(field));
}

void Description::add(std::string name, Method method) {
    // `emplace` keeps the first method if a name is added twice.
    methods.emplace(std::move(name), std::move(method));
}

std::unique_ptr<Component> ComponentType::make() const {
    return maker();
}

void* ComponentType::holderOf(Component& component) {
    // Casting to void* this way gives the start of the complete object, even where Component is
    // not its first base; a plain conversion would give the address of the Component part.
    return dynamic_cast<void*>(&component);
}

}  // namespace tessaroon
