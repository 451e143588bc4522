#pragma once

#include "entities/EntitySkillBearingDataBase.h"

namespace Cindral::Dungeon::Entities {

// The definition of the enemy cross turret: a map object that acts with its own skills.
class VexilTurretCrossDataBase : public EntitySkillBearingDataBase {
public:
    std::string_view TypeName() const override { return "VexilTurretCrossDataBase"; }
    TYPE GetEntityType() const override { return TYPE::VEXIL_TURRET; }
};

} // namespace Cindral::Dungeon::Entities
