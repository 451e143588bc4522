#pragma once

#include "platform/scene/GameObject.h"

#include <string>

namespace Cindral::Scene {

// How the cutscene components name their parts: a path below the component's object, else a
// path from a root of its scene ("Root/Child"). A path that names nothing is logged once per
// component and field, naming the scene, the object and the field.
class ScenePath {
public:
    static Brasswick::Engine::GameObject* Find(const Brasswick::Engine::GameObject& owner, const std::string& path);
    template <class T>
    static T* FindPart(const Brasswick::Engine::GameObject& owner, const std::string& path)
    {
        Brasswick::Engine::GameObject* object = Find(owner, path);
        return object ? object->template GetComponent<T>() : nullptr;
    }
    // The error for a part that is missing (unset, or naming nothing).
    static void ReportMissing(const Brasswick::Engine::GameObject& owner, const std::string& field,
                              const std::string& path);
};

} // namespace Cindral::Scene
