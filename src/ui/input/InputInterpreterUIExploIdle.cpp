#include "ui/input/InputInterpreterUIExploIdle.h"

#include "framework/input/InputEnum.h"
#include "ui/input/InputEvents.h"

namespace Cindral::Dungeon::UI {

using Self = InputInterpreterUIExploIdle;

Self::~InputInterpreterUIExploIdle()
{
    DisableDependencies();
}

void Self::CleanEvents()
{
    OnRoomMove.Clear();
    OnNext.Clear();
    OnPrev.Clear();
    OnEventTriggered.Clear();
}

void Self::SetupBindings()
{
    using RAW = Brasswick::Input::InputEnum::RAW;
    AddActionCallback(RAW::ACTION_TOP_ROW_1, [this] { OnRoomMove.Invoke(); });
    AddActionCallback(RAW::RIGHT_SHOULDER_1, [this] { OnNext.Invoke(); });
    AddActionCallback(RAW::LEFT_SHOULDER_1, [this] { OnPrev.Invoke(); });
}

void Self::EnableDependencies()
{
    // Never twice, even when the context is enabled again without a disable between.
    DisableDependencies();
    InputEvents::OnEventTriggered.Listen({this, &Self::RelayEventTriggered});
}

void Self::DisableDependencies()
{
    InputEvents::OnEventTriggered.Unlisten({this, &Self::RelayEventTriggered});
}

void Self::RelayEventTriggered(Entities::INodeDungeonEvent* event)
{
    OnEventTriggered.Invoke(event);
}

} // namespace Cindral::Dungeon::UI
