#pragma once

#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace Brasswick::Input {

class InputInterpreter;

// The exact class of an input context or interpreter: its type, the class name shown in
// messages and in the console (worked out once per type), and for concrete interpreters the
// means to create one, so a dependency can be named by its class and made on demand.
// Two classes are equal when their types are exactly the same (a subclass is another class).
class InputClass {
public:
    using Factory = InputInterpreter* (*)();

    // The empty class (no type, no name, nothing to create).
    InputClass();

    template <class T>
    static InputClass Of()
    {
        static const std::string name = ShortName(typeid(T));
        Factory factory = nullptr;
        if constexpr (std::is_convertible_v<T*, InputInterpreter*> && std::is_default_constructible_v<T>) {
            factory = []() -> InputInterpreter* { return new T(); };
        }
        return InputClass(typeid(T), &name, factory);
    }

    std::type_index Type() const { return type; }
    const std::string& Name() const { return *name; }
    bool CanCreate() const { return factory != nullptr; }
    // A new interpreter of this class, owned by the caller; null when it cannot be created.
    InputInterpreter* Create() const { return factory ? factory() : nullptr; }

    friend bool operator==(const InputClass& a, const InputClass& b) { return a.type == b.type; }

    // The class name without namespaces ("InputContextNone"); template arguments are kept.
    static std::string ShortName(const std::type_info& type);

private:
    InputClass(const std::type_info& type, const std::string* name, Factory factory)
        : type(type), name(name), factory(factory)
    {
    }

    std::type_index type;
    const std::string* name;
    Factory factory;
};

} // namespace Brasswick::Input
