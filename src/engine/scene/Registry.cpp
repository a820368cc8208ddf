/*
 * Stores component types by name, for content, and by class, for code. Registering one also gives
 * it the "enabled" field, which acts on the component's own switch instead of on a member of the
 * class.
 */
#include "scene/Registry.h"

namespace tessaroon {

namespace {

/// The field "enabled", which every component has.
class EnabledField final : public Field {
public:
    using Upcast = Component& (*)(void*);

    // Holders arrive as void*, so the concrete class's cast is needed to reach its Component base,
    // which may lie at another address.
    explicit EnabledField(Upcast toComponent) : component(toComponent) {}

    void read(void* holder, const Node& value, Object& /*owner*/) const override {
        component(holder).setEnabled(value.flag());
    }
    Node write(const void* holder) const override { return Node::ofFlag(enabled(holder)); }
    bool getNumbers(const void* holder, Vec4& numbers) const override {
        numbers.x = enabled(holder) ? 1 : 0;
        return true;
    }
    void setNumbers(void* holder, Vec4 numbers) const override {
        // Any number but 0 enables, while getNumbers reports exactly 1 or 0.
        component(holder).setEnabled(numbers.x != 0);
    }

private:
    bool enabled(const void* holder) const {
        return component(const_cast<void*>(holder)).enabled();
    }

    Upcast component;
};

}  // namespace

ComponentType& Registry::add(std::string name, const std::type_info& type,
                             ComponentType::Maker maker, Component& (*upcast)(void*)) {
    const auto [entry, added] = byName.try_emplace(name, name, maker);
    if (!added) throw std::logic_error("the component " + name + " is registered twice");
    // Elements of a std::map stay in place as it grows, so this pointer remains valid. A class
    // registered under two names keeps its first entry here.
    byClass.emplace(type, &entry->second);
    entry->second.add(std::make_unique<EnabledField>(upcast), "enabled", false);
    return entry->second;
}

const ComponentType* Registry::named(std::string_view name) const {
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : &found->second;
}

const ComponentType& Registry::of(const std::type_info& type) const {
    const auto found = byClass.find(type);
    if (found == byClass.end()) throw std::logic_error(std::string("unregistered ") + type.name());
    return *found->second;
}

std::vector<std::string> Registry::names() const {
    std::vector<std::string> all;
    for (const auto& entry : byName) all.push_back(entry.first);
    return all;
}

}  // namespace tessaroon
