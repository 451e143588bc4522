#include "ui/input/InputInterpreterUIVexilAwakening.h"

#include "ui/input/InputEvents.h"

namespace Cindral::Dungeon::UI {

using Self = InputInterpreterUIVexilAwakening;

Self::~InputInterpreterUIVexilAwakening()
{
    DisableDependencies();
}

void Self::EnableDependencies()
{
    // Never twice, even when the context is enabled again without a disable between.
    DisableDependencies();
    InputEvents::OnBtnContinueVexilAwakeningClicked.Listen({this, &Self::RelayContinue});
}

void Self::DisableDependencies()
{
    InputEvents::OnBtnContinueVexilAwakeningClicked.Unlisten({this, &Self::RelayContinue});
}

} // namespace Cindral::Dungeon::UI
