#pragma once

#include "entities/EntityControllableDataBase.h"

namespace Cindral::Dungeon::Entities {

// The definition of the enemy's Sorveth sniper. Its neural unmaker (the skill tagged
// NEURAL_UNMAKER) must come from one of its equipments: the weapon's uses per turn are the item's.
class VexilSorvethDataBase : public EntityControllableDataBase {
public:
    std::string_view TypeName() const override { return "VexilSorvethDataBase"; }
    TYPE GetEntityType() const override { return TYPE::VEXIL_SORVETH; }
    bool IsTroop() const override { return false; }

    // Whether one of its equipments gives a skill tagged NEURAL_UNMAKER.
    bool HasEquippedNeuralUnmaker() const;
    // A definition without that weapon is reported as a content error naming it: such a
    // sniper watches with an empty zone and never shoots.
    void OnLoaded() override;
};

} // namespace Cindral::Dungeon::Entities
