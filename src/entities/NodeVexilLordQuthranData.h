#pragma once

#include "entities/NodeVexilLordData.h"

namespace Cindral::Dungeon::Entities {

// The lord Quthran's saved record: the collectable unit's and whether the lord was woken (copied
// from its entity by the data setup, then written by the game effects).
class NodeVexilLordQuthranData : public NodeVexilLordData {
public:
    void Serialize(Brasswick::Engine::Archive& archive) override;

    bool isActivated = false;
};

} // namespace Cindral::Dungeon::Entities
