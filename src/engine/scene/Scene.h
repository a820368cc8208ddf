#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "scene/Assets.h"
#include "scene/Object.h"

namespace tessaroon {

class SceneBuilder;
class Scheduler;

/// The objects that exist now: those of the loaded scene, and those kept across scenes.
/// Finding sees active objects only, woken or not.
class Scene {
public:
    explicit Scene(Context& shared);
    ~Scene();

    /// Empty until the first load.
    const std::string& name() const { return loaded; }
    /// How many scenes have been loaded.
    int loads() const { return loadCount; }
    bool exists(std::string_view sceneName) const;

    /// Replaces the scene at the end of the frame. An unknown name logs an error and does nothing.
    void load(std::string sceneName);
    /// Replaces the scene once it has been built, a part each frame; false for an unknown name.
    bool loadGradually(std::string sceneName);
    /// Of the gradual load under way, from 0 to 1.
    float loadProgress() const;

    /// A new, empty and active object.
    Object& create(std::string objectName, Object* parent = nullptr);

    /// Where a new instance goes, in its parent's space. What is not given stays as in the prefab.
    struct Placement {
        Object* parent = nullptr;
        std::optional<Vec3> position;
        std::optional<Quat> rotation;
    };
    /// An instance of a prefab. It wakes within this call.
    Object& spawn(const Prefab& prefab, const Placement& placement);
    Object& spawn(const Prefab& prefab) { return spawn(prefab, {}); }

    template <class T>
    Handle<T> find() const {
        return dynamic_cast<T*>(firstActive(isA<T>));
    }

    enum class Among { Active, All };
    template <class T>
    std::vector<Handle<T>> findAll(Among among = Among::Active) const {
        std::vector<Handle<T>> found;
        for (Component* each : every(isA<T>, among)) found.emplace_back(dynamic_cast<T*>(each));
        return found;
    }

    Handle<Object> findNamed(std::string_view objectName) const;
    Handle<Object> findTagged(std::string_view tag) const;
    /// The object, active or not, whose Object::path this is.
    Handle<Object> atPath(std::string_view path) const;
    /// Every object, active or not, parents first.
    std::vector<Object*> objects() const;

    // The phases of a frame, for the engine.
    void runStep();
    void runFrame();
    /// Carries out destructions and loads.
    void endFrame();
    /// Destroys everything at once, kept objects too.
    void clear();

    Scheduler& scheduler() { return *routines; }

private:
    friend class Component;
    friend class Object;

    using Test = bool (*)(Component*);
    template <class T>
    static bool isA(Component* component) {
        return dynamic_cast<T*>(component) != nullptr;
    }
    Component* firstActive(Test test) const;
    std::vector<Component*> every(Test test, Among among) const;
    Handle<Object> firstWhere(const std::function<bool(const Object&)>& test) const;

    Object& root() { return *top; }
    void enlist(Component& component);
    void enlist(Object& subtree);
    void awaitStart(Component& component) { unstarted.push_back(&component); }
    void doom(Object& object) { doomed.emplace_back(object); }

    void runStarts();
    void runHook(std::vector<Component*>& list, void (Component::*hook)(), bool Component::*wanted);
    void destroyDoomed();
    bool beginLoad(std::string sceneName, bool gradually);
    void finishLoad();

    Context& context;
    std::string loaded;
    int loadCount = 0;
    std::unique_ptr<Object> top;  ///< The hidden parent of the objects at the top.
    std::unique_ptr<Scheduler> routines;
    std::vector<std::vector<Component*>> byType;  ///< No list is empty.
    std::vector<Component*> unstarted;
    std::vector<Component*> framed;
    std::vector<Component*> stepped;
    std::vector<Handle<Object>> doomed;

    struct Load;
    std::unique_ptr<Load> pending;
};

}  // namespace tessaroon
