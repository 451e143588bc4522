#pragma once

#include "entities/NodeControllableData.h"

namespace Cindral::Dungeon::Entities {

// The swarm's saved data: its current member count.
class NodeMitesData : public NodeControllableData {
public:
    int currentNumber = 0;

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Entities
