#pragma once

#include "gameeffects/GameEffectIEquipmentBehaviour.h"

namespace Cindral::Dungeon::Data {
class EquipmentBehaviourVessant;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Feeds a weapon spirit one level; past its maximum capacity it falls back to 0.
class GameEffectEquipmentBehaviourVessantUse : public GameEffectIEquipmentBehaviour<Data::EquipmentBehaviourVessant> {
public:
    GameEffectEquipmentBehaviourVessantUse(std::shared_ptr<Data::IEquipment> equipment,
                                           std::shared_ptr<Data::EquipmentBehaviourVessant> behaviour);
    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
