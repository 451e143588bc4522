/*
 * Undoes the player's selection of a unit in two parts: the game effect makes its cells block
 * paths again, and the steps then clear what the selection showed. A missing unit skips both
 * parts.
 */
#include "actions/ActionINodeControllableUnSelectMe.h"

#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "entities/NodeConfig.h"
#include "gameeffects/GameEffectINodeWalkable.h"
#include "timelines/StepHUDINodeDestroyableHealthHide.h"
#include "timelines/StepHUDINodeTextInfoForceHide.h"
#include "timelines/StepHUDINodeUnSelect.h"
#include "timelines/StepINodeAnimateStateFactory.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

void ActionINodeControllableUnSelectMe::ManageGameEffects()
{
    if (!item) return;
    // The false is what makes the cells block; the true asks for the rescan.
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeWalkable>(item, false, true));
}

void ActionINodeControllableUnSelectMe::ManageSteps()
{
    if (!item) return;
    using namespace Timelines;
    AppendStep(std::make_shared<StepINodeAnimateStateFactory>(item, Entities::NodeConfig::TRIGGER::Selection_End, true));
    AppendStep(std::make_shared<StepHUDINodeUnSelect>(item));
    // Life bar and name text are put away just for units that are also destroyable; others end
    // with the marker.
    if (auto* destroyable = dynamic_cast<Entities::INodeDestroyable*>(item)) {
        AppendStep(std::make_shared<StepHUDINodeDestroyableHealthHide>(destroyable));
        AppendStep(std::make_shared<StepHUDINodeTextInfoForceHide>(item));
    }
}

} // namespace Cindral::Dungeon::Actions
