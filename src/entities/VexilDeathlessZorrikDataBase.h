#pragma once

#include "entities/EntityControllableDataBase.h"

namespace Cindral::Dungeon::Entities {

// The definition of the enemy's deathless Zorrik.
class VexilDeathlessZorrikDataBase : public EntityControllableDataBase {
public:
    std::string_view TypeName() const override { return "VexilDeathlessZorrikDataBase"; }
    TYPE GetEntityType() const override { return TYPE::VEXIL_DEATHLESS_ZORRIK; }
    bool IsTroop() const override { return false; }
};

} // namespace Cindral::Dungeon::Entities
