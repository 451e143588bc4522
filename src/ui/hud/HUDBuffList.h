#pragma once

#include "platform/scene/ObjectRef.h"
#include "ui/hud/HUDElement.h"

#include <string>

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Dungeon::UI {

class HUDBuffIcon;

// The row of a unit's buff icons. Content field: "container" (child path of the icons' layout
// parent; unset: the list's own object, with a warning).
class HUDBuffList : public HUDElement {
public:
    void Show();
    void Hide() override;
    // The icon moved under the container, at its origin and scale 1.
    void Add(HUDBuffIcon* icon);

    Brasswick::Engine::GameObject* Container() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Awake() override;

private:
    std::string containerPath;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> container;
};

} // namespace Cindral::Dungeon::UI
