#pragma once

#include "framework/Delegates/Event.h"
#include "ui/input/InputInterpreterComponent.h"

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::UI {

// The pointing at and picking of units of any side (the aims of the abilities that act on
// units, the enemy's intentions on hover), with the keys of the unit control: Tab for the
// next unit and shift for the select mode (down, every tick held, up). ResetFocus is raised
// by code only.
class InputInterpreterINodeControllable : public InputInterpreterComponent<Entities::INodeControllable> {
public:
    Brasswick::Delegates::Event<> OnNext;
    Brasswick::Delegates::Event<> OnStartSelectMode;
    Brasswick::Delegates::Event<> OnHoldSelectMode;
    Brasswick::Delegates::Event<> OnEndSelectMode;
    Brasswick::Delegates::Event<> OnResetFocus;

    void ResetFocus() { OnResetFocus.Invoke(); }

    void CleanEvents() override;
    void SetupBindings() override;
};

} // namespace Cindral::Dungeon::UI
