#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Brasswick::Delegates {

// A callback that can be compared, so a subscriber can later name the exact subscription it
// wants removed (std::function cannot be compared). Three forms:
//  - a method bound to an object: equal when the object, the class and the method are equal;
//  - a free function: equal when the function is the same;
//  - any other callable: equal only to copies of the same delegate.
// The default delegate is absent; two absent delegates are equal.
template <class R, class... Args>
class BasicDelegate {
public:
    BasicDelegate() = default;

    BasicDelegate(R (*function)(Args...))
    {
        if (function) {
            kind = Kind::Function;
            std::memcpy(method.data(), &function, sizeof(function));
            invoke = [](const BasicDelegate& self, Args... args) -> R {
                R (*fn)(Args...);
                std::memcpy(&fn, self.method.data(), sizeof(fn));
                return fn(std::forward<Args>(args)...);
            };
        }
    }

    template <class C>
    BasicDelegate(C* object, R (C::*member)(Args...))
    {
        static_assert(sizeof(member) <= sizeof(MethodBytes), "method pointer too large");
        if (object && member) {
            kind = Kind::Method;
            target = object;
            type = &typeid(C);
            std::memcpy(method.data(), &member, sizeof(member));
            invoke = [](const BasicDelegate& self, Args... args) -> R {
                R (C::*m)(Args...);
                std::memcpy(&m, self.method.data(), sizeof(m));
                return (static_cast<C*>(self.target)->*m)(std::forward<Args>(args)...);
            };
        }
    }

    // Any other callable. A lambda without captures is kept as its function; any other
    // callable compares equal only to copies of this delegate.
    template <class F>
        requires(!std::is_pointer_v<std::remove_cvref_t<F>> && std::is_invocable_r_v<R, F&, Args...> &&
                 !std::is_same_v<std::remove_cvref_t<F>, BasicDelegate>)
    BasicDelegate(F callable)
    {
        if constexpr (std::is_convertible_v<F, R (*)(Args...)>) {
            *this = BasicDelegate(static_cast<R (*)(Args...)>(callable));
        } else {
            kind = Kind::Callable;
            held = std::make_shared<std::function<R(Args...)>>(std::move(callable));
            invoke = [](const BasicDelegate& self, Args... args) -> R {
                return (*self.held)(std::forward<Args>(args)...);
            };
        }
    }

    explicit operator bool() const { return kind != Kind::Absent; }

    R operator()(Args... args) const
    {
        if (!invoke) throw std::bad_function_call();
        return invoke(*this, std::forward<Args>(args)...);
    }

    friend bool operator==(const BasicDelegate& a, const BasicDelegate& b)
    {
        if (a.kind != b.kind) return false;
        switch (a.kind) {
        case Kind::Absent: return true;
        case Kind::Function: return a.method == b.method;
        case Kind::Method: return a.target == b.target && *a.type == *b.type && a.method == b.method;
        case Kind::Callable: return a.held == b.held;
        }
        return false;
    }

private:
    enum class Kind { Absent, Function, Method, Callable };
    // Member function pointers are two words on the Itanium ABI.
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;

    Kind kind = Kind::Absent;
    void* target = nullptr;
    const std::type_info* type = nullptr;
    MethodBytes method{};
    std::shared_ptr<std::function<R(Args...)>> held;
    R (*invoke)(const BasicDelegate&, Args...) = nullptr;
};

// The common case: a callback that returns nothing.
template <class... Args>
using Delegate = BasicDelegate<void, Args...>;

} // namespace Brasswick::Delegates
