#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "scene/Argument.h"

namespace tessaroon {

class Component;
class Object;

/// A scene-set field of a component or of a plain record. `holder` points to the whole of that.
class Field {
public:
    virtual ~Field() = default;

    std::string name;
    bool required = false;

    /// References are resolved from `owner`.
    virtual void read(void* holder, const Node& value, Object& owner) const = 0;
    virtual Node write(const void* holder) const = 0;

    /// The field as up to four numbers; false if it is not a flag, number, vector or colour.
    virtual bool getNumbers(const void* holder, Vec4& numbers) const = 0;
    virtual void setNumbers(void* holder, Vec4 numbers) const = 0;
};

/// A method that can be called by name.
struct Method {
    std::function<void(Component&, const Argument&)> call;
    /// Throws a ContentError if the method cannot take that argument.
    void (*checkArgument)(const Node&, Object&) = nullptr;
};

/// The fields and by-name methods of a class, as its `describe` declared them.
class Description {
public:
    const Field* field(std::string_view name) const;
    const Method* method(std::string_view name) const;

    /// Sets the fields that a map names. A key that is no field, or a required field that is
    /// missing, is a ContentError.
    void read(void* holder, const Node& values, Object& owner) const;
    Node write(const void* holder) const;

    void add(std::unique_ptr<Field> field, std::string_view name, bool required);
    void add(std::string name, Method method);

private:
    std::vector<std::unique_ptr<Field>> fields;
    std::map<std::string, Method, std::less<>> methods;
};

/// A registered class of components.
class ComponentType : public Description {
public:
    using Maker = std::unique_ptr<Component> (*)();

    ComponentType(std::string typeName, Maker maker) : label(std::move(typeName)), maker(maker) {}

    const std::string& name() const { return label; }
    std::unique_ptr<Component> make() const;

    /// What the fields of a component take as their `holder`.
    static void* holderOf(Component& component);

private:
    std::string label;
    Maker maker;
};

}  // namespace tessaroon
