/*
 * Picks one random unit of the squad whose health exceeds the damage. GetTaskTrigger settles the
 * amount first, authored or drawn, then collects the living units that have more health than that
 * and, when constrained, are of the wanted kind. One of them is drawn and passed to the trigger
 * with the amount. CanReward is constantly true for this class, so a caller learns only from the
 * null trigger that nobody qualified.
 */
#include "tasks/events/DungeonEventDialogActionRewardDamage.h"

#include "entities/EntityLife.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodePlayable.h"
#include "entities/NodeUtils.h"
#include "helpers/SearchAllConstraints.h"
#include "helpers/SearchINodeDestroyableConstraints.h"
#include "platform/core/Random.h"
#include "saves/GameplayConfig.h"
#include "tasks/events/TaskEventActionRewardDamageUnit.h"
#include "tasks/exploration/DungeonManager.h"
#include <vector>

#include "framework/Libraries/UIDungeonLibrary.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

namespace Cindral::Dungeon::Exploration {

std::string DungeonEventDialogActionRewardDamage::GetEventActionRewardIcon() const
{
    // constrainEntityType counts only while constrainType is set; left at TROOPS without it, the
    // forgewright icon is still used.
    return LibraryIcon(constrainType && constrainEntityType == UNIT_TYPE::TROOPS
                           ? &Brasswick::Libraries::UIDungeonLibrary::iconEventActionRewardLifeUnit
                           : &Brasswick::Libraries::UIDungeonLibrary::iconEventActionRewardLifeForgewright);
}

void DungeonEventDialogActionRewardDamage::Serialize(Brasswick::Engine::Archive& archive)
{
    DungeonEventDialogActionReward::Serialize(archive);
    archive.Field("constrainType", constrainType);
    Saves::SaveChecks::Enum(archive, "constrainEntityType", constrainEntityType, &DungeonEventDialogActionRewardDamage::IsValid);
    archive.Field("overrideDamage", overrideDamage);
    Saves::SaveChecks::NotNegative(archive, "overridedDamage", overridedDamage);
}

int DungeonEventDialogActionRewardDamage::GetDamage() const
{
    if (overrideDamage) return overridedDamage;
    const auto* config = Boot::GameplayConfig::Get();
    return config ? DrawAmount(config->rewardEventDamageMin, config->rewardEventDamageMax) : 0;
}

std::shared_ptr<Tasks::ITaskDialogActionTrigger> DungeonEventDialogActionRewardDamage::GetTaskTrigger() const
{
    // Taken once, before the loop, because the filter and the trigger must agree on the number; a
    // second GetDamage call could draw another.
    const int damage = GetDamage();
    std::vector<Entities::INodeDestroyable*> candidates;
    for (Entities::INodePlayable* unit : DungeonManager::GetAllCindralPlayable()) {
        auto* destroyable = dynamic_cast<Entities::INodeDestroyable*>(unit);
        if (!destroyable || Config::SearchAllConstraints::Dead(unit)) continue;
        if (!Config::SearchINodeDestroyableConstraints::HasMaxHpHealth(destroyable)) continue;
        // Equality is refused too: for 10 damage a unit at 10 health is left out, and one at 11
        // stays in.
        if (destroyable->GetLife()->Get(Entities::EntityLife::TYPE::HEALTH) <= damage) continue;
        if (constrainType) {
            const bool wanted = constrainEntityType == UNIT_TYPE::TROOPS ? Entities::INodeExtensions::IsTroop(unit)
                                                                         : Entities::INodeExtensions::IsForgewright(unit);
            if (!wanted) continue;
        }
        candidates.push_back(destroyable);
    }
    if (candidates.empty()) return nullptr;
    // The upper bound is exclusive, so three candidates give index 0, 1 or 2. The empty check must
    // come first, as an empty list has no valid index.
    auto* unit = candidates[static_cast<std::size_t>(Brasswick::Engine::Random::Range(0, static_cast<int>(candidates.size())))];
    return std::make_shared<Tasks::TaskEventActionRewardDamageUnit>(this, damage, Entities::EntityLife::TYPE::HEALTH, unit);
}

} // namespace Cindral::Dungeon::Exploration
