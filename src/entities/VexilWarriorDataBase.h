/*
 * Identifies the definition as kind VEXIL_WARRIOR under its own type name, and as a non-troop, on
 * top of what the controllable base provides.
 */
#pragma once

#include "entities/EntityControllableDataBase.h"

namespace Cindral::Dungeon::Entities {

// The definition of the enemy warrior.
class VexilWarriorDataBase : public EntityControllableDataBase {
public:
    std::string_view TypeName() const override { return "VexilWarriorDataBase"; }
    TYPE GetEntityType() const override { return TYPE::VEXIL_WARRIOR; }
    bool IsTroop() const override { return false; }
};

} // namespace Cindral::Dungeon::Entities
