#pragma once

#include "entities/NodeVexilLordData.h"

namespace Cindral::Dungeon::Entities {

// The overlord Velkhor's saved record: the lords' shared record, with the fourth lord's teleport
// fields, saved and read by nothing for it.
class NodeVexilLordVelkhorData : public NodeVexilLordData {
public:
    void Serialize(Brasswick::Engine::Archive& archive) override;

    int teleportState = 0;
    bool IsInBattleField = false;
};

} // namespace Cindral::Dungeon::Entities
