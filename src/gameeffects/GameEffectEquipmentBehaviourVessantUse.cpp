/*
 * Advances a spirit level by one and wraps it to 0 once it passes the capacity. The level lives in
 * the data record, while the capacity comes from the behaviour.
 */
#include "gameeffects/GameEffectEquipmentBehaviourVessantUse.h"

#include "data/EquipmentBehaviourVessant.h"
#include "data/EquipmentBehaviourVessantData.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectEquipmentBehaviourVessantUse::GameEffectEquipmentBehaviourVessantUse(
    std::shared_ptr<Data::IEquipment> equipment, std::shared_ptr<Data::EquipmentBehaviourVessant> behaviour)
    : GameEffectIEquipmentBehaviour(std::move(equipment), std::move(behaviour))
{
}

void GameEffectEquipmentBehaviourVessantUse::Apply()
{
    auto& record = RequireData<Data::EquipmentBehaviourVessantData>();
    // Fetched before the level changes, so both lookups are done by the time the record is
    // written.
    const int capacity = Require(behaviour, "behaviour").GetMaxCapacity();
    record.spiritLevel += 1;
    // The capacity itself is a reachable level: with capacity 3, successive uses from 0 give 1, 2,
    // 3, then 0.
    if (record.spiritLevel > capacity) record.spiritLevel = 0;
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
