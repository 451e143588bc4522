#pragma once

#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/UIObjectPath.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace Brasswick::UI {

// What a button's sibling component points at (the button beside it, an authored image or
// label, a scene object): resolved on first use, then kept as a handle that reads null once
// its target dies. The first time it comes up empty it warns once, naming the owner, so the
// owner can simply stay inert.
template <class T>
class UiButtonReference {
public:
    // Authored object path ("Root/Child", from a root of the owner's scene; "." the owner's own
    // object and "./Child" below it, for parts of a template that may stand anywhere); empty:
    // none.
    std::string path;

    // The T on the owner's own object.
    T* OnOwnObject(const Engine::Component& owner, std::string_view who, std::string_view what)
    {
        if (!looked) {
            looked = true;
            target = owner.GetGameObject()->GetComponent<T>();
        }
        return Checked(owner, who, what);
    }

    // The T at `path` (the object itself when T is a game object).
    T* AtPath(const Engine::Component& owner, std::string_view who, std::string_view what)
    {
        LookAtPath(owner);
        return Checked(owner, who, what);
    }
    // The same for an owner to which a missing target is an answer, not a fault: no warning.
    T* AtPathIfAny(const Engine::Component& owner)
    {
        LookAtPath(owner);
        return target.Get();
    }

    // Sets the target from code; null is a missing reference like any other.
    void Set(T* value)
    {
        looked = true;
        target = value;
    }

    // The target as it stands, without looking it up or warning.
    T* Peek() const { return target.Get(); }

private:
    void LookAtPath(const Engine::Component& owner)
    {
        if (looked) return;
        looked = true;
        Engine::GameObject* found = nullptr;
        if (path == ".") {
            found = owner.GetGameObject();
        } else if (path.starts_with("./")) {
            found = owner.GetGameObject()->FindChild(std::string_view(path).substr(2));
        } else if (!path.empty()) {
            found = Engine::UIObjectPath::Find(*owner.GetGameObject(), path);
        }
        if constexpr (std::is_same_v<T, Engine::GameObject>) {
            target = found;
        } else {
            target = found ? found->GetComponent<T>() : nullptr;
        }
    }
    T* Checked(const Engine::Component& owner, std::string_view who, std::string_view what)
    {
        T* live = target.Get();
        if (!live && !reported) {
            reported = true;
            std::string message = "[";
            message.append(who);
            message += "] '";
            message += owner.GetGameObject()->Name();
            message += "' has no ";
            message.append(what);
            if (!path.empty()) {
                message += " at '";
                message += path;
                message += "'";
            }
            message += "; it does nothing";
            Engine::Log::Warning(message);
        }
        return live;
    }

    Engine::ObjectRef<T> target;
    bool looked = false;
    bool reported = false;
};

} // namespace Brasswick::UI
