#pragma once

#include "entities/EntityTacticalPointCollectable.h"
#include "entities/NodeTacticalPointVexilArchive.h"
#include "entities/VexilTacticalPointCollectableArchiveDataBase.h"

namespace Cindral::Dungeon::Entities {

// The content entity of the cognition pylon: a map object with no authored fields of its own.
class VexilTacticalPointCollectableArchive
    : public EntityTacticalPointCollectable<VexilTacticalPointCollectableArchiveDataBase, NodeTacticalPointVexilArchive> {
public:
    // The copy's unitName; throws std::logic_error before setup or spawn.
    std::string GetName() const override { return RequireBaseData("name").unitName; }
    void SetupEntity() override {}
    // Hands the entity to its node's data setup; throws std::logic_error when the spawned
    // template had no NodeTacticalPointVexilArchive.
    void SetupData() override
    {
        SetupNode(this, "VexilTacticalPointCollectableArchive", "NodeTacticalPointVexilArchive");
    }
    void RefreshData() override {}
};

} // namespace Cindral::Dungeon::Entities
