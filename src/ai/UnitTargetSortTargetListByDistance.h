#pragma once

#include "ai/ConditionalINodeSkillable.h"
#include "ai/SharedListINodeDestroyable.h"

#include <cstdint>
#include <memory>

namespace Cindral::Dungeon::AI {

// Sorts `activeEnemies` in place, furthest from the unit first. Distances are compared to the
// thousandth, as whole numbers, so the order is a strict one whatever the float noise; targets
// within the same thousandth keep their order. Fails when the field names no list or there is
// no unit.
class UnitTargetSortTargetListByDistance : public ConditionalINodeSkillable {
public:
    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;

    // The distance in thousandths, truncated; -1 for one that is no distance (NaN, infinite,
    // negative), which sorts last.
    static std::int64_t DistanceKey(float distance);
    // Below 0 when a goes before b (further away), 0 when they fall in the same thousandth.
    static std::int64_t FurthestCompare(float distanceA, float distanceB);

protected:
    Brasswick::Engine::TaskStatus OnUpdate() override;

    std::shared_ptr<SharedListINodeDestroyable> activeEnemies;
};

} // namespace Cindral::Dungeon::AI
