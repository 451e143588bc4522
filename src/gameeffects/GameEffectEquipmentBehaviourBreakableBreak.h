/*
 * Declares an effect that carries a flag for one equipment's breakable behaviour and writes it to
 * that behaviour's data on Apply.
 */
#pragma once

#include "gameeffects/GameEffectIEquipmentBehaviour.h"

namespace Cindral::Dungeon::Data {
// Only named here; the .cpp includes the full definition before it uses the type.
class EquipmentBehaviourBreakable;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Breaks or mends a breakable item.
class GameEffectEquipmentBehaviourBreakableBreak
    : public GameEffectIEquipmentBehaviour<Data::EquipmentBehaviourBreakable> {
public:
    GameEffectEquipmentBehaviourBreakableBreak(std::shared_ptr<Data::IEquipment> equipment,
                                               std::shared_ptr<Data::EquipmentBehaviourBreakable> behaviour,
                                               bool breakValue);
    void Apply() override;

protected:
    // True breaks the item, false mends it.
    bool breakValue;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
