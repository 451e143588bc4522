#pragma once

#include "entities/EntityDataBase.h"

namespace Cindral::Dungeon::Entities {

// The definition of the enemy computer.
class VexilComputerDataBase : public EntityDataBase {
public:
    std::string_view TypeName() const override { return "VexilComputerDataBase"; }
    TYPE GetEntityType() const override { return TYPE::VEXIL_COMPUTER; }
    bool IsTroop() const override { return false; }
};

} // namespace Cindral::Dungeon::Entities
