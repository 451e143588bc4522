#pragma once

#include "entities/NodeControllable.h"

namespace Cindral::Dungeon::Entities {

// The star-god boss's moving fireball's node, in its least form. Here: a unit under the kind's own
// class (it yields no cognition points); its data-net flags, sound and kill action come with the
// boss work.
class NodeVexilOrrivaxFireballMoveable : public NodeControllable {
public:
    NodeVexilOrrivaxFireballMoveable();

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
