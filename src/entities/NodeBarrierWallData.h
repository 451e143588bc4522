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
class BarrierWall;
class NodeBarrierWall;

// The saved state of a barrier wall, in its saved order: woken, laser on, switched off as an
// interactive object, switching by itself, the battle turn of its first execution (none before
// it), its starting state and the lengths of its "on" and "off" periods in full turns, the cells
// it closes, the marks and counters of the automatic execution rules, and the alarm level that
// wakes it. The entity and the component are run-time links a loaded record takes over from the
// live one.
class NodeBarrierWallData : public Saves::ISavedInjectable {
public:
    bool isAwake = false;
    bool isEnable = false;
    bool interactiveIsDisable = false;
    bool autoExecute = false;
    std::optional<std::int32_t> nbTurnWhenLastEnable;
    bool activatedAtFirst = false;
    int nbTurnActive = 0;
    int nbTurnDeactive = 0;
    int space = 0;
    bool hasAutoExecuteWhenEnterRoom = false;
    bool hasAutoExecuteWhenAwakeGaugeIncreased = false;
    int currentNbFullTurnUntilAwake = 0;
    int currentExecution = 0;
    Exploration::AWAKE_LEVEL awakeLevel = Exploration::AWAKE_LEVEL::LEVEL_0;

    // Runs the entity's one-time setup, then copies its authored fields; null changes nothing.
    void Setup(BarrierWall* value);
    // Binds the record to its component.
    void Init(NodeBarrierWall* value) { node = value; }
    // The loaded record takes over the entity and the component.
    void Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded) override;
    // A negative counter read from a save is logged and read as 0.
    void Serialize(Brasswick::Engine::Archive& archive) override;

    // The line of cells the object closes, on or off: its root cell (its entity's node, or for
    // one placed in the room the component itself) and
    // `space` - 1 more (BarrierClosedCells); empty before the set-up or without a root cell.
    std::vector<Grids::GridNode*> GetUnwalkableNodes() const;
    // Opens (true) or closes (false) that line in the grid, as BarrierWalkability says, without re-scanning.
    void SetWalkable(bool value) const;

    // The lengths of the period it starts in and of the other one: "on" first when it starts on.
    int GetFirstCategoryNbTurn() const { return activatedAtFirst ? nbTurnActive : nbTurnDeactive; }
    int GetSecondCategoryNbTurn() const { return activatedAtFirst ? nbTurnDeactive : nbTurnActive; }

    // Run-time.
    IEntity* entity = nullptr;
    NodeBarrierWall* node = nullptr;
};

} // namespace Cindral::Dungeon::Entities
