#pragma once

#include "entities/Entity.h"
#include "entities/NodeVexilTurretCross.h"
#include "entities/VexilTurretCrossDataBase.h"
#include "tasks/exploration/AWAKE_LEVEL.h"

namespace Cindral::Dungeon::Entities {

// The content entity of the enemy cross turret: a map object. Its fields are authored with the room and copied
// into the object's record by its data setup.
class VexilTurretCross : public Entity<VexilTurretCrossDataBase, NodeVexilTurretCross> {
public:
    Exploration::AWAKE_LEVEL awakeLevel = Exploration::AWAKE_LEVEL::LEVEL_0;
    bool topIsActive = false;
    bool rightIsActive = false;
    bool bottomIsActive = false;
    bool leftIsActive = false;

    // The copy's unitName; throws std::logic_error before setup or spawn.
    std::string GetName() const override { return RequireBaseData("name").unitName; }
    void SetupEntity() override {}
    // Hands the entity to its node's data setup; throws std::logic_error when the spawned
    // template had no NodeVexilTurretCross.
    void SetupData() override { SetupNode(this, "VexilTurretCross", "NodeVexilTurretCross"); }
    void RefreshData() override {}
};

} // namespace Cindral::Dungeon::Entities
