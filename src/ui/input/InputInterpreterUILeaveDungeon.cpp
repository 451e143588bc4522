#include "ui/input/InputInterpreterUILeaveDungeon.h"

#include "ui/input/InputEvents.h"

namespace Cindral::Dungeon::UI {

using Self = InputInterpreterUILeaveDungeon;

Self::~InputInterpreterUILeaveDungeon()
{
    DisableDependencies();
}

void Self::EnableDependencies()
{
    // Never twice, even when the context is enabled again without a disable between.
    DisableDependencies();
    InputEvents::OnBtnYesLeaveDungeonClicked.Listen({this, &Self::RelayYes});
    InputEvents::OnBtnNoLeaveDungeonClicked.Listen({this, &Self::RelayNo});
}

void Self::DisableDependencies()
{
    InputEvents::OnBtnYesLeaveDungeonClicked.Unlisten({this, &Self::RelayYes});
    InputEvents::OnBtnNoLeaveDungeonClicked.Unlisten({this, &Self::RelayNo});
}

} // namespace Cindral::Dungeon::UI
