#pragma once

#include "entities/NodeControllable.h"

namespace Cindral::Dungeon::Entities {

// The player's servant troop's node, in its least form. Here: the unit base under the kind's own
// class, which buff constraints look for; its collection and data-net radius come with the troops
// work.
class NodeDrudge : public NodeControllable {
public:
    NodeDrudge();

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
