#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "scene/Argument.h"
#include "scene/Transform.h"

namespace tessaroon {

/// What physics tells the components of an object about another object.
enum class Contact { TriggerEnter, TriggerStay, TriggerExit, Collision };

/// A named node of the scene's tree that carries components.
class Object : public Mortal {
public:
    Object(Context& context, std::string objectName);
    ~Object() override;

    std::string name;
    std::string tag;

    bool hasTag(std::string_view wanted) const { return tag == wanted; }
    Transform& transform() const { return static_cast<Transform&>(*parts.front()); }
    Context& context() const { return shared; }

    /// The names from the top down, joined by "/". The second of two namesakes ends in "[2]".
    std::string path() const;

    /// Switched on, and so are all its ancestors.
    bool active() const { return activeInTree; }
    bool activeSelf() const { return switchedOn; }
    void setActive(bool on);
    /// Changes each time the object stops being active.
    unsigned activation() const { return deactivations; }

    /// At the end of the frame, with all its descendants.
    void destroy();
    void destroyAfter(Seconds delay);
    /// Lets this object outlive scene loads. It moves to the top of the tree.
    void keepAcrossScenes();

    /// Null at the top of the scene.
    Object* parent() const { return above && above->above ? above : nullptr; }
    const std::vector<Object*>& children() const { return below; }
    /// Empty when there is no such child.
    Handle<Object> child(std::size_t index) const;
    Handle<Object> child(std::string_view childName) const;
    /// The nearest descendant of that name, active or not.
    Handle<Object> descendant(std::string_view descendantName) const;
    /// This object and all its descendants, parents first.
    std::vector<Object*> subtree();

    enum class Keep { WorldPose, LocalPose };
    /// Becomes the last child of `parent`; null stands for the top of the scene.
    void setParent(Object* parent, Keep keep = Keep::WorldPose);

    /// The object that a reference written on this one names (see docs/scenes.md), or null.
    Object* resolve(std::string_view reference);

    const std::vector<std::unique_ptr<Component>>& components() const { return parts; }
    /// The component of the type registered under that name, or null.
    Component* component(std::string_view typeName) const;

    template <class T>
    Handle<T> get() const {
        for (const auto& part : parts) {
            if (auto* match = dynamic_cast<T*>(part.get())) return match;
        }
        return {};
    }

    /// The first on this object or under it, active or not.
    template <class T>
    Handle<T> getBelow() const {
        Handle<T> found = get<T>();
        for (std::size_t i = 0; !found && i < below.size(); ++i) found = below[i]->getBelow<T>();
        return found;
    }

    /// The first on this object or, going up, on its ancestors.
    template <class T>
    Handle<T> getAbove() const {
        const Handle<T> own = get<T>();
        return own || !parent() ? own : parent()->getAbove<T>();
    }

    /// All on this object and under it, active or not, parents first.
    template <class T>
    std::vector<Handle<T>> allBelow() {
        std::vector<Handle<T>> found;
        for (const Object* object : subtree()) {
            if (auto match = object->get<T>()) found.push_back(match);
        }
        return found;
    }

    /// Adds a component of a registered type. On an active object it wakes at once.
    template <class T>
    T& add() {
        return static_cast<T&>(add(typeid(T)));
    }

    /// Calls the method of that name on every component that has one; logs an error if none has.
    void send(std::string_view method, const Argument& argument = {});
    /// The first component that has a method of that name, or null.
    Component* receiverOf(std::string_view method) const;

    /// Tells every running component of a contact.
    void report(Contact contact, Object& other);

private:
    friend class Scene;
    friend class SceneBuilder;

    Component& add(const std::type_info& type);
    /// Adds a component without waking it.
    Component& attach(const ComponentType& type);
    Object& attach(std::unique_ptr<Object> child);
    std::unique_ptr<Object> detach();
    /// Brings the subtree's activity up to date, then wakes, enables and disables its components.
    void refresh();
    Object* nearest(std::string_view wanted, const Object* except) const;

    Context& shared;
    Object* above = nullptr;     ///< For an object at the top, the scene's hidden root.
    std::vector<Object*> below;  ///< Owned.
    std::vector<std::unique_ptr<Component>> parts;
    unsigned deactivations = 0;
    bool switchedOn = true;
    bool activeInTree = false;
    bool kept = false;
};

}  // namespace tessaroon
