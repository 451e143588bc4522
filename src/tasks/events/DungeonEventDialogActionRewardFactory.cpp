/*
 * Holds one reward of each of twelve kinds beside an on/off flag and expands into those switched
 * on. The constructor fills every pointer, Serialize passes every flag and reward through the
 * archive, and GetActions builds the list from the flags. Adding a kind therefore touches four
 * places that must match: the members, the constructor, GetActions and Serialize.
 */
#include "tasks/events/DungeonEventDialogActionRewardFactory.h"

#include "platform/serialization/Archive.h"
#include "tasks/events/DungeonEventDialogActionRewardBlueprint.h"
#include "tasks/events/DungeonEventDialogActionRewardCartography.h"
#include "tasks/events/DungeonEventDialogActionRewardCognitionPoint.h"
#include "tasks/events/DungeonEventDialogActionRewardDamage.h"
#include "tasks/events/DungeonEventDialogActionRewardDamageGroup.h"
#include "tasks/events/DungeonEventDialogActionRewardData.h"
#include "tasks/events/DungeonEventDialogActionRewardHeal.h"
#include "tasks/events/DungeonEventDialogActionRewardHealGroup.h"
#include "tasks/events/DungeonEventDialogActionRewardIncreaseAwakening.h"
#include "tasks/events/DungeonEventDialogActionRewardReduceAwakening.h"
#include "tasks/events/DungeonEventDialogActionRewardResetAwakening.h"
#include "tasks/events/DungeonEventDialogActionRewardVexilInitiative.h"

namespace Cindral::Dungeon::Exploration {

// make_shared needs the complete reward classes, which the header only forward-declares, so
// construction sits here with their includes. With every pointer filled, setting a flag in code is
// enough to get a default reward of that kind.
DungeonEventDialogActionRewardFactory::DungeonEventDialogActionRewardFactory()
    : blueprint(std::make_shared<DungeonEventDialogActionRewardBlueprint>()),
      cartography(std::make_shared<DungeonEventDialogActionRewardCartography>()),
      cognition(std::make_shared<DungeonEventDialogActionRewardCognitionPoint>()),
      damage(std::make_shared<DungeonEventDialogActionRewardDamage>()),
      damageGroup(std::make_shared<DungeonEventDialogActionRewardDamageGroup>()),
      data(std::make_shared<DungeonEventDialogActionRewardData>()),
      heal(std::make_shared<DungeonEventDialogActionRewardHeal>()),
      healGroup(std::make_shared<DungeonEventDialogActionRewardHealGroup>()),
      increaseAwakening(std::make_shared<DungeonEventDialogActionRewardIncreaseAwakening>()),
      reduiceAwakening(std::make_shared<DungeonEventDialogActionRewardReduceAwakening>()),
      resetAwakening(std::make_shared<DungeonEventDialogActionRewardResetAwakening>()),
      initiative(std::make_shared<DungeonEventDialogActionRewardVexilInitiative>())
{
}

DungeonEventDialogActionRewardFactory::~DungeonEventDialogActionRewardFactory() = default;

DungeonEventDialogAction::List DungeonEventDialogActionRewardFactory::GetActions() const
{
    List rewards;
    // The parameter is generic because each reward has its own pointer type, which push_back
    // converts to the list's common one. The null test matters because the pointers are public and
    // also pass through the archive: a flag set beside an empty pointer adds nothing.
    auto add = [&rewards](bool enabled, const auto& reward) {
        if (enabled && reward) rewards.push_back(reward);
    };
    // These calls fix the order of the list, whatever order the flags were set in: with data and
    // cartography on, cartography comes first. CanReward is not asked here, so a listed reward may
    // be one that cannot be given now.
    add(hasBlueprint, blueprint);
    add(hasCartography, cartography);
    add(hasCognition, cognition);
    add(hasDamage, damage);
    add(hasDamageGroup, damageGroup);
    add(hasData, data);
    add(hasHeal, heal);
    add(hasHealGroup, healGroup);
    add(hasIncreaseAwakening, increaseAwakening);
    add(hasReduiceAwakening, reduiceAwakening);
    add(hasResetAwakening, resetAwakening);
    add(hasInitiative, initiative);
    return rewards;
}

void DungeonEventDialogActionRewardFactory::Serialize(Brasswick::Engine::Archive& archive)
{
    // A clear flag does not hold its reward back from the archive, so the settings of a disabled
    // reward pass through as well.
    archive.Field("hasBlueprint", hasBlueprint);
    archive.Field("blueprint", blueprint);
    archive.Field("hasCartography", hasCartography);
    archive.Field("cartography", cartography);
    archive.Field("hasCognition", hasCognition);
    archive.Field("cognition", cognition);
    archive.Field("hasDamage", hasDamage);
    archive.Field("damage", damage);
    archive.Field("hasDamageGroup", hasDamageGroup);
    archive.Field("damageGroup", damageGroup);
    archive.Field("hasData", hasData);
    archive.Field("data", data);
    archive.Field("hasHeal", hasHeal);
    archive.Field("heal", heal);
    archive.Field("hasHealGroup", hasHealGroup);
    archive.Field("healGroup", healGroup);
    archive.Field("hasIncreaseAwakening", hasIncreaseAwakening);
    archive.Field("increaseAwakening", increaseAwakening);
    // The spelling is part of the key, so changing it would no longer match data that uses it.
    archive.Field("hasReduiceAwakening", hasReduiceAwakening);
    archive.Field("reduiceAwakening", reduiceAwakening);
    archive.Field("hasResetAwakening", hasResetAwakening);
    archive.Field("resetAwakening", resetAwakening);
    archive.Field("hasInitiative", hasInitiative);
    archive.Field("initiative", initiative);
}

} // namespace Cindral::Dungeon::Exploration
