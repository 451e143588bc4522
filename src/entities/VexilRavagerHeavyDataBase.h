#pragma once

#include "entities/EntityControllableDataBase.h"

namespace Cindral::Dungeon::Entities {

// The definition of the enemy's heavy ravager.
class VexilRavagerHeavyDataBase : public EntityControllableDataBase {
public:
    std::string_view TypeName() const override { return "VexilRavagerHeavyDataBase"; }
    TYPE GetEntityType() const override { return TYPE::VEXIL_RAVAGER_HEAVY; }
    bool IsTroop() const override { return true; }
};

} // namespace Cindral::Dungeon::Entities
