#pragma once

#include "actions/ActionINodeDestroyableLifeMax.h"

namespace Cindral::Dungeon::Actions {

// The unit's health maximum up by `hp`, health healed by `hp`; then its life bars.
class ActionINodeDestroyableHpMaxAdd : public ActionINodeDestroyableLifeMax {
public:
    ActionINodeDestroyableHpMaxAdd(Entities::INodeDestroyable* unit, int hp)
        : ActionINodeDestroyableLifeMax(unit, Entities::EntityLife::TYPE::HEALTH, MODE::ADD, hp, "ActionINodeDestroyableHpMaxAdd"),
          hp(hp)
    {
    }

    const int hp;
};

} // namespace Cindral::Dungeon::Actions
