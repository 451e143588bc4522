#pragma once

#include "entities/EntitySkillBearingDataBase.h"

namespace Cindral::Dungeon::Entities {

// The definition of the Orrivax boss's static fireball: a map object that acts with its own
// skills. It reports the turret type, as the turrets do.
class VexilOrrivaxFireballStaticDataBase : public EntitySkillBearingDataBase {
public:
    std::string_view TypeName() const override { return "VexilOrrivaxFireballStaticDataBase"; }
    TYPE GetEntityType() const override { return TYPE::VEXIL_TURRET; }
};

} // namespace Cindral::Dungeon::Entities
