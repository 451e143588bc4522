/*
 * Decides a recall in stages: the common check, then the path from the skill's equipment to a
 * drone, then a comparison of the followed node with the owner. The first stage that fails gives
 * the error.
 */
#include "data/SkillOrbdroneRecallInfo.h"

#include "data/EquipmentBehaviourOrbdrone.h"
#include "data/EquipmentBehaviourOrbdroneData.h"
#include "data/IEquipment.h"
#include "data/ISkill.h"
#include "entities/INodeOrbdroneFollowable.h"
#include "entities/INodeSkillable.h"
#include "entities/NodeOrbdrone.h"
#include "entities/NodeOrbdroneData.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Data {

ActionErrorConfig::ERROR SkillOrbdroneRecallInfo::CanExecute(bool ignoreAggroMelee) const
{
    if (const auto error = SkillInfoDefault::CanExecute(ignoreAggroMelee); error != ActionErrorConfig::ERROR::NONE) {
        return error;
    }
    IEquipment* item = skill ? skill->GetEquipment() : nullptr;
    // The data record is fetched only for an item with the drone behaviour; a missing item,
    // behaviour or record ends as a null drone below.
    const auto record = item && item->Get<EquipmentBehaviourOrbdrone>() ? item->GetData<EquipmentBehaviourOrbdroneData>()
                                                                       : nullptr;
    Entities::NodeOrbdrone* drone = record ? record->Orbdrone() : nullptr;
    if (!drone) return ActionErrorConfig::ERROR::NOT_A_ORBDRONE;
    // The drone keeps the followable component of the node it follows: the owner is followed
    // when that component sits on the owner's own scene object.
    const auto data = drone->GetNodeOrbdroneData();
    const auto* followed = data ? dynamic_cast<const Brasswick::Engine::Component*>(data->GetFollowable()) : nullptr;
    const auto* owner = dynamic_cast<const Brasswick::Engine::Component*>(GetOwner());
    // Scene objects are compared because the two components may differ on one node. If either side
    // is null, nothing counts as followed and the recall is allowed.
    if (followed && owner && followed->GetGameObject() == owner->GetGameObject()) {
        return ActionErrorConfig::ERROR::ORBDRONE_ALREADY_RECALL;
    }
    return ActionErrorConfig::ERROR::NONE;
}

} // namespace Cindral::Dungeon::Data
