/*
 * Undoes the marks and the life bar that ActionINodeDestroyableRevealLife sets, with no check for
 * a scan-blocking buff; a null unit is left alone.
 */
#include "actions/ActionINodeDestroyableUnrevealLife.h"

#include "entities/INodeDestroyable.h"
#include "gameeffects/GameEffectINodeLumivellableHasBeenInMainLumivellRange.h"
#include "gameeffects/GameEffectINodeLumivellableHasBeenInWeakLumivellRange.h"
#include "timelines/StepHUDINodeDestroyableHealthUnreveal.h"
#include "timelines/StepUITurnEntitiesRefresh.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

void ActionINodeDestroyableUnrevealLife::ManageGameEffects()
{
    if (!item) return;
    using namespace Blackbox::GameEffects;
    // The same two marks the reveal sets, now false; clearing just one would leave the unit half
    // revealed.
    Apply(std::make_shared<GameEffectINodeLumivellableHasBeenInWeakLumivellRange>(item, false));
    Apply(std::make_shared<GameEffectINodeLumivellableHasBeenInMainLumivellRange>(item, false));
}

void ActionINodeDestroyableUnrevealLife::ManageSteps()
{
    if (!item) return;
    AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthUnreveal>(item));
    AppendStep(std::make_shared<Timelines::StepUITurnEntitiesRefresh>());
}

} // namespace Cindral::Dungeon::Actions
