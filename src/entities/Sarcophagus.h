#pragma once

#include "entities/AutoExecuteSettings.h"
#include "entities/Entity.h"
#include "entities/NodeSarcophagus.h"
#include "entities/SarcophagusDataBase.h"
#include "entities/IEntityVexil.h"

#include <memory>

namespace Cindral::Dungeon::Entities {

// The content entity of the sarcophagus: a map object. Its automatic-execution settings and spawn override
// are authored with the room and copied into the object's record by its data setup.
class Sarcophagus : public Entity<SarcophagusDataBase, NodeSarcophagus>, public AutoExecuteAtTurnsSettings {
public:
    std::shared_ptr<IEntityVexil> overrideSpawn;

    // The copy's unitName; throws std::logic_error before setup or spawn.
    std::string GetName() const override { return RequireBaseData("name").unitName; }
    void SetupEntity() override {}
    // Hands the entity to its node's data setup; throws std::logic_error when the spawned
    // template had no NodeSarcophagus.
    void SetupData() override { SetupNode(this, "Sarcophagus", "NodeSarcophagus"); }
    void RefreshData() override {}
};

} // namespace Cindral::Dungeon::Entities
