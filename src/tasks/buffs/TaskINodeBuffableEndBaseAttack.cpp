/*
 * Settles the buffs that a finished base attack uses up. Execute walks the unit's buffs and sends
 * each one down a single path: removed through Spend, counted on the side's copy, or counted down
 * by the base class's DecreaseTurn. Spend addresses the player's side and not the attacking unit,
 * so an attack by one unit can change what the whole side holds.
 */
#include "tasks/buffs/TaskINodeBuffableEndBaseAttack.h"

#include "data/BuffContainer.h"
#include "data/BuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergetic.h"
#include "data/BuffPlayerCantOfTheDulvenrowUpdateDamagePhysical.h"
#include "data/BuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmor.h"
#include "data/BuffPlayerHushmereBreakEnergyArmor.h"
#include "data/BuffPlayerIncantationOfTheBrathmoorUpdateDamage.h"
#include "data/BuffPlayerLitanyOfTheZaphrineIgnoreArmor.h"
#include "data/ISkill.h"
#include "data/ISkillExtensions.h"
#include "entities/INodeBuffable.h"
#include "entities/NodePlayer.h"
#include "grid/DamageConstant.h"
#include "platform/core/Log.h"
#include "tasks/buffs/TaskNodePlayerBuffRemove.h"
#include "tasks/exploration/DungeonManager.h"

#include <optional>
#include <string>

namespace Cindral::Dungeon::Buffs::Tasks {

using DAMAGE_TYPE = Grids::DamageConstant::DAMAGE_TYPE;

TaskINodeBuffableEndBaseAttack::TaskINodeBuffableEndBaseAttack(Entities::INodeBuffable* unit, Data::ISkill* skill)
    : TaskINodeBuffableTick(unit), skill(skill)
{
}

Brasswick::Engine::Routine TaskINodeBuffableEndBaseAttack::Execute()
{
    if (!item) co_return;
    const Data::BuffContainer* buffs = item->FindBuffs();
    if (!buffs) co_return;
    // Without a skill the optional stays empty and equals no DAMAGE_TYPE, so neither of the two
    // typed buffs is spent.
    const std::optional<DAMAGE_TYPE> damageType =
        skill ? std::optional<DAMAGE_TYPE>(Data::ISkillExtensions::GetDamageType(*skill)) : std::nullopt;
    for (const auto& held : buffs->Gets()) {
        if (!held) continue;
        const Data::Buff* buff = held.get();
        // The damage type is part of the condition: on a mismatch the buff isn't skipped but falls
        // through to the BASE_ATTACK countdown at the bottom of the loop.
        if (dynamic_cast<const Data::BuffPlayerCantOfTheDulvenrowUpdateDamagePhysical*>(buff) &&
            damageType == DAMAGE_TYPE::HEALTH_PHYSICAL) {
            co_yield Spend(held);
            continue;
        }
        if (dynamic_cast<const Data::BuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergetic*>(buff) &&
            damageType == DAMAGE_TYPE::HEALTH_ENERGETIC) {
            co_yield Spend(held);
            continue;
        }
        if (dynamic_cast<const Data::BuffPlayerIncantationOfTheBrathmoorUpdateDamage*>(buff) ||
            dynamic_cast<const Data::BuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmor*>(buff) ||
            dynamic_cast<const Data::BuffPlayerHushmereBreakEnergyArmor*>(buff)) {
            co_yield Spend(held);
            continue;
        }
        if (dynamic_cast<const Data::BuffPlayerLitanyOfTheZaphrineIgnoreArmor*>(buff)) {
            // The count of attacks is the side's: every unit's base attacks use it up together.
            Entities::NodePlayer* side = Exploration::DungeonManager::GetCindral();
            if (!side) {
                co_yield Spend(held);
                continue;
            }
            const Data::BuffContainer* sideBuffs = side->FindBuffs();
            // The unit's buff serves only as the key for finding the side's copy. If the side
            // holds none, the unit's buff is left as it is.
            const auto sideCopy = sideBuffs ? sideBuffs->Get<Data::BuffPlayerLitanyOfTheZaphrineIgnoreArmor>(held) : nullptr;
            if (!sideCopy) continue;
            // The count drops before the test: a copy at 2 goes to 1 and stays, and the next
            // attack takes it to 0 and spends it.
            if (--sideCopy->nbAttack > 0) continue;
            co_yield Spend(sideCopy);
            continue;
        }
        // A count of -1 is left out here, so such a buff isn't lowered by attacks.
        if (held->nbTurn != -1 && held->decreaseBehaviour == Data::Buff::DECREASE_BEHAVIOUR::BASE_ATTACK) {
            co_yield DecreaseTurn(item, held);
        }
    }
}

Brasswick::Engine::Routine TaskINodeBuffableEndBaseAttack::Spend(std::shared_ptr<Data::Buff> buff)
{
    Entities::NodePlayer* side = Exploration::DungeonManager::GetCindral();
    if (!side) {
        if (!warnedNoSide) {
            Brasswick::Engine::Log::Warning("[TaskINodeBuffableEndBaseAttack] no player side; the side buffs a base attack uses up stay");
        }
        warnedNoSide = true;
        co_return;
    }
    // The removal task works on player buffs, so the pointer is cast down first; the cast keeps
    // shared ownership of the same object.
    co_yield Task::Execute(std::make_shared<TaskNodePlayerBuffRemove>(side, std::dynamic_pointer_cast<Data::BuffPlayer>(buff)));
}

} // namespace Cindral::Dungeon::Buffs::Tasks
