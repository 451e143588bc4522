/*
 * Declares the effect that resets a spirit level. It adds no field of its own: the equipment and
 * behaviour passed to the base class are all that Apply needs.
 */
#pragma once

#include "gameeffects/GameEffectIEquipmentBehaviour.h"

namespace Cindral::Dungeon::Data {
class EquipmentBehaviourVessant;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Calms a weapon spirit: its level goes back to 0.
class GameEffectEquipmentBehaviourVessantReset : public GameEffectIEquipmentBehaviour<Data::EquipmentBehaviourVessant> {
public:
    GameEffectEquipmentBehaviourVessantReset(std::shared_ptr<Data::IEquipment> equipment,
                                             std::shared_ptr<Data::EquipmentBehaviourVessant> behaviour);
    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
