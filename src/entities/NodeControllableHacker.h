#pragma once

#include "entities/INodeHacker.h"
#include "entities/NodeControllable.h"

namespace Cindral::Dungeon::Entities {

class NodeControllableHackerData;

// A player's unit that collects cognition points: the unit base with its record's data-net
// researcher and per-turn count. As such (the troops) it is not allowed to collect and has a cap
// of 0; the commander allows it without a cap, by overriding just CanCollect and
// GetMaxCollectPerTurn. Collections are counted either way.
class NodeControllableHacker : public NodeControllable, public virtual INodeHacker {
public:
    // The record's researcher; null before set-up.
    std::shared_ptr<Grids::ITargetResearcher> GetTargetResearcher() const override;
    // The upper end of that researcher's range; 0 without one.
    float GetRadiusMax() const override;
    INodeControllable* GetINodeControllable() override { return this; }
    bool CanCollect() const override { return false; }
    // Adds nb to this turn's count.
    void Collect(int nb) override;
    int GetNbCollect() const override;
    void ResetCollect() override;
    int GetMaxCollectPerTurn() const override { return 0; }

protected:
    bool AcceptsData(const Saves::ISavedInjectable& record) const override;
    // The record as a collector's; throws std::logic_error naming the unit otherwise.
    NodeControllableHackerData& HackerRecord() const;
};

} // namespace Cindral::Dungeon::Entities
