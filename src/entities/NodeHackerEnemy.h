#pragma once

#include "entities/INodeHacker.h"

namespace Cindral::Dungeon::Entities {

// The collector form of the enemy's units that gather cognition points (the boss lords, the
// star-god, the scythid, the second faction's commander). It is not bound to a record: each call
// gives a fresh stealth-seeing circle rule, and the counts are fixed, so nothing is kept between
// turns. A mixin over the collector contract only, so that a kind can carry it beside the unit
// base and beside the collectable form (NodeControllableCollectable) without a second base.
class NodeHackerEnemy : public virtual INodeHacker {
public:
    static constexpr float RADIUS_MAX = 1.0f;
    static constexpr int NB_COLLECT = 1000;
    static constexpr int MAX_COLLECT_PER_TURN = 10000;

    // A new circle rule, able to target stealthy units, its other settings as built; never shared.
    std::shared_ptr<Grids::ITargetResearcher> GetTargetResearcher() const override;
    float GetRadiusMax() const override { return RADIUS_MAX; }
    // The unit this form is part of (null only if it were used outside a unit).
    INodeControllable* GetINodeControllable() override;
    bool CanCollect() const override { return true; }
    // Enemy collections are not counted.
    void Collect(int /*nb*/) override {}
    int GetNbCollect() const override { return NB_COLLECT; }
    void ResetCollect() override {}
    int GetMaxCollectPerTurn() const override { return MAX_COLLECT_PER_TURN; }
};

} // namespace Cindral::Dungeon::Entities
