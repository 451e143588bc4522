#pragma once

#include "entities/Entity.h"
#include "entities/NodeBarrierWall.h"
#include "entities/BarrierWallDataBase.h"
#include "tasks/exploration/AWAKE_LEVEL.h"

namespace Cindral::Dungeon::Entities {

// The content entity of the laser barrier wall: a map object. Its fields are authored with the room and copied
// into the object's record by its data setup.
class BarrierWall : public Entity<BarrierWallDataBase, NodeBarrierWall> {
public:
    bool autoExecute = false;
    bool activatedAtFirst = false;
    int nbTurnActive = 0;
    int nbTurnDeactive = 0;
    int space = 0;
    Exploration::AWAKE_LEVEL awakeLevel = Exploration::AWAKE_LEVEL::LEVEL_0;

    // The copy's unitName; throws std::logic_error before setup or spawn.
    std::string GetName() const override { return RequireBaseData("name").unitName; }
    void SetupEntity() override {}
    // Hands the entity to its node's data setup; throws std::logic_error when the spawned
    // template had no NodeBarrierWall.
    void SetupData() override { SetupNode(this, "BarrierWall", "NodeBarrierWall"); }
    void RefreshData() override {}
};

} // namespace Cindral::Dungeon::Entities
