#pragma once

#include "entities/EntityControllableDataBase.h"

namespace Cindral::Dungeon::Entities {

// The definition of the enemy's Raggant melee unit.
class VexilRaggantDataBase : public EntityControllableDataBase {
public:
    std::string_view TypeName() const override { return "VexilRaggantDataBase"; }
    TYPE GetEntityType() const override { return TYPE::VEXIL_RAGGANT; }
    bool IsTroop() const override { return false; }
};

} // namespace Cindral::Dungeon::Entities
