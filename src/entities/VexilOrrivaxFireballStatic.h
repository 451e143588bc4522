#pragma once

#include "entities/Entity.h"
#include "entities/NodeVexilOrrivaxFireballStatic.h"
#include "entities/VexilOrrivaxFireballStaticDataBase.h"
#include "tasks/exploration/AWAKE_LEVEL.h"

namespace Cindral::Dungeon::Entities {

// The content entity of the Orrivax boss's static fireball: a map object. Its fields are authored with the room and copied
// into the object's record by its data setup.
class VexilOrrivaxFireballStatic : public Entity<VexilOrrivaxFireballStaticDataBase, NodeVexilOrrivaxFireballStatic> {
public:
    Exploration::AWAKE_LEVEL awakeLevel = Exploration::AWAKE_LEVEL::LEVEL_0;

    // The copy's unitName; throws std::logic_error before setup or spawn.
    std::string GetName() const override { return RequireBaseData("name").unitName; }
    void SetupEntity() override {}
    // Hands the entity to its node's data setup; throws std::logic_error when the spawned
    // template had no NodeVexilOrrivaxFireballStatic.
    void SetupData() override { SetupNode(this, "VexilOrrivaxFireballStatic", "NodeVexilOrrivaxFireballStatic"); }
    void RefreshData() override {}
};

} // namespace Cindral::Dungeon::Entities
