#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllableCollectable.h"

namespace Cindral::Dungeon::Entities {

class VexilLordTirzhel;

// The enemy lord Tirzhel's node, in its least form. Here: a unit that yields cognition points,
// under the kind's own class; its activation and fallen Raggants come with the lords work.
class NodeVexilLordTirzhel : public NodeControllableCollectable, public INodeSetupable<VexilLordTirzhel> {
public:
    NodeVexilLordTirzhel();

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(VexilLordTirzhel* entity) override;

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
