#pragma once

#include "entities/NodeControllableCollectable.h"

namespace Cindral::Dungeon::Entities {

// The enemy lord Velkhor's node, in its least form. Here: a unit that yields cognition points,
// under the kind's own class; its own turn entries come with the lords work.
class NodeVexilLordVelkhor : public NodeControllableCollectable {
public:
    NodeVexilLordVelkhor();

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
