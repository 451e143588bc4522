#pragma once

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

#include <string>
#include <string_view>

namespace Cindral::Dungeon::UI {

// The game's widgets name their parts by a path below their own object; a path that names
// nothing fails the load, naming the field. An empty path names no part.
class UIChildRefs {
public:
    static void CheckObject(const Brasswick::Engine::FieldReader& fields, const Brasswick::Engine::GameObject& owner,
                            std::string_view field, const std::string& path)
    {
        if (!path.empty() && !owner.FindChild(path)) {
            fields.Fail(field, "no object '" + path + "' below '" + owner.Name() + "'");
        }
    }
    template <class T>
    static void Check(const Brasswick::Engine::FieldReader& fields, const Brasswick::Engine::GameObject& owner,
                      std::string_view field, const std::string& path, std::string_view part)
    {
        CheckObject(fields, owner, field, path);
        if (!path.empty() && !owner.FindChild(path)->GetComponent<T>()) {
            fields.Fail(field, "object '" + path + "' below '" + owner.Name() + "' has no " + std::string(part));
        }
    }
    template <class T>
    static T* Find(const Brasswick::Engine::GameObject& owner, const std::string& path)
    {
        Brasswick::Engine::GameObject* found = path.empty() ? nullptr : owner.FindChild(path);
        return found ? found->GetComponent<T>() : nullptr;
    }
};

} // namespace Cindral::Dungeon::UI
