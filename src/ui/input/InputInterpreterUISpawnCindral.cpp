#include "ui/input/InputInterpreterUISpawnCindral.h"

#include "ui/input/InputEvents.h"

namespace Cindral::Dungeon::UI {

using Self = InputInterpreterUISpawnCindral;

Self::~InputInterpreterUISpawnCindral()
{
    DisableDependencies();
}

void Self::EnableDependencies()
{
    // Never twice, even when the context is enabled again without a disable between.
    DisableDependencies();
    InputEvents::OnBtnValidateSpawn.Listen({this, &Self::RelayValidate});
    InputEvents::OnBtnDeleteDeployTroop.Listen({this, &Self::RelayRemoveTroop});
}

void Self::DisableDependencies()
{
    InputEvents::OnBtnValidateSpawn.Unlisten({this, &Self::RelayValidate});
    InputEvents::OnBtnDeleteDeployTroop.Unlisten({this, &Self::RelayRemoveTroop});
}

} // namespace Cindral::Dungeon::UI
