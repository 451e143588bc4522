#pragma once

#include "entities/EntitySkillBearingDataBase.h"

namespace Cindral::Dungeon::Entities {

// The definition of the lord Ashbarad's pillar: a map object that acts with its own skills.
class AshbaradPillarDataBase : public EntitySkillBearingDataBase {
public:
    std::string_view TypeName() const override { return "AshbaradPillarDataBase"; }
    TYPE GetEntityType() const override { return TYPE::ASHBARAD_PILLAR; }
};

} // namespace Cindral::Dungeon::Entities
