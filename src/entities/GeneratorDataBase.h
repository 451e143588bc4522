#pragma once

#include "entities/EntitySkillBearingDataBase.h"

namespace Cindral::Dungeon::Entities {

// The definition of the shield generator: a map object that acts with its own skills.
class GeneratorDataBase : public EntitySkillBearingDataBase {
public:
    std::string_view TypeName() const override { return "GeneratorDataBase"; }
    TYPE GetEntityType() const override { return TYPE::GENERATOR; }
};

} // namespace Cindral::Dungeon::Entities
