#pragma once

#include "entities/EntitySkillBearingDataBase.h"

namespace Cindral::Dungeon::Entities {

// The definition of the enemy turret: a map object that acts with its own skills.
class VexilTurretDataBase : public EntitySkillBearingDataBase {
public:
    std::string_view TypeName() const override { return "VexilTurretDataBase"; }
    TYPE GetEntityType() const override { return TYPE::VEXIL_TURRET; }
};

} // namespace Cindral::Dungeon::Entities
