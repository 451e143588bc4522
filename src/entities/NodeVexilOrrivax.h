#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllableCollectable.h"

namespace Cindral::Dungeon::Entities {

class VexilOrrivax;

// The star-god boss's node, in its least form. Here: a unit that yields cognition points and can
// only be destroyed once activated; its turn entries, sounds and the boss values come with the boss
// work.
class NodeVexilOrrivax : public NodeControllableCollectable, public INodeSetupable<VexilOrrivax> {
public:
    NodeVexilOrrivax();

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(VexilOrrivax* entity) override;
    // Active and activated.
    bool IsDestroyable() const override;

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
