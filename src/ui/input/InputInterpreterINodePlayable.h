#pragma once

#include "framework/Delegates/Event.h"
#include "framework/input/InputInterpreter.h"
#include "ui/input/InputInterpreterMouse.h"

#include <unordered_set>
#include <vector>

namespace Cindral::Dungeon::Entities {
class INodePlayable;
}

namespace Cindral::Dungeon::UI {

// The pick of a player unit under the pointer or the gamepad cursor, for the deployment: the
// unit hovered (null when the pointer leaves every unit), the unit picked, and the previous,
// next and undeploy controls. The pick can be kept to a set of units and to scene layers. Here
// the unit under the pointer is what the pointer handling last gave it (`pointerNode`), raised
// through Hover and Select.
class InputInterpreterINodePlayable : public Brasswick::Input::InputInterpreter {
public:
    using Units = std::unordered_set<Entities::INodePlayable*>;

    Brasswick::Delegates::Event<Entities::INodePlayable*> OnHovered;
    Brasswick::Delegates::Event<Entities::INodePlayable*> OnSelected;
    Brasswick::Delegates::Event<> OnPrev;
    Brasswick::Delegates::Event<> OnNext;
    Brasswick::Delegates::Event<> OnUndeploy;

    Entities::INodePlayable* pointerNode = nullptr;

    // Only these units can be hovered or picked; empty: any.
    void SetConstraints(Units units) { constraints = std::move(units); }
    void ClearConstraints() { constraints.clear(); }
    const Units& GetConstraints() const { return constraints; }
    // The scene layers the pick looks at; -1 for all.
    void SetLayerMask(int mask) { layerMask = mask; }
    int GetLayerMask() const { return layerMask; }

    void Hover(Entities::INodePlayable* node)
    {
        pointerNode = Allowed(node) ? node : nullptr;
        OnHovered.Invoke(pointerNode);
    }
    void Select(Entities::INodePlayable* node)
    {
        if (!Allowed(node)) return;
        pointerNode = node;
        OnSelected.Invoke(node);
    }

    void CleanEvents() override
    {
        OnHovered.Clear();
        OnSelected.Clear();
        OnPrev.Clear();
        OnNext.Clear();
        OnUndeploy.Clear();
    }
    void SetupBindings() override {}
    std::vector<Brasswick::Input::InputClass> GetDependencies() override
    {
        return {Brasswick::Input::InputClass::Of<InputInterpreterMouse>()};
    }
    void EnableDependencies() override {}
    void DisableDependencies() override {}

private:
    bool Allowed(Entities::INodePlayable* node) const { return !node || constraints.empty() || constraints.count(node) > 0; }

    Units constraints;
    int layerMask = -1;
};

} // namespace Cindral::Dungeon::UI
