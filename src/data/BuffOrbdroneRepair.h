#pragma once

#include "data/Buff.h"
#include "data/IBuffSingleton.h"

#include <memory>

namespace Cindral::Dungeon::Data {

class BuffUpdateArmorEnergicalMax;
class BuffUpdateArmorPhysicalMax;

// A drone skill its owner holds: the drone raises the armour maxima of the commander it follows
// with two buffs it lends and takes back. A holder keeps at most one.
class BuffOrbdroneRepair : public BuffClass<BuffOrbdroneRepair>, public virtual IBuffSingleton {
public:
    int nbArmorPhys = 0;
    int nbArmorEner = 0;

    int GetNbArmorPhys() const { return nbArmorPhys; }
    int GetNbArmorEner() const { return nbArmorEner; }
    // The lent buffs, one of each for the whole run, made on the first request with the numbers
    // of the buff that asked: permanent, under the buff library's drone repair GUID. Without a
    // usable GUID there (no library, empty or malformed text) both take one fresh GUID, kept
    // with them so a give and a take-back still pair, and one error is logged.
    const std::shared_ptr<BuffUpdateArmorEnergicalMax>& GetBuffArmorEnergetic() const;
    const std::shared_ptr<BuffUpdateArmorPhysicalMax>& GetBuffArmorPhysic() const;
    // Forgets the lent buffs, so each test starts a fresh run.
    static void ResetClassWideForTests();

    std::shared_ptr<Buff> Clone() const override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
