#pragma once

#include "platform/scene/ObjectRef.h"
#include "ui/UIConstraint.h"

#include <string>
#include <vector>

namespace Cindral::Dungeon::UI {

// The objects a constraint watches, named in content by their paths from a scene root
// ("gameObjects"); every path must name an object.
class UIConstraintGameObjects : public UIConstraint {
public:
    std::vector<Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>> gameObjects;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void Resolve(const Brasswick::Engine::GameObject& owner, const Brasswick::Engine::FieldReader* fields) override;

protected:
    // True when the list is empty or every listed object that is still alive is `active` in
    // the hierarchy.
    bool AllActive(bool active) const;

private:
    std::vector<std::string> paths;
};

} // namespace Cindral::Dungeon::UI
