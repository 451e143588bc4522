#pragma once

#include "entities/Entity.h"
#include "entities/NodeSarcophagus.h"
#include "entities/SarcophagusDataBase.h"
#include "entities/IEntityVexil.h"
#include "tasks/exploration/AWAKE_LEVEL.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Entities {

// The content entity of the sarcophagus: a map object. Its fields are authored with the room and copied
// into the object's record by its data setup.
class Sarcophagus : public Entity<SarcophagusDataBase, NodeSarcophagus> {
public:
    bool autoExecuteWhenEnterRoom = false;
    bool autoExecuteWhenAwakeLevelIncreased = false;
    int autoExecuteEveryXTurn = 0;
    std::vector<int> autoExecuteAtFullTurns;
    int maxExecution = 0;
    Exploration::AWAKE_LEVEL awakeLevel = Exploration::AWAKE_LEVEL::LEVEL_0;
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
