#pragma once

#include "entities/EntityDataBase.h"

namespace Cindral::Dungeon::Entities {

// The definition of the enemy cross turret.
class VexilTurretCrossDataBase : public EntityDataBase {
public:
    std::string_view TypeName() const override { return "VexilTurretCrossDataBase"; }
    TYPE GetEntityType() const override { return TYPE::VEXIL_TURRET; }
    bool IsTroop() const override { return false; }
};

} // namespace Cindral::Dungeon::Entities
