#pragma once

#include "entities/EntityDataBase.h"

namespace Cindral::Dungeon::Entities {

// The definition of the shield generator.
class GeneratorDataBase : public EntityDataBase {
public:
    std::string_view TypeName() const override { return "GeneratorDataBase"; }
    TYPE GetEntityType() const override { return TYPE::GENERATOR; }
    bool IsTroop() const override { return false; }
};

} // namespace Cindral::Dungeon::Entities
