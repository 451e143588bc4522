#pragma once

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

#include <string>
#include <string_view>

namespace Brasswick::Engine {

// How a widget's fields name its parts: a path of child names below the widget's own object
// ("Fill", "Track/Handle"). Check runs when the scene or template is built, so a path that
// names nothing, or an object without the part the widget needs, fails the load through the
// reader (file, object, component and field) instead of leaving the part silently out.
class UIChildPath {
public:
    template <class T>
    static void Check(const FieldReader& fields, const GameObject& owner, std::string_view field,
                      const std::string& path, std::string_view part)
    {
        if (path.empty()) return;
        const GameObject* found = owner.FindChild(path);
        if (!found) {
            fields.Fail(field, "no object '" + path + "' below '" + owner.Name()
                                   + "' (the path is relative to the widget's object)");
        }
        if (!found->GetComponent<T>()) {
            fields.Fail(field, "object '" + path + "' below '" + owner.Name() + "' has no " + std::string(part));
        }
    }
};

} // namespace Brasswick::Engine
