#pragma once

#include "platform/scene/Lifetime.h"

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace Brasswick::Engine {

// A non-owning handle to a game object, transform or component that reads as null once its
// target has been destroyed (at the frame's destroy point, or by DestroyImmediate). Keep one
// instead of a raw pointer whenever the target may die before you do.
template <class T>
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}
    ObjectRef(T* target)
        : target(target), lifetime(target ? target->LifetimeToken() : nullptr)
    {
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    ObjectRef(const ObjectRef<U>& other) : ObjectRef(static_cast<T*>(other.Get()))
    {
    }

    // The target, or nullptr once it is destroyed.
    T* Get() const { return lifetime && lifetime->IsAlive() ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    // Dereferencing a dead handle is a programming error; it throws rather than touch freed memory.
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }

    void Reset() { *this = ObjectRef(); }

    friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.Get() == b.Get(); }
    friend bool operator==(const ObjectRef& a, const T* b) { return a.Get() == b; }

private:
    T* Checked() const
    {
        T* live = Get();
        if (!live) {
            throw std::logic_error("use of a destroyed or null scene object");
        }
        return live;
    }

    T* target = nullptr;
    std::shared_ptr<const Lifetime> lifetime;
};

} // namespace Brasswick::Engine
