#pragma once

#include "entities/INodeSetupable.h"
#include "entities/NodeControllableCollectable.h"

#include <memory>

namespace Cindral::Dungeon::Entities {

class IAreaTrigger;
class VexilSorveth;

// The node of the enemy's Sorveth sniper: a unit that yields cognition points once dead, under the kind's own class.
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

    // Not saved; built by the overwatch refresh.
    std::shared_ptr<IAreaTrigger> overwatchArea;

protected:
    // The collectable's containers, then the zone: the registry must not keep a zone whose
    // owner is gone.
    void DespawnKind() override;
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
};

} // namespace Cindral::Dungeon::Entities
