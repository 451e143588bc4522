#pragma once

#include "entities/EntityControllableDataBase.h"

namespace Cindral::Dungeon::Entities {

// The definition of the enemy's Sorveth sniper.
class VexilSorvethDataBase : public EntityControllableDataBase {
public:
    std::string_view TypeName() const override { return "VexilSorvethDataBase"; }
    TYPE GetEntityType() const override { return TYPE::VEXIL_SORVETH; }
    bool IsTroop() const override { return false; }
};

} // namespace Cindral::Dungeon::Entities
