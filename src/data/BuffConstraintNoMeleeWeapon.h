#pragma once

#include "data/BuffConstraintNoWeapon.h"

namespace Cindral::Dungeon::Data {

// A commander that wields no melee weapon (the scourge, or a part for the hands).
class BuffConstraintNoMeleeWeapon : public BuffConstraintNoWeapon {
protected:
    bool IsBarred(const EquipmentBehaviourModelCustomizeForgewright& part) const override;
};

} // namespace Cindral::Dungeon::Data
