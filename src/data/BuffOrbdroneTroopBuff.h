#pragma once

#include "data/Buff.h"
#include "data/IBuffSingleton.h"
#include "platform/util/Guid.h"

#include <memory>

namespace Cindral::Dungeon::Data {

class AttributeCritical;
class AttributeDamage;
class AttributeMovementRangeMax;

// A drone skill its owner holds: the troop the drone follows deals more damage, moves further
// and hits critically more often. A holder keeps at most one.
class BuffOrbdroneTroopBuff : public BuffClass<BuffOrbdroneTroopBuff>, public virtual IBuffSingleton {
public:
    int nbDmg = 0;
    Brasswick::Engine::Guid dmgGuid;
    float nbMove = 0.0f;
    Brasswick::Engine::Guid moveGuid;
    int nbCritical = 0;
    Brasswick::Engine::Guid criticalGuid;

    int GetNbDmg() const { return nbDmg; }
    float GetNbMove() const { return nbMove; }
    int GetNbCritical() const { return nbCritical; }
    // The modifiers the drone lends, one of each for the whole run, made on the first request
    // with the numbers and GUIDs of the buff that asked, all ADD: `nbDmg` (never below 0),
    // `nbMove`, `nbCritical` (0 to 100).
    std::shared_ptr<AttributeDamage> GetAttributeDamage() const;
    std::shared_ptr<AttributeMovementRangeMax> GetAttributeMovement() const;
    std::shared_ptr<AttributeCritical> GetAttributeCritical() const;
    // Forgets the lent modifiers, so each test starts a fresh run.
    static void ResetClassWideForTests();

    std::shared_ptr<Buff> Clone() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
