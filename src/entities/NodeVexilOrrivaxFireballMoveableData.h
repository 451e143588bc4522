#pragma once

#include "entities/NodeControllableData.h"

namespace Cindral::Dungeon::Entities {

// The moving fireball's saved record: the unit record, its name carried into a loaded record.
class NodeVexilOrrivaxFireballMoveableData : public NodeControllableData {
public:
    // Counts as inside the player's data net from the start: in both ranges and seen by the weak
    // one (whether the main one saw it stays as the unit set-up left it).
    void SetupKind(const EntityControllableDataBase* /*definition*/) override
    {
        inMainLumivellRange = true;
        inWeakLumivellRange = true;
        hasBeenInWeakLumivell = true;
    }
};

} // namespace Cindral::Dungeon::Entities
