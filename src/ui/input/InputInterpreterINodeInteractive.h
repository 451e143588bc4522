#pragma once

#include "framework/Delegates/Event.h"
#include "ui/input/InputInterpreterComponent.h"

namespace Cindral::Dungeon::Entities {
class INodeInteractive;
}

namespace Cindral::Dungeon::UI {

// The pointing at and picking of interactive objects under the pointer or the gamepad cursor,
// with the keys of the unit control beside it: Tab for the next object and shift for the
// select mode (down, every frame held, up). Keys pressed over the UI do not reach it.
class InputInterpreterINodeInteractive : public InputInterpreterComponent<Entities::INodeInteractive> {
public:
    Brasswick::Delegates::Event<> OnNext;
    Brasswick::Delegates::Event<> OnStartSelectMode;
    Brasswick::Delegates::Event<> OnHoldSelectMode;
    Brasswick::Delegates::Event<> OnEndSelectMode;

    void CleanEvents() override;
    void SetupBindings() override;
};

} // namespace Cindral::Dungeon::UI
