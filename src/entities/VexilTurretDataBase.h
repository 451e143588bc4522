#pragma once

#include "entities/EntityDataBase.h"

namespace Cindral::Dungeon::Entities {

// The definition of the enemy turret.
class VexilTurretDataBase : public EntityDataBase {
public:
    std::string_view TypeName() const override { return "VexilTurretDataBase"; }
    TYPE GetEntityType() const override { return TYPE::VEXIL_TURRET; }
    bool IsTroop() const override { return false; }
};

} // namespace Cindral::Dungeon::Entities
