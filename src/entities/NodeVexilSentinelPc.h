#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllableCollectable.h"

namespace Cindral::Dungeon::Entities {

class VexilSentinelPc;

// The node of the enemy's sentinel console guard: a unit that yields cognition points once dead, under the kind's own class.
class NodeVexilSentinelPc : public NodeControllableCollectable, public INodeSetupable<VexilSentinelPc> {
public:
    NodeVexilSentinelPc();

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(VexilSentinelPc* entity) override;

protected:
    // The record's initialisation, then the jetpack trail (SentinelJetpackTrail).
    void InitializeKind() override;
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
