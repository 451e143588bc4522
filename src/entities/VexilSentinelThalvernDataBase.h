#pragma once

#include "entities/EntityControllableDataBase.h"

namespace Cindral::Dungeon::Entities {

// The definition of the enemy's Thalvern sentinel.
class VexilSentinelThalvernDataBase : public EntityControllableDataBase {
public:
    std::string_view TypeName() const override { return "VexilSentinelThalvernDataBase"; }
    TYPE GetEntityType() const override { return TYPE::VEXIL_SENTINEL_THALVERN; }
    bool IsTroop() const override { return false; }
};

} // namespace Cindral::Dungeon::Entities
