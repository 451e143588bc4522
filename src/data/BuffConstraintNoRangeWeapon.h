#pragma once

#include "data/BuffConstraintNoWeapon.h"

namespace Cindral::Dungeon::Data {

// A commander that wields no ranged weapon (a part for a weapon slot, never the scourge).
class BuffConstraintNoRangeWeapon : public BuffConstraintNoWeapon {
protected:
    bool IsBarred(const EquipmentBehaviourModelCustomizeForgewright& part) const override;
};

} // namespace Cindral::Dungeon::Data
