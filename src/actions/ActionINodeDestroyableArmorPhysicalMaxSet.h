#pragma once

#include "actions/ActionINodeDestroyableLifeMax.h"

namespace Cindral::Dungeon::Actions {

// The unit's physical armour maximum set to `armorPhysical`, the pool filled by as much; then its life bars.
class ActionINodeDestroyableArmorPhysicalMaxSet : public ActionINodeDestroyableLifeMax {
public:
    ActionINodeDestroyableArmorPhysicalMaxSet(Entities::INodeDestroyable* unit, int armorPhysical)
        : ActionINodeDestroyableLifeMax(unit, Entities::EntityLife::TYPE::ARMOR_PHYSICAL, MODE::SET, armorPhysical, "ActionINodeDestroyableArmorPhysicalMaxSet"),
          armorPhysical(armorPhysical)
    {
    }

    const int armorPhysical;
};

} // namespace Cindral::Dungeon::Actions
