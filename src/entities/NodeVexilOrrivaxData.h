#pragma once

#include "entities/NodeControllableCollectableData.h"

#include <memory>

namespace Cindral::Dungeon::Entities {

class VexilOrrivax;
class VexilOrrivaxFireballMoveable;
class VexilOrrivaxFireballStatic;

// The star-god boss's saved record: the collectable unit's, its fight state (woken, taunt and
// lift step) and what it summons, copied from its entity at set-up. The fireball entities are
// saved as their definitions (asset references); a loaded one naming the definition the live
// record holds keeps the live entity, authored fields included.
class NodeVexilOrrivaxData : public NodeControllableCollectableData {
public:
    static constexpr int LIFT_STEP_MAX = 3;

    NodeVexilOrrivaxData();
    ~NodeVexilOrrivaxData() override;

    // The entity's own fields, after the base set-up; counts below 0 are read as 0 with a warning.
    void SetupFrom(const VexilOrrivax& entity);
    void InjectKind(NodeControllableData& old, NodeControllableData& loaded) override;
    // Counts below 0 and a lift step outside 0..3 read as 0 (the step) or 0 (the counts), each
    // with a warning naming the record and the field.
    void Serialize(Brasswick::Engine::Archive& archive) override;

    int tauntIndex = 0;
    bool isActivated = false;
    int liftStep = 0;
    std::shared_ptr<VexilOrrivaxFireballStatic> fireballStaticEntity;
    int nbFireballStaticToSpawn = 0;
    int nbFireballStaticMax = 0;
    std::shared_ptr<VexilOrrivaxFireballMoveable> fireballMoveableEntity;
    int nbFireballMoveableToSpawn = 0;
    int nbFireballMoveableMax = 0;
    int minDamageFireWave = 0;
    int maxDamageFireWave = 0;
};

} // namespace Cindral::Dungeon::Entities
