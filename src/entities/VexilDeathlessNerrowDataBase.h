#pragma once

#include "entities/EntityControllableDataBase.h"

namespace Cindral::Dungeon::Entities {

// The definition of the enemy's deathless Nerrow.
class VexilDeathlessNerrowDataBase : public EntityControllableDataBase {
public:
    std::string_view TypeName() const override { return "VexilDeathlessNerrowDataBase"; }
    TYPE GetEntityType() const override { return TYPE::VEXIL_DEATHLESS_NERROW; }
    bool IsTroop() const override { return false; }
};

} // namespace Cindral::Dungeon::Entities
