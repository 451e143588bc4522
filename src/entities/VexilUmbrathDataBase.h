/*
 * Identifies the definition as kind VEXIL_UMBRATH under its own type name, and as a non-troop, on
 * top of what the controllable base provides.
 */
#pragma once

#include "entities/EntityControllableDataBase.h"

namespace Cindral::Dungeon::Entities {

// The definition of the enemy's Umbrath.
class VexilUmbrathDataBase : public EntityControllableDataBase {
public:
    std::string_view TypeName() const override { return "VexilUmbrathDataBase"; }
    TYPE GetEntityType() const override { return TYPE::VEXIL_UMBRATH; }
    bool IsTroop() const override { return false; }
};

} // namespace Cindral::Dungeon::Entities
