#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Random.h"

namespace tessaroon {

class Content;
class Registry;
class Scene;

/// Everything that one run of the game shares. Whatever is reached statically hangs off the
/// current context, so a test starts afresh by making a new one.
class Context {
public:
    Context(std::string contentFolder, std::uint64_t seed);
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    ~Context();

    /// The context made last, or the one that was since made current.
    static Context& current();
    void makeCurrent();

    Log log;
    Clock clock;
    Random random;
    bool quitRequested = false;

    Content& content() const { return *files; }
    Registry& registry() const { return *types; }
    Scene& scene() const { return *world; }

    /// The one instance of a class, made on first use from this context or from nothing. Services
    /// outlive every component and end in the reverse order of their making.
    template <class Service>
    Service& service() {
        if (Service* made = existing<Service>()) return *made;
        if constexpr (std::is_constructible_v<Service, Context&>) {
            return provide(std::make_shared<Service>(*this));
        } else {
            return provide(std::make_shared<Service>());
        }
    }

    /// The service if it has been made or provided, else null.
    template <class Service>
    Service* existing() const {
        const std::size_t slot = slotOf<Service>();
        return slot < slots.size() ? static_cast<Service*>(slots[slot]) : nullptr;
    }

    /// Hands in a service that needs more than the context to be made.
    template <class Service>
    Service& provide(std::shared_ptr<Service> made) {
        Service& provided = *made;
        keep(slotOf<Service>(), std::move(made));
        return provided;
    }

private:
    template <class Service>
    static std::size_t slotOf() {
        static const std::size_t slot = newSlot();
        return slot;
    }
    static std::size_t newSlot();
    void keep(std::size_t slot, std::shared_ptr<void> made);

    std::unique_ptr<Content> files;
    std::unique_ptr<Registry> types;
    std::unique_ptr<Scene> world;
    std::vector<void*> slots;
    std::vector<std::shared_ptr<void>> services;
};

}  // namespace tessaroon
