#pragma once

#include "entities/EntityControllableDataBase.h"

namespace Cindral::Dungeon::Entities {

// The definition of one troop kind the hub deploys: the kind and its deployment cost in battle.
class UlmarothRobotDataBase : public EntityControllableDataBase {
public:
    // Cognition points the player pays to deploy one unit of the kind in battle.
    int cognitionPointCostDeployment = 0;

    std::string_view TypeName() const override { return "UlmarothRobotDataBase"; }
    TYPE GetEntityType() const override { return TYPE::ULMAROTH_ROBOT; }
    bool IsTroop() const override { return true; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Entities
