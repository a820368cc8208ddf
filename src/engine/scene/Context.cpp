/*
 * Keeps the living contexts as a stack whose last entry is the current one, and ties each
 * context's services to its lifetime. A service's raw pointer goes into a slot for lookup and its
 * owner into a list that records the order of making.
 */
#include "scene/Context.h"

#include <algorithm>

#include "base/Content.h"
#include "base/Ranges.h"
#include "scene/Registry.h"
#include "scene/Scene.h"

namespace tessaroon {

namespace {

/// The living contexts; the last is the current one.
std::vector<Context*>& contexts() {
    static std::vector<Context*> all;
    return all;
}

}  // namespace

Context::Context(std::string contentFolder, std::uint64_t seed)
    : random(seed),
      files(std::make_unique<Content>(std::move(contentFolder))),
      types(std::make_unique<Registry>()) {
    types->add<Transform>("Transform");
    world = std::make_unique<Scene>(*this);
    makeCurrent();
}

Context::~Context() {
    // Code run during teardown may reach for the current context, and pop_back below must remove
    // this one.
    makeCurrent();
    world->clear();
    while (!services.empty()) {
        // The slot is emptied first, so a lookup during the service's destructor finds null.
        ranges::replace(slots, services.back().get(), nullptr);
        services.pop_back();
    }
    contexts().pop_back();
}

Context& Context::current() {
    if (contexts().empty()) throw std::logic_error("there is no context");
    return *contexts().back();
}

void Context::makeCurrent() {
    std::erase(contexts(), this);
    contexts().push_back(this);
}

std::size_t Context::newSlot() {
    static std::size_t count = 0;
    return count++;
}

void Context::keep(std::size_t slot, std::shared_ptr<void> made) {
    slots.resize(std::max(slots.size(), slot + 1));
    slots[slot] = made.get();
    services.push_back(std::move(made));
}

}  // namespace tessaroon
