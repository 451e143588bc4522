#pragma once

#include "entities/AutoExecuteSettings.h"
#include "entities/Entity.h"
#include "entities/NodeThrone.h"
#include "entities/ThroneDataBase.h"

namespace Cindral::Dungeon::Entities {

// The content entity of a boss lord's throne: a map object. Its automatic-execution settings are authored with
// the room and copied into the object's record by its data setup.
class Throne : public Entity<ThroneDataBase, NodeThrone>, public AutoExecuteSettings {
public:
    // The copy's unitName; throws std::logic_error before setup or spawn.
    std::string GetName() const override { return RequireBaseData("name").unitName; }
    void SetupEntity() override {}
    // Hands the entity to its node's data setup; throws std::logic_error when the spawned
    // template had no NodeThrone.
    void SetupData() override { SetupNode(this, "Throne", "NodeThrone"); }
    void RefreshData() override {}
};

} // namespace Cindral::Dungeon::Entities
