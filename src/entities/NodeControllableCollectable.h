#pragma once

#include "entities/INodeTacticalPointCollectable.h"
#include "entities/NodeControllable.h"

namespace Cindral::Dungeon::Entities {

class NodeControllableCollectableData;

// The collectable's Active setter is ignored, while the unit's SetActive of the same signature
// sets its record's flag: the two need separate bodies, so this one lives in a base of its own.
class NodeTacticalPointCollectableActive : public virtual INodeTacticalPointCollectable {
public:
    void SetActive(bool /*value*/) override {}
};

// An enemy unit that yields cognition points once dead. Its record holds the points
// (NodeControllableCollectableData or a kind's subclass of it); it also joins the registry's
// collectables, after the unit base's containers.
class NodeControllableCollectable : public NodeControllable, public NodeTacticalPointCollectableActive {
public:
    using NodeControllable::SetActive;

    // The unit's IsActive.
    bool GetActive() const override { return IsActive(); }
    void Reset() override {}
    // Dead (health 0) with points left.
    bool CanBeCollected() const override;
    // Takes nb points, never below 0 and never raising them (a negative nb changes nothing).
    void Collect(int nb) override;
    // Gives nb points back, within 0..tacticalPointMax.
    void Refill(int nb) override;
    int GetTacticalPoint() const override;
    int GetTacticalPointMax() const override;
    std::vector<Brasswick::Engine::GameObject*> GetHitPoints() const override { return NodeControllable::GetHitPoints(); }
    bool IsProps() const override { return false; }
    float GetVfxCollectSizeMultiplier() const override { return 1.0f; }

    void RefreshSearch() override;

protected:
    void DespawnKind() override;
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
    // The record as the collectable kind it is; throws std::logic_error naming the unit otherwise.
    NodeControllableCollectableData& CollectableRecord() const;
};

} // namespace Cindral::Dungeon::Entities
