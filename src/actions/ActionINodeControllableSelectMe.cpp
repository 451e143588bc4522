/*
 * Readies a unit for the player's control: one effect is applied to it as a walkable node, then
 * steps play its selection animation and bring the HUD and skill display up to date. Both phases
 * do nothing for a null unit. The selection marker and the two skill refreshes are queued last,
 * for every unit, while the health and name steps depend on its type.
 */
#include "actions/ActionINodeControllableSelectMe.h"

#include "entities/ColorConstant.h"
#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "entities/NodeConfig.h"
#include "gameeffects/GameEffectINodeWalkable.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "timelines/StepHUDINodeDestroyableHealthRefresh.h"
#include "timelines/StepHUDINodeDestroyableHealthShow.h"
#include "timelines/StepHUDINodeSelect.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepINodeAnimateStateFactory.h"
#include "timelines/StepUISkillsAggroMeleeDisableShow.h"
#include "timelines/StepUISkillsAggroMeleeHide.h"
#include "timelines/StepUISkillsBuffRefresh.h"
#include "timelines/StepUISkillsRefresh.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

void ActionINodeControllableSelectMe::ManageGameEffects()
{
    if (!item) return;
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeWalkable>(item, true, true));
}

void ActionINodeControllableSelectMe::ManageSteps()
{
    if (!item) return;
    using namespace Timelines;
    AppendStep(std::make_shared<StepINodeAnimateStateFactory>(item, Entities::NodeConfig::TRIGGER::Selection, true));
    // Looked up from the unit's cell while the steps are queued. One of the two steps is queued in
    // either case, so the melee aggro display is set anew on each selection.
    if (Config::SearchINodeControllableFactory::GetMeleeAggro(item, item->GetGridNode()).empty()) {
        AppendStep(std::make_shared<StepUISkillsAggroMeleeHide>());
    } else {
        AppendStep(std::make_shared<StepUISkillsAggroMeleeDisableShow>());
    }
    // A unit that is not destroyable has no health or name to read through this type, so these
    // steps are left out for it.
    if (auto* destroyable = dynamic_cast<Entities::INodeDestroyable*>(item)) {
        AppendStep(std::make_shared<StepHUDINodeDestroyableHealthShow>(destroyable, -1.0f));
        AppendStep(std::make_shared<StepHUDINodeDestroyableHealthRefresh>(destroyable));
        auto name = std::make_shared<StepHUDINodeTextInfoShow>(item, -1.0f);
        // The line is set before the step is queued, which is why this step is held in a variable
        // first.
        name->SetLine1(destroyable->GetName(), Entities::ColorConstant::msgActionStandard);
        AppendStep(name);
    }
    AppendStep(std::make_shared<StepHUDINodeSelect>(item));
    AppendStep(std::make_shared<StepUISkillsBuffRefresh>(item));
    AppendStep(std::make_shared<StepUISkillsRefresh>(item));
}

} // namespace Cindral::Dungeon::Actions
