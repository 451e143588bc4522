#pragma once

#include "entities/EntityControllableDataBase.h"

namespace Cindral::Dungeon::Entities {

// The definition of the enemy's Spindrel revenant.
class VexilSpindrelRevenantDataBase : public EntityControllableDataBase {
public:
    std::string_view TypeName() const override { return "VexilSpindrelRevenantDataBase"; }
    TYPE GetEntityType() const override { return TYPE::VEXIL_SPINDREL_REVENANT; }
    bool IsTroop() const override { return false; }
};

} // namespace Cindral::Dungeon::Entities
