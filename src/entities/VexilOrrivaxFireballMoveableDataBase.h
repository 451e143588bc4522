#pragma once

#include "entities/EntityControllableDataBase.h"

namespace Cindral::Dungeon::Entities {

// The definition of the Orrivax boss's moving fireball.
class VexilOrrivaxFireballMoveableDataBase : public EntityControllableDataBase {
public:
    std::string_view TypeName() const override { return "VexilOrrivaxFireballMoveableDataBase"; }
    TYPE GetEntityType() const override { return TYPE::VEXIL_ORRIVAX_FIREBALL_MOVEABLE; }
    bool IsTroop() const override { return false; }
};

} // namespace Cindral::Dungeon::Entities
