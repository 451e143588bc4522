#pragma once

#include <string_view>

namespace Brasswick::Engine {
class FieldReader;
class GameObject;
}

namespace Cindral::Dungeon::UI {

// A condition a keyboard shortcut needs to fire. Content names the kind by its type name
// (UIConstraintRegistry); the kind reads its own fields.
class UIConstraint {
public:
    virtual ~UIConstraint() = default;
    virtual bool IsValid() const = 0;
    virtual std::string_view TypeName() const = 0;
    virtual void LoadFields(const Brasswick::Engine::FieldReader& /*fields*/) {}
    // Finds what the fields name from `owner`'s scene. With a reader (once the scene is built)
    // something that is not there fails the load through it; without one it is left out.
    virtual void Resolve(const Brasswick::Engine::GameObject& /*owner*/, const Brasswick::Engine::FieldReader* /*fields*/) {}
};

} // namespace Cindral::Dungeon::UI
