#pragma once

#include <map>
#include <string>
#include <typeindex>

#include "scene/Schema.h"

namespace tessaroon {

/// The component types that content may name.
class Registry {
public:
    /// A class without fields or by-name methods needs no `describe`.
    template <class T>
    void add(std::string name) {
        const auto make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        const auto upcast = [](void* holder) -> Component& { return *static_cast<T*>(holder); };
        Schema<T> schema(add(std::move(name), typeid(T), make, upcast));
        if constexpr (requires { T::describe(schema); }) T::describe(schema);
    }

    /// Null if there is none.
    const ComponentType* named(std::string_view name) const;
    const ComponentType& of(const std::type_info& type) const;
    std::vector<std::string> names() const;

private:
    ComponentType& add(std::string name, const std::type_info& type, ComponentType::Maker maker,
                       Component& (*upcast)(void*));

    std::map<std::string, ComponentType, std::less<>> byName;
    std::map<std::type_index, const ComponentType*> byClass;
};

}  // namespace tessaroon
