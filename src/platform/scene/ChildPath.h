#pragma once

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

#include <string>
#include <string_view>

namespace Brasswick::Engine {

// How a component's fields name other parts of its object: a path of child names below the
// component's own object ("Fill", "Track/Handle"); an empty path names no part. The checks run
// when the scene or template is built, so a path that names nothing, or an object without the
// part wanted, fails the load through the reader (file, object, component and field) instead of
// leaving the part silently out.
class ChildPath {
public:
    static void CheckObject(const FieldReader& fields, const GameObject& owner, std::string_view field,
                            const std::string& path)
    {
        if (!path.empty() && !owner.FindChild(path)) {
            fields.Fail(field, "no object '" + path + "' below '" + owner.Name() + "'");
        }
    }
    template <class T>
    static void Check(const FieldReader& fields, const GameObject& owner, std::string_view field,
                      const std::string& path, std::string_view part)
    {
        CheckObject(fields, owner, field, path);
        if (!path.empty() && !owner.FindChild(path)->GetComponent<T>()) {
            fields.Fail(field, "object '" + path + "' below '" + owner.Name() + "' has no " + std::string(part));
        }
    }
    // The object at the path, or null (for no path too).
    static GameObject* FindObject(const GameObject& owner, const std::string& path)
    {
        return path.empty() ? nullptr : owner.FindChild(path);
    }
    // The part on the object at the path, or null.
    template <class T>
    static T* Find(const GameObject& owner, const std::string& path)
    {
        GameObject* found = FindObject(owner, path);
        return found ? found->GetComponent<T>() : nullptr;
    }
};

} // namespace Brasswick::Engine
