#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllableCollectable.h"

#include <memory>

namespace Cindral::Dungeon::Entities {

class IAreaTrigger;
class VexilSorveth;

// The node of the enemy's Sorveth sniper: a unit that yields cognition points once dead, under the
// kind's own class. On overwatch it registers a zone of the cells its neural-unmaker weapon covers
// in the watched direction, rebuilt by every refresh, and shoots the player's units entering it.
class NodeVexilSorveth : public NodeControllableCollectable, public INodeSetupable<VexilSorveth> {
public:
    // Its loader, run when a saved battle is restored.
    std::shared_ptr<Blackbox::Tasks::ITaskLoadData> GetLoadTask() override;

    NodeVexilSorveth();

    // The data setup: binds the entity and runs its one-time setup.
    void Setup(VexilSorveth* entity) override;

    // The zone last built for the overwatch; null before the first. It stays set once the
    // overwatch ends: the record's `overwatch` tells whether the sniper watches.
    IAreaTrigger* GetOverwatchArea() const { return overwatchArea.get(); }
    // Takes the zone, when there is one, out of the registry's area triggers; the field keeps it.
    void DeactiveOverwatchArea();
    // Builds a new zone and registers it in place of the old one: the cells the default rule of
    // its skill tagged NEURAL_UNMAKER touches from its cell towards its position plus the record's
    // `lookAtDir`, less every cell linked to its own cell. Without that skill or rule, or with a
    // direction that is not finite, the old zone leaves the registry, the sniper keeps no zone,
    // nothing is registered and one error names the unit.
    void RefreshAreaTrigger();

    // Not saved; built by the overwatch refresh.
    std::shared_ptr<IAreaTrigger> overwatchArea;

protected:
    // The collectable's containers, then the zone: the registry must not keep a zone whose
    // owner is gone.
    void DespawnKind() override;
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
