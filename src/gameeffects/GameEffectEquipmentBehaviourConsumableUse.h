#pragma once

#include "gameeffects/GameEffectIEquipmentBehaviour.h"

namespace Cindral::Dungeon::Data {
class EquipmentBehaviourConsumable;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Takes items from a consumable's stock, or restocks it for a negative number, within 0 and the
// stock's full capacity (a capacity below 0 counts as 0).
class GameEffectEquipmentBehaviourConsumableUse
    : public GameEffectIEquipmentBehaviour<Data::EquipmentBehaviourConsumable> {
public:
    GameEffectEquipmentBehaviourConsumableUse(std::shared_ptr<Data::IEquipment> equipment,
                                              std::shared_ptr<Data::EquipmentBehaviourConsumable> behaviour, int items);
    void Apply() override;

protected:
    int items;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
