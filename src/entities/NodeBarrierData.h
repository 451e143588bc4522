#pragma once

#include "saves/ISavedInjectable.h"
#include "tasks/exploration/AWAKE_LEVEL.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Dungeon::Entities {

class IEntity;
class INode;
class Barrier;

// The saved state of a laser barrier: whether it is on, whether it switches by itself, and the
// turn it was last switched on (none before the first time), and the authored fields of its entity.
class NodeBarrierData : public Saves::ISavedInjectable {
public:
    bool isEnable = false;
    bool autoExecute = false;
    std::optional<std::int32_t> nbTurnWhenLastEnable;

    bool activatedAtFirst = false;
    int nbTurnActive = 0;
    int nbTurnDeactive = 0;
    int space = 0;
    Exploration::AWAKE_LEVEL awakeLevel = Exploration::AWAKE_LEVEL::LEVEL_0;

    // Runs the entity's one-time setup, then copies its authored fields; null changes nothing.
    void Setup(Barrier* value);
    // The loaded record takes over the entity link.
    void Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded) override;
    void Serialize(Brasswick::Engine::Archive& archive) override;

    // The line of cells the object closes, on or off: its root cell (its entity's node, or for
    // one placed in the room the object itself) and
    // `space` - 1 more (BarrierClosedCells); empty before the set-up or without a root cell.
    std::vector<Grids::GridNode*> GetUnwalkableNodes() const;

    // Run-time.
    IEntity* entity = nullptr;
    // The object this record belongs to, set when it is set up: a barrier placed in the room has
    // no spawned node on its entity, and closes the cells around this one.
    INode* owner = nullptr;
};

} // namespace Cindral::Dungeon::Entities
