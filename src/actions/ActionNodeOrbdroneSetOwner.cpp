/*
 * Applies the new owner, then goes from the drone's record to its equipment and on to the orbdrone
 * behaviour to find the radius to add. A missing link ends the effects early with the owner
 * already applied, and the start of the following is queued all the same.
 */
#include "actions/ActionNodeOrbdroneSetOwner.h"

#include "data/AttributeLumivellRadius.h"
#include "data/EquipmentBehaviourOrbdrone.h"
#include "data/IEquipment.h"
#include "entities/NodeForgewright.h"
#include "entities/NodeOrbdrone.h"
#include "entities/NodeOrbdroneData.h"
#include "gameeffects/GameEffectIAttributableAddAttribute.h"
#include "gameeffects/GameEffectNodeOrbdroneSetOwner.h"
#include "timelines/StepNodeOrbdroneStartFollow.h"

namespace Cindral::Dungeon::Actions {

ActionNodeOrbdroneSetOwner::ActionNodeOrbdroneSetOwner(Entities::NodeOrbdrone* drone, Entities::NodeForgewright* commander)
    : ActionItem(drone), commander(commander)
{
}

void ActionNodeOrbdroneSetOwner::ManageGameEffects()
{
    if (!item) return;
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectNodeOrbdroneSetOwner>(item, commander));
    // Read after the owner effect, so the lookup sees the drone with its new owner.
    const auto record = item->GetNodeOrbdroneData();
    const auto launcher = record ? record->GetEquipment() : nullptr;
    const auto behaviour = launcher ? launcher->Get<Data::EquipmentBehaviourOrbdrone>() : nullptr;
    if (!behaviour) return;
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectIAttributableAddAttribute>(
        item, std::make_shared<Data::AttributeLumivellRadius>(behaviour->GetLumivellRadius())));
}

void ActionNodeOrbdroneSetOwner::ManageSteps()
{
    // Needs a drone only: neither the commander nor the radius is checked here.
    if (item) AppendStep(std::make_shared<Timelines::StepNodeOrbdroneStartFollow>(item));
}

} // namespace Cindral::Dungeon::Actions
