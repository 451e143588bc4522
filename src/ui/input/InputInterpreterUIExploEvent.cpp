/*
 * Passes an event dialog's input on to its listeners along two paths. Bus events are relayed
 * unchanged while the dependencies are enabled, and three raw codes raise an index instead,
 * because a key press carries no choice object. CleanEvents drops only the listeners of this
 * object's own events; leaving the bus is the work of DisableDependencies, which the destructor
 * also calls.
 */
#include "ui/input/InputInterpreterUIExploEvent.h"

#include "framework/input/InputEnum.h"
#include "ui/input/InputEvents.h"

namespace Cindral::Dungeon::UI {

using Self = InputInterpreterUIExploEvent;

Self::~InputInterpreterUIExploEvent()
{
    // Without this the static bus events would keep pointers to a destroyed object.
    DisableDependencies();
}

void Self::CleanEvents()
{
    OnDialogEventActionTriggered.Clear();
    OnDialogEventActionIndexTriggered.Clear();
    OnEventCloseTriggered.Clear();
    OnDialogEventEndActionTriggered.Clear();
}

void Self::SetupBindings()
{
    using RAW = Brasswick::Input::InputEnum::RAW;
    // Indices count from 0, so ACTION_EVENT_3 gives 2. The index is sent without regard to how
    // many choices the page holds, so a listener must check its range.
    AddActionCallback(RAW::ACTION_EVENT_1, [this] { OnDialogEventActionIndexTriggered.Invoke(0); });
    AddActionCallback(RAW::ACTION_EVENT_2, [this] { OnDialogEventActionIndexTriggered.Invoke(1); });
    AddActionCallback(RAW::ACTION_EVENT_3, [this] { OnDialogEventActionIndexTriggered.Invoke(2); });
}

void Self::EnableDependencies()
{
    // Never twice, even when the context is enabled again without a disable between.
    DisableDependencies();
    InputEvents::OnDialogEventActionTriggered.Listen({this, &Self::RelayDialogEventActionTriggered});
    InputEvents::OnEventCloseTriggered.Listen({this, &Self::RelayEventCloseTriggered});
    InputEvents::OnDialogEventEndActionTriggered.Listen({this, &Self::RelayDialogEventEndActionTriggered});
}

void Self::DisableDependencies()
{
    // Removes the same three subscriptions that EnableDependencies makes; running it with none in
    // place is normal, as the first enable does so.
    InputEvents::OnDialogEventActionTriggered.Unlisten({this, &Self::RelayDialogEventActionTriggered});
    InputEvents::OnEventCloseTriggered.Unlisten({this, &Self::RelayEventCloseTriggered});
    InputEvents::OnDialogEventEndActionTriggered.Unlisten({this, &Self::RelayDialogEventEndActionTriggered});
}

void Self::RelayDialogEventActionTriggered(Exploration::DungeonEventDialogActionInfo* info)
{
    OnDialogEventActionTriggered.Invoke(info);
}

void Self::RelayEventCloseTriggered(Entities::INodeDungeonEvent* node) { OnEventCloseTriggered.Invoke(node); }

} // namespace Cindral::Dungeon::UI

namespace Cindral::Dungeon::UI {

void InputInterpreterUIExploEvent::RelayDialogEventEndActionTriggered() { OnDialogEventEndActionTriggered.Invoke(); }

} // namespace Cindral::Dungeon::UI
