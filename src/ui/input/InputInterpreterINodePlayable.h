#pragma once

#include "framework/Delegates/Event.h"
#include "ui/input/InputInterpreterComponent.h"
#include "ui/input/InputInterpreterMouse.h"

#include <unordered_set>

namespace Cindral::Dungeon::Entities {
class INodePlayable;
}

namespace Cindral::Dungeon::UI {

// The pick of a player unit under the pointer or the gamepad cursor, for the deployment: the
// unit hovered (null when the pointer leaves every unit), the unit picked, and the previous
// (left shoulder), next (right shoulder, Tab) and undeploy (the cancel button) controls. The
// pointer is read through the context's mouse interpreter, as for every world pick; the pick
// can be kept to a set of units and to scene layers.
class InputInterpreterINodePlayable : public InputInterpreterComponent<Entities::INodePlayable> {
public:
    using Units = std::unordered_set<Entities::INodePlayable*>;

    Brasswick::Delegates::Event<> OnPrev;
    Brasswick::Delegates::Event<> OnNext;
    Brasswick::Delegates::Event<> OnUndeploy;

    // The unit last given through Hover or Select (none for a unit the constraints refuse).
    Entities::INodePlayable* pointerNode = nullptr;

    // Only these units can be hovered or picked; empty: any.
    void SetConstraints(Units units);
    void ClearConstraints() { InputInterpreterComponent::SetConstraints(std::nullopt); }
    const Units& GetConstraints() const;
    int GetLayerMask() const { return layerMask; }

    // What the pointer handling reports, raised by hand: the hover of a unit (none for none) and
    // its pick; a unit outside the constraints hovers as none and is not picked.
    void Hover(Entities::INodePlayable* node);
    void Select(Entities::INodePlayable* node);

    void CleanEvents() override;
    void SetupBindings() override;

private:
    bool Allowed(Entities::INodePlayable* node) const { return !node || !constraints || constraints->contains(node); }
};

} // namespace Cindral::Dungeon::UI
