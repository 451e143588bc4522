/*
 * Subscribes three relays to the input bus on enable and takes them off on disable or destruction;
 * each passes its arguments on unchanged.
 */
#include "ui/input/InputInterpreterHUDTacticalPointCollectable.h"

#include "ui/input/InputEvents.h"

namespace Cindral::Dungeon::UI {

using Self = InputInterpreterHUDTacticalPointCollectable;

Self::~InputInterpreterHUDTacticalPointCollectable()
{
    DisableDependencies();
}

void Self::EnableDependencies()
{
    // Never twice, even when the context is enabled again without a disable between.
    DisableDependencies();
    InputEvents::OnTacticalPointCollectClick.Listen({this, &Self::RelayClick});
    InputEvents::OnTacticalPointCollectPointerEnter.Listen({this, &Self::RelayEnter});
    InputEvents::OnTacticalPointCollectPointerExit.Listen({this, &Self::RelayExit});
}

void Self::DisableDependencies()
{
    // The three lines must mirror EnableDependencies: a relay left listening would keep this
    // object's address on the bus after its destruction.
    InputEvents::OnTacticalPointCollectClick.Unlisten({this, &Self::RelayClick});
    InputEvents::OnTacticalPointCollectPointerEnter.Unlisten({this, &Self::RelayEnter});
    InputEvents::OnTacticalPointCollectPointerExit.Unlisten({this, &Self::RelayExit});
}

} // namespace Cindral::Dungeon::UI
