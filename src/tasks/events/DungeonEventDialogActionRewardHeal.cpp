/*
 * Chooses the hurt squad unit with the least health left and builds a heal for it, with an
 * authored or drawn amount. HurtUnit is the shared filter: CanReward asks whether some unit passes
 * it, and GetTaskTrigger compares those that pass. Ask CanReward first, since with nobody hurt the
 * trigger is built around a null unit.
 */
#include "tasks/events/DungeonEventDialogActionRewardHeal.h"

#include "entities/EntityLife.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodePlayable.h"
#include "entities/NodeUtils.h"
#include "helpers/SearchAllConstraints.h"
#include "platform/core/Random.h"
#include "saves/GameplayConfig.h"
#include "tasks/events/TaskEventActionRewardHealUnit.h"
#include "tasks/exploration/DungeonManager.h"

#include "framework/Libraries/UIDungeonLibrary.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

namespace Cindral::Dungeon::Exploration {

std::string DungeonEventDialogActionRewardHeal::GetEventActionRewardIcon() const
{
    // Every case other than an active troop constraint, including no constraint at all, uses the
    // forgewright icon.
    return LibraryIcon(constrainType && constrainEntityType == UNIT_TYPE::TROOPS
                           ? &Brasswick::Libraries::UIDungeonLibrary::iconEventActionRewardLifeUnit
                           : &Brasswick::Libraries::UIDungeonLibrary::iconEventActionRewardLifeForgewright);
}

void DungeonEventDialogActionRewardHeal::Serialize(Brasswick::Engine::Archive& archive)
{
    DungeonEventDialogActionReward::Serialize(archive);
    archive.Field("constrainType", constrainType);
    Saves::SaveChecks::Enum(archive, "constrainEntityType", constrainEntityType, &DungeonEventDialogActionRewardHeal::IsValid);
    archive.Field("overrideHeal", overrideHeal);
    Saves::SaveChecks::NotNegative(archive, "overridedHeal", overridedHeal);
}

namespace {

// A living, hurt unit of the squad of the kind asked, or null.
Entities::INodeDestroyable* HurtUnit(Entities::INodePlayable* unit, bool constrainType,
                                     DungeonEventDialogActionRewardHeal::UNIT_TYPE kind)
{
    auto* destroyable = dynamic_cast<Entities::INodeDestroyable*>(unit);
    // The cast gives null for a playable unit that is not destroyable, and such a unit is dropped
    // along with the dead.
    if (!destroyable || Config::SearchAllConstraints::Dead(unit)) return nullptr;
    const Entities::EntityLife* life = destroyable->GetLife();
    // A unit at 12 of 12 health is skipped, while one at 11 of 12 counts as hurt.
    if (life->Get(Entities::EntityLife::TYPE::HEALTH) >= life->GetMax(Entities::EntityLife::TYPE::HEALTH)) return nullptr;
    // kind matters only under constrainType, and then any value but TROOPS asks for a forgewright.
    if (constrainType) {
        const bool wanted = kind == DungeonEventDialogActionRewardHeal::UNIT_TYPE::TROOPS
                                ? Entities::INodeExtensions::IsTroop(unit)
                                : Entities::INodeExtensions::IsForgewright(unit);
        if (!wanted) return nullptr;
    }
    return destroyable;
}

} // namespace

bool DungeonEventDialogActionRewardHeal::CanReward() const
{
    // Stops at the first match. The list and filter are those of GetTaskTrigger, so a yes here
    // means that method finds a unit too, as long as the squad has not changed in between.
    for (Entities::INodePlayable* unit : DungeonManager::GetAllCindralPlayableNotDead()) {
        if (HurtUnit(unit, constrainType, constrainEntityType)) return true;
    }
    return false;
}

int DungeonEventDialogActionRewardHeal::GetHeal() const
{
    // An authored amount needs no configuration; a drawn one falls to 0 without it.
    if (overrideHeal) return overridedHeal;
    const auto* config = Boot::GameplayConfig::Get();
    return config ? DrawAmount(config->rewardEventHealMin, config->rewardEventHealMax) : 0;
}

std::shared_ptr<Tasks::ITaskDialogActionTrigger> DungeonEventDialogActionRewardHeal::GetTaskTrigger() const
{
    const int heal = GetHeal();
    // The most hurt unit; on equal health the smaller maximum, on both equal a coin.
    Entities::INodeDestroyable* kept = nullptr;
    for (Entities::INodePlayable* unit : DungeonManager::GetAllCindralPlayableNotDead()) {
        Entities::INodeDestroyable* hurt = HurtUnit(unit, constrainType, constrainEntityType);
        if (!hurt) continue;
        // The first unit that passes becomes the one to beat, so kept is never null in the
        // comparisons below.
        if (!kept) {
            kept = hurt;
            continue;
        }
        const Entities::EntityLife* a = kept->GetLife();
        const Entities::EntityLife* b = hurt->GetLife();
        const int healthA = a->Get(Entities::EntityLife::TYPE::HEALTH);
        const int healthB = b->Get(Entities::EntityLife::TYPE::HEALTH);
        const int maxA = a->GetMax(Entities::EntityLife::TYPE::HEALTH);
        const int maxB = b->GetMax(Entities::EntityLife::TYPE::HEALTH);
        // Health is compared as a plain number, not as a share of the maximum: a unit at 5 of 6 is
        // chosen over one at 8 of 40.
        if (healthB < healthA) {
            kept = hurt;
        } else if (healthB == healthA) {
            if (maxB < maxA) {
                kept = hurt;
            } else if (maxB == maxA && Brasswick::Engine::Random::Range(0, 2) == 0) {
                kept = hurt;
            }
        }
    }
    // The heal is passed on as settled above, not cut down to what the unit lacks.
    return std::make_shared<Tasks::TaskEventActionRewardHealUnit>(this, heal, Entities::EntityLife::TYPE::HEALTH, kept);
}

} // namespace Cindral::Dungeon::Exploration
