/*
 * Turns members, accessors and functions of a class into named entries of a Description. The
 * class's describe() makes one Schema call per entry, and the templates capture the concrete types
 * in a TypedField or a callable, which later works through a void pointer or a Component
 * reference. Codec converts values from and to nodes. A record with its own describe() gets a
 * Codec built from these same parts, so records can nest.
 */
#pragma once

#include <functional>
#include <stdexcept>
#include <type_traits>

#include "scene/Codec.h"

namespace tessaroon {

enum class Presence { Optional, Required };
inline constexpr Presence required = Presence::Required;

namespace detail {

template <class Value>
inline constexpr bool isVector =
    std::is_same_v<Value, Vec2> || std::is_same_v<Value, Vec3> || std::is_same_v<Value, Vec4>;

// Holder is what the void pointers must really point to. The casts check nothing, so a field may
// be used only with the type it was described for.
template <class Holder, class Value, class Get, class Set>
class TypedField final : public Field {
public:
    TypedField(Get getter, Set setter) : get(getter), set(setter) {}

    void read(void* holder, const Node& value, Object& owner) const override {
        assign(holder, Codec<Value>::read(value, owner));
    }

    Node write(const void* holder) const override { return Codec<Value>::write(valueIn(holder)); }

    // A scalar goes into x, and a Vec2 sets x and y only, so the caller's other components stay as
    // they were. For a type without numbers it returns false and leaves `numbers` untouched.
    bool getNumbers(const void* holder, Vec4& numbers) const override {
        if constexpr (std::is_arithmetic_v<Value>) {
            numbers.x = static_cast<float>(valueIn(holder));
        } else if constexpr (std::is_same_v<Value, Color>) {
            numbers = valueIn(holder).channels();
        } else if constexpr (isVector<Value>) {
            for (int i = 0; i < Value::length(); ++i) numbers[i] = valueIn(holder)[i];
        } else {
            return false;
        }
        return true;
    }

    void setNumbers(void* holder, Vec4 numbers) const override {
        if constexpr (std::is_arithmetic_v<Value>) {
            // An integer loses the fraction, so 2.9 becomes 2; for a bool, anything but 0 is true.
            assign(holder, static_cast<Value>(numbers.x));
        } else if constexpr (std::is_same_v<Value, Color>) {
            assign(holder, Color::from(numbers));
        } else if constexpr (isVector<Value>) {
            assign(holder, Value(numbers));
        }
    }

private:
    // std::invoke takes a member pointer, a getter method or a lambda alike. With decltype(auto) a
    // plain member comes back by reference, without a copy.
    decltype(auto) valueIn(const void* holder) const {
        return std::invoke(get, *static_cast<const Holder*>(holder));
    }
    void assign(void* holder, Value value) const {
        std::invoke(set, *static_cast<Holder*>(holder), std::move(value));
    }

    Get get;
    Set set;
};

/// A call's argument as the type that the method takes.
template <class Parameter>
decltype(auto) convert(const Argument& argument, Object& owner) {
    using Value = std::remove_cvref_t<Parameter>;
    if constexpr (std::is_base_of_v<Component, Value>) {
        // dynamic_cast yields null for a null pointer too, so a missing component is refused like
        // one of the wrong type.
        auto* component = dynamic_cast<Value*>(argument.component);
        if (!component) throw std::invalid_argument("wrong argument: expected a component");
        return *component;
    } else {
        // Translated so that both kinds of bad argument reach the caller as std::invalid_argument.
        try {
            return Codec<Value>::read(argument.value, owner);
        } catch (const ContentError& error) {
            throw std::invalid_argument(std::string("wrong argument: ") + error.what());
        }
    }
}

template <class... Parameter>
void checkArgument([[maybe_unused]] const Node& argument, [[maybe_unused]] Object& owner) {
    // An empty pack makes this fold true, so a method without a parameter refuses a written
    // argument just as one that takes a component does. Otherwise the value is read and thrown
    // away, only for the error that reading may raise.
    if constexpr ((std::is_base_of_v<Component, std::remove_cvref_t<Parameter>> && ...)) {
        argument.fail("the method takes no such argument");
    } else {
        (Codec<std::remove_cvref_t<Parameter>>::read(argument, owner), ...);
    }
}

}  // namespace detail

/// Takes the declarations in a class's `static void describe(Schema<T>&)`.
template <class T>
class Schema {
public:
    explicit Schema(Description& target) : description(target) {}

    /// A member that content sets. Its default is its initialiser.
    template <class Value, class Base>
    void field(std::string_view name, Value Base::*member, Presence presence = Presence::Optional) {
        // Base may be a base class of T, so inherited members can be described as well. The member
        // pointer itself serves as the getter.
        const auto set = [member](T& self, Value value) { self.*member = std::move(value); };
        property<Value>(name, member, set, presence);
    }

    /// A field behind a getter and a setter. The setter also runs before the component wakes.
    template <class Value, class Get, class Set>
    void property(std::string_view name, Get get, Set set, Presence presence = Presence::Optional) {
        description.add(std::make_unique<detail::TypedField<T, Value, Get, Set>>(get, set), name,
                        presence == Presence::Required);
    }

    /// A member function, with at most one parameter, that can be called by name. A routine is
    /// started on the component.
    template <class Result, class Base, class... Parameter>
    void method(std::string name, Result (Base::*function)(Parameter...)) {
        static_assert(!std::is_same_v<Result, Routine> || !(std::is_reference_v<Parameter> || ...),
                      "a routine outlives its argument: take it by value");
        answer<Parameter...>(std::move(name), function);
    }

    template <class Result, class Base, class... Parameter>
    void method(std::string name, Result (Base::*function)(Parameter...) const) {
        answer<Parameter...>(std::move(name), function);
    }

    /// Answers a name with any function of the component and, if one is named, a parameter:
    /// `schema.answer<int>("Grow", [](Plant& self, int level) {...})`.
    template <class... Parameter, class Function>
    void answer(std::string name, Function function) {
        static_assert(sizeof...(Parameter) <= 1, "a call by name carries one argument at most");
        const auto call = [function](Component& self, [[maybe_unused]] const Argument& argument) {
            const auto invoke = [&] {
                // The cast is unchecked: `self` must be a T. The pack expands to one converted
                // argument or to none.
                return std::invoke(function, static_cast<T&>(self),
                                   detail::convert<Parameter>(argument, self.object())...);
            };
            // decltype does not run the call, it only picks the branch. A result other than a
            // Routine is discarded.
            if constexpr (std::is_same_v<decltype(invoke()), Routine>) {
                self.start(invoke());
            } else {
                invoke();
            }
        };
        description.add(std::move(name), {call, detail::checkArgument<Parameter...>});
    }

private:
    Description& description;
};

/// A plain record within a component, written as a map of its fields.
template <class Record>
requires requires(Schema<Record>& schema) {
    Record::describe(schema);
}
struct Codec<Record> {
    static Record read(const Node& node, Object& owner) {
        // Needs a default constructor; the member initialisers are in place before the fields are
        // read over them.
        Record record;
        description().read(&record, node, owner);
        return record;
    }
    static Node write(const Record& record) { return description().write(&record); }

private:
    static const Description& description() {
        // Built on first use and then shared by reads and writes. The language runs this
        // initialisation once, even with several threads.
        static const Description described = [] {
            Description fresh;
            Schema<Record> schema(fresh);
            Record::describe(schema);
            return fresh;
        }();
        return described;
    }
};

}  // namespace tessaroon
