#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>

namespace tessaroon {

/// Something that a Handle can point to.
class Mortal {
public:
    Mortal() = default;
    Mortal(const Mortal&) = delete;
    Mortal& operator=(const Mortal&) = delete;
    virtual ~Mortal() = default;

private:
    template <class>
    friend class Handle;

    std::shared_ptr<void> life = std::make_shared<char>();
};

[[noreturn]] void throwEmptyHandle(const std::type_info& pointerType);

/// A reference to an object or component that reads as empty once that is destroyed. Going through
/// an empty one ends the running callback or routine with a logged error.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : Handle(&target) {}
    Handle(T* target) : pointer(target) {
        if (target) life = static_cast<const Mortal*>(target)->life;
    }
    template <class Derived>
    requires std::is_convertible_v<Derived*, T*> Handle(const Handle<Derived>& other)
        : Handle(other.get()) {}

    T* get() const { return life.expired() ? nullptr : pointer; }
    explicit operator bool() const { return !life.expired(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (life.expired()) throwEmptyHandle(typeid(T*));
        return *pointer;
    }
    bool operator==(const Handle& other) const { return get() == other.get(); }

private:
    T* pointer = nullptr;
    std::weak_ptr<void> life;
};

}  // namespace tessaroon
