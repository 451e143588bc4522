#pragma once

#include "entities/EntityControllableDataBase.h"

namespace Cindral::Dungeon::Entities {

// The definition of the enemy's sentinel console guard.
class VexilSentinelPcDataBase : public EntityControllableDataBase {
public:
    std::string_view TypeName() const override { return "VexilSentinelPcDataBase"; }
    TYPE GetEntityType() const override { return TYPE::VEXIL_SENTINEL_PC; }
    bool IsTroop() const override { return false; }
};

} // namespace Cindral::Dungeon::Entities
