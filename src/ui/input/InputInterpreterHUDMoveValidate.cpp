/*
 * Joins two sources into the same relays: pad codes through the bindings, and the input bus while
 * the dependencies are enabled, so subscribers cannot tell a pad press from a button press.
 */
#include "ui/input/InputInterpreterHUDMoveValidate.h"

#include "ui/input/InputEvents.h"

namespace Cindral::Dungeon::UI {

using Self = InputInterpreterHUDMoveValidate;
using RAW = Brasswick::Input::InputEnum::RAW;

Self::~InputInterpreterHUDMoveValidate()
{
    DisableDependencies();
}

void Self::SetupBindings()
{
    AddActionCallback(RAW::CANCEL, [this] { RelayMoveCancel(); });
    AddActionCallback(RAW::SUBMIT, [this] { RelayMoveValidate(); });
}

void Self::EnableDependencies()
{
    // Never twice, even when the context is enabled again without a disable between.
    DisableDependencies();
    InputEvents::OnBtnMoveCancel.Listen({this, &Self::RelayMoveCancel});
    InputEvents::OnBtnMoveValidate.Listen({this, &Self::RelayMoveValidate});
}

void Self::DisableDependencies()
{
    // Also runs when nothing is listening, from a first enable or the destructor.
    InputEvents::OnBtnMoveCancel.Unlisten({this, &Self::RelayMoveCancel});
    InputEvents::OnBtnMoveValidate.Unlisten({this, &Self::RelayMoveValidate});
}

} // namespace Cindral::Dungeon::UI
