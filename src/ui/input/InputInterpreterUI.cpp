/*
 * Relays menu, portrait and pause choices to this interpreter's own events. The two raw menu codes
 * are bound in SetupBindings, while the bus subscriptions last from EnableDependencies until
 * DisableDependencies or destruction.
 */
#include "ui/input/InputInterpreterUI.h"

#include "ui/input/InputEvents.h"

namespace Cindral::Dungeon::UI {

using Self = InputInterpreterUI;
using RAW = Brasswick::Input::InputEnum::RAW;

Self::~InputInterpreterUI()
{
    DisableDependencies();
}

void Self::SetupBindings()
{
    // Both codes share the relay used by the bus's menu button, so listeners cannot tell the
    // sources apart.
    AddActionCallback(RAW::KEY_ESCAPE_DOWN, [this] { RelayBtnMenuClicked(); });
    // The pad's menu button.
    AddActionCallback(RAW::CENTER_2, [this] { RelayBtnMenuClicked(); });
}

void Self::EnableDependencies()
{
    // Never twice, even when the context is enabled again without a disable between.
    DisableDependencies();
    InputEvents::OnBtnNodePlayableClicked.Listen({this, &Self::RelayNodePlayableClicked});
    InputEvents::OnBtnMenuClicked.Listen({this, &Self::RelayBtnMenuClicked});
    InputEvents::OnBtnMissionCancel.Listen({this, &Self::RelayMissionCancel});
    InputEvents::OnBtnSkipTutorial.Listen({this, &Self::RelaySkipTutorial});
    InputEvents::OnBtnSkipBattle.Listen({this, &Self::RelaySkipBattle});
}

void Self::DisableDependencies()
{
    // Each Listen above needs its Unlisten here with the same object and method; one left out
    // would survive a disable and be added again by the next enable.
    InputEvents::OnBtnNodePlayableClicked.Unlisten({this, &Self::RelayNodePlayableClicked});
    InputEvents::OnBtnMenuClicked.Unlisten({this, &Self::RelayBtnMenuClicked});
    InputEvents::OnBtnMissionCancel.Unlisten({this, &Self::RelayMissionCancel});
    InputEvents::OnBtnSkipTutorial.Unlisten({this, &Self::RelaySkipTutorial});
    InputEvents::OnBtnSkipBattle.Unlisten({this, &Self::RelaySkipBattle});
}

} // namespace Cindral::Dungeon::UI
