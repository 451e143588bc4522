#pragma once

#include "entities/NodeControllableCollectable.h"

namespace Cindral::Dungeon::Entities {

// The star-god boss's node, in its least form. Here: a unit that yields cognition points and can
// only be destroyed once activated; its turn entries, sounds and the boss values come with the boss
// work.
class NodeVexilOrrivax : public NodeControllableCollectable {
public:
    NodeVexilOrrivax();
    // Active and activated.
    bool IsDestroyable() const override;

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
