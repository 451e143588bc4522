#pragma once

#include "platform/ui/CallArgument.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace Brasswick::Engine {

class GameObject;

// The closed set of methods authored callback lists may call, by component type name and
// method name ("GameObject" for the object itself). Each takes one kind of argument (the
// variant index of CallArgument: 0 none, 1 bool, 2 int, 3 float, 4 string). The toolkit
// registers its own at start-up; game code adds its classes the same way.
class CallableRegistry {
public:
    using Method = std::function<void(GameObject& target, const CallArgument& argument)>;

    // False (logged) when the pair is taken.
    static bool Register(std::string component, std::string method, int argumentKind, Method call);
    // Calls `call` on the target's first T; a target without one is logged.
    template <class T>
    static bool RegisterMethod(std::string component, std::string method, int argumentKind,
                               std::function<void(T&, const CallArgument&)> call);

    // Null when not registered.
    static const Method* Find(std::string_view component, std::string_view method, int* argumentKind = nullptr);
    static void RegisterBuiltIns();

private:
    struct Entry {
        int kind;
        Method call;
    };
    static void MissingComponent(const std::string& component, const GameObject& target);
    static inline std::map<std::pair<std::string, std::string>, Entry, std::less<>> methods;
};

} // namespace Brasswick::Engine

#include "platform/scene/GameObject.h"

namespace Brasswick::Engine {

template <class T>
bool CallableRegistry::RegisterMethod(std::string component, std::string method, int argumentKind,
                                      std::function<void(T&, const CallArgument&)> call)
{
    const std::string name = component;
    return Register(std::move(component), std::move(method), argumentKind,
                    [call = std::move(call), name](GameObject& target, const CallArgument& argument) {
                        if (T* typed = target.GetComponent<T>()) call(*typed, argument);
                        else MissingComponent(name, target);
                    });
}

} // namespace Brasswick::Engine
