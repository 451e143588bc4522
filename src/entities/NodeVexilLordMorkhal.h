#pragma once

#include "entities/NodeControllableCollectable.h"

namespace Cindral::Dungeon::Entities {

// The enemy lord Morkhal's node, in its least form. Here: a unit that yields cognition points,
// under the kind's own class; its taunts and sounds come with the lords work.
class NodeVexilLordMorkhal : public NodeControllableCollectable {
public:
    NodeVexilLordMorkhal();

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
