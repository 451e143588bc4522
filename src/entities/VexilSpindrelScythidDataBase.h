#pragma once

#include "entities/EntityControllableDataBase.h"

namespace Cindral::Dungeon::Entities {

// The definition of the enemy's Spindrel scythid.
class VexilSpindrelScythidDataBase : public EntityControllableDataBase {
public:
    std::string_view TypeName() const override { return "VexilSpindrelScythidDataBase"; }
    TYPE GetEntityType() const override { return TYPE::VEXIL_SPINDREL_SCYTHID; }
    bool IsTroop() const override { return false; }
};

} // namespace Cindral::Dungeon::Entities
