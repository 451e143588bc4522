#pragma once

#include <concepts>
#include <exception>
#include <string>
#include <typeinfo>

namespace Cindral::Dungeon::Blackbox {

// The debug texts of tasks, actions and steps: bare class names and creator texts.
class BlackboxText {
public:
    // The class name without namespaces or template arguments ("TaskBattleLaunch").
    static std::string TypeName(const std::type_info& type);
    // The fully qualified, demangled name.
    static std::string QualifiedName(const std::type_info& type);

    // The object's own text when it has one and producing it works, else its class name.
    template <class T>
    static std::string Describe(const T& object)
    {
        if constexpr (requires { { object.ToString() } -> std::convertible_to<std::string>; }) {
            try {
                return object.ToString();
            } catch (const std::exception&) {
                return TypeName(typeid(object));
            }
        } else {
            return TypeName(typeid(object));
        }
    }
};

} // namespace Cindral::Dungeon::Blackbox
