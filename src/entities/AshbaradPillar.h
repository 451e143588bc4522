#pragma once

#include "entities/Entity.h"
#include "entities/NodeAshbaradPillar.h"
#include "entities/AshbaradPillarDataBase.h"

#include <vector>

namespace Cindral::Dungeon::Entities {

class INodeInteractive;

// The content entity of the lord Ashbarad's pillar: a map object. Its fields are authored with the room and copied
// into the object's record by its data setup.
class AshbaradPillar : public Entity<AshbaradPillarDataBase, NodeAshbaradPillar> {
public:
    std::vector<INodeInteractive*> nodeInterractives;

    // The copy's unitName; throws std::logic_error before setup or spawn.
    std::string GetName() const override { return RequireBaseData("name").unitName; }
    void SetupEntity() override {}
    // Hands the entity to its node's data setup; throws std::logic_error when the spawned
    // template had no NodeAshbaradPillar.
    void SetupData() override { SetupNode(this, "AshbaradPillar", "NodeAshbaradPillar"); }
    void RefreshData() override {}
};

} // namespace Cindral::Dungeon::Entities
