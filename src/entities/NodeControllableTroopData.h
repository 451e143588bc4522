#pragma once

#include "entities/NodeControllableHackerData.h"

namespace Cindral::Dungeon::Entities {

// A troop's saved record: the collector's, whose initialisation puts a data-net radius of 0
// and a collection of 0 in the attributes, in place of the definition's.
class NodeControllableTroopData : public NodeControllableHackerData {
public:
    void InitializeKind(NodeControllable* unit) override;
};

} // namespace Cindral::Dungeon::Entities
