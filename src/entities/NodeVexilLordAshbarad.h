#pragma once

#include "entities/NodeControllableCollectable.h"

namespace Cindral::Dungeon::Entities {

// The enemy lord Ashbarad's node, in its least form. Here: a unit that yields cognition points,
// under the kind's own class; its pillars come with the lords work.
class NodeVexilLordAshbarad : public NodeControllableCollectable {
public:
    NodeVexilLordAshbarad();

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
