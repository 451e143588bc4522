/*
 * Works out a consumable's new stock from the number of items taken and writes it back, kept
 * between 0 and the capacity the record reports.
 */
#include "gameeffects/GameEffectEquipmentBehaviourConsumableUse.h"

#include "data/EquipmentBehaviourConsumable.h"
#include "data/EquipmentBehaviourConsumableData.h"

#include <algorithm>
#include <utility>

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectEquipmentBehaviourConsumableUse::GameEffectEquipmentBehaviourConsumableUse(
    std::shared_ptr<Data::IEquipment> equipment, std::shared_ptr<Data::EquipmentBehaviourConsumable> behaviour,
    int items)
    : GameEffectIEquipmentBehaviour(std::move(equipment), std::move(behaviour)),
      items(items)
{
}

void GameEffectEquipmentBehaviourConsumableUse::Apply()
{
    auto& record = RequireData<Data::EquipmentBehaviourConsumableData>();
    // std::clamp needs a high bound that is not below the low one, so a negative capacity becomes
    // 0.
    const long long capacity = std::max(record.GetConsumableMaxCapacity(), 0);
    // Widened before subtracting, so a large negative items cannot overflow int.
    const long long left = static_cast<long long>(record.itemsInStock) - items;
    // With capacity 10, stock 8 and items -5 give 13, stored as 10; stock 3 and items 5 give -2,
    // stored as 0.
    record.itemsInStock = static_cast<int>(std::clamp(left, 0LL, capacity));
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
