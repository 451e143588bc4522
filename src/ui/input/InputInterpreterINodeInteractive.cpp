/*
 * Adds Tab and shift key events to those of the component interpreter, bound in SetupBindings and
 * cleared in CleanEvents.
 */
#include "ui/input/InputInterpreterINodeInteractive.h"

#include "framework/input/InputEnum.h"

namespace Cindral::Dungeon::UI {

using RAW = Brasswick::Input::InputEnum::RAW;

void InputInterpreterINodeInteractive::CleanEvents()
{
    InputInterpreterComponent::CleanEvents();
    OnNext.Clear();
    OnStartSelectMode.Clear();
    OnHoldSelectMode.Clear();
    OnEndSelectMode.Clear();
}

void InputInterpreterINodeInteractive::SetupBindings()
{
    // This override replaces the base version, so without this call the base class's own setup
    // would not run.
    InputInterpreterComponent::SetupBindings();
    AddActionCallback(RAW::KEY_TAB_DOWN, [this] { OnNext.Invoke(); });
    AddActionCallback(RAW::KEY_SHIFT_DOWN, [this] { OnStartSelectMode.Invoke(); });
    AddActionCallback(RAW::KEY_SHIFT, [this] { OnHoldSelectMode.Invoke(); });
    AddActionCallback(RAW::KEY_SHIFT_UP, [this] { OnEndSelectMode.Invoke(); });
}

} // namespace Cindral::Dungeon::UI
