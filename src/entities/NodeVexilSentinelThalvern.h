#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllableCollectable.h"

namespace Cindral::Dungeon::Entities {

class VexilSentinelThalvern;

// The node of the enemy's Thalvern sentinel: a unit that yields cognition points once dead, under the kind's own class.
class NodeVexilSentinelThalvern : public NodeControllableCollectable, public INodeSetupable<VexilSentinelThalvern> {
public:
    NodeVexilSentinelThalvern();

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(VexilSentinelThalvern* entity) override;

protected:
    // The record's initialisation, then the jetpack trail (SentinelJetpackTrail).
    void InitializeKind() override;
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
