#pragma once

#include "actions/ActionINodeDestroyableLifeMax.h"

namespace Cindral::Dungeon::Actions {

// The unit's physical armour maximum up by `armorPhysical`, the pool filled by as much; then its life bars.
class ActionINodeDestroyableArmorPhysicalMaxAdd : public ActionINodeDestroyableLifeMax {
public:
    ActionINodeDestroyableArmorPhysicalMaxAdd(Entities::INodeDestroyable* unit, int armorPhysical)
        : ActionINodeDestroyableLifeMax(unit, Entities::EntityLife::TYPE::ARMOR_PHYSICAL, MODE::ADD, armorPhysical, "ActionINodeDestroyableArmorPhysicalMaxAdd"),
          armorPhysical(armorPhysical)
    {
    }

    const int armorPhysical;
};

} // namespace Cindral::Dungeon::Actions
