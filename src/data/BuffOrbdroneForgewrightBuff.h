#pragma once

#include "data/Buff.h"
#include "data/IBuffSingleton.h"

#include <memory>

namespace Cindral::Dungeon::Data {

class AttributeDamage;

// A drone skill its owner holds: the commander the drone follows deals more damage. A holder
// keeps at most one.
class BuffOrbdroneForgewrightBuff : public BuffClass<BuffOrbdroneForgewrightBuff>, public virtual IBuffSingleton {
public:
    int nbDmg = 0;

    int GetNbDmg() const { return nbDmg; }
    // The damage modifier the drone lends, one for the whole run, made on the first request
    // with the numbers and GUID of the buff that asked: `nbDmg` (never below 0), ADD.
    std::shared_ptr<AttributeDamage> GetAttributeDamage();
    // Forgets the lent modifier, so each test starts a fresh run.
    static void ResetClassWideForTests();

    std::shared_ptr<Buff> Clone() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
