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

    // One field of a component that names a child part, and what that part must hold: a table
    // of them reads and checks all of a component's paths at once.
    struct Field {
        using CheckPart = void (*)(const FieldReader&, const GameObject&, std::string_view, const std::string&,
                                   std::string_view);
        const char* name;
        // Null: any object will do.
        CheckPart check = nullptr;
        std::string_view part = {};
    };
    // A table entry whose part must hold a T, named `part` in load errors.
    template <class T>
    static constexpr Field Holding(const char* name, std::string_view part)
    {
        return {name, &Check<T>, part};
    }
    // Reads every field's path into `paths` (one per field, in table order; unset keeps it).
    template <std::size_t N>
    static void Load(const FieldReader& fields, const Field (&table)[N], std::string* paths)
    {
        for (std::size_t i = 0; i < N; ++i) paths[i] = fields.GetString(table[i].name, paths[i]);
    }
    template <std::size_t N>
    static void CheckAll(const FieldReader& fields, const GameObject& owner, const Field (&table)[N],
                         const std::string* paths)
    {
        for (std::size_t i = 0; i < N; ++i) {
            if (table[i].check) {
                table[i].check(fields, owner, table[i].name, paths[i], table[i].part);
            } else {
                CheckObject(fields, owner, table[i].name, paths[i]);
            }
        }
    }
};

} // namespace Brasswick::Engine
