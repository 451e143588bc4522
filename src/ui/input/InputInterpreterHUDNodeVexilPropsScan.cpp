#include "ui/input/InputInterpreterHUDNodeVexilPropsScan.h"

#include "ui/input/InputEvents.h"

namespace Cindral::Dungeon::UI {

using Self = InputInterpreterHUDNodeVexilPropsScan;

Self::~InputInterpreterHUDNodeVexilPropsScan()
{
    DisableDependencies();
}

void Self::EnableDependencies()
{
    // Never twice, even when the context is enabled again without a disable between.
    DisableDependencies();
    InputEvents::OnScan.Listen({this, &Self::PressScan});
}

void Self::DisableDependencies()
{
    InputEvents::OnScan.Unlisten({this, &Self::PressScan});
}

} // namespace Cindral::Dungeon::UI
