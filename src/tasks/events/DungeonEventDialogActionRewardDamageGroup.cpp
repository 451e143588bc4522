/*
 * Gathers the squad's living units whose health is above one shared damage amount and hands the
 * whole list to a single trigger. The amount comes from GetDamage, authored or drawn, and is
 * settled before any unit is looked at. Units are neither picked at random nor filtered by kind.
 */
#include "tasks/events/DungeonEventDialogActionRewardDamageGroup.h"

#include "entities/EntityLife.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodePlayable.h"
#include "helpers/SearchAllConstraints.h"
#include "saves/GameplayConfig.h"
#include "saves/SaveChecks.h"
#include "tasks/events/TaskEventActionRewardDamageGroup.h"
#include "tasks/exploration/DungeonManager.h"
#include <vector>

#include "framework/Libraries/UIDungeonLibrary.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Exploration {

std::string DungeonEventDialogActionRewardDamageGroup::GetEventActionRewardIcon() const
{
    return LibraryIcon(&Brasswick::Libraries::UIDungeonLibrary::iconEventActionRewardLifeForgewright);
}

void DungeonEventDialogActionRewardDamageGroup::Serialize(Brasswick::Engine::Archive& archive)
{
    DungeonEventDialogActionReward::Serialize(archive);
    archive.Field("overrideDamage", overrideDamage);
    Saves::SaveChecks::NotNegative(archive, "overridedDamage", overridedDamage);
}

int DungeonEventDialogActionRewardDamageGroup::GetDamage() const
{
    if (overrideDamage) return overridedDamage;
    const auto* config = Boot::GameplayConfig::Get();
    return config ? DrawAmount(config->rewardEventDamageGroupMin, config->rewardEventDamageGroupMax) : 0;
}

std::shared_ptr<Tasks::ITaskDialogActionTrigger> DungeonEventDialogActionRewardDamageGroup::GetTaskTrigger() const
{
    // One draw serves the whole group, so the units are tested against the same number that the
    // trigger is given.
    const int damage = GetDamage();
    std::vector<Entities::INodeDestroyable*> units;
    for (Entities::INodePlayable* unit : DungeonManager::GetAllCindralPlayable()) {
        auto* destroyable = dynamic_cast<Entities::INodeDestroyable*>(unit);
        if (!destroyable || Config::SearchAllConstraints::Dead(unit)) continue;
        // With 8 damage and units at 5, 8 and 20 health, only the last is listed; the other two
        // are spared.
        if (destroyable->GetLife()->Get(Entities::EntityLife::TYPE::HEALTH) <= damage) continue;
        units.push_back(destroyable);
    }
    if (units.empty()) return nullptr;
    // The list is handed over by move, so units must not be relied on after this line.
    return std::make_shared<Tasks::TaskEventActionRewardDamageGroup>(this, damage, Entities::EntityLife::TYPE::HEALTH, std::move(units));
}

} // namespace Cindral::Dungeon::Exploration
