#pragma once

#include "entities/EntityDataBase.h"

namespace Cindral::Dungeon::Entities {

// The definition of the enemy prop.
class VexilPropsDataBase : public EntityDataBase {
public:
    std::string_view TypeName() const override { return "VexilPropsDataBase"; }
    TYPE GetEntityType() const override { return TYPE::VEXIL_PROPS; }
    bool IsTroop() const override { return false; }
};

} // namespace Cindral::Dungeon::Entities
