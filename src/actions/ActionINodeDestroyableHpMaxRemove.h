#pragma once

#include "actions/ActionINodeDestroyableLifeMax.h"

namespace Cindral::Dungeon::Actions {

// The unit's health maximum down by `hp`; health falls only when above the new maximum; then its life bars.
class ActionINodeDestroyableHpMaxRemove : public ActionINodeDestroyableLifeMax {
public:
    ActionINodeDestroyableHpMaxRemove(Entities::INodeDestroyable* unit, int hp)
        : ActionINodeDestroyableLifeMax(unit, Entities::EntityLife::TYPE::HEALTH, MODE::REMOVE, hp, "ActionINodeDestroyableHpMaxRemove"),
          hp(hp)
    {
    }

    const int hp;
};

} // namespace Cindral::Dungeon::Actions
