#pragma once

#include "entities/EntityDataBase.h"

namespace Cindral::Dungeon::Entities {

// The definition of the Orrivax boss's static fireball.
class VexilOrrivaxFireballStaticDataBase : public EntityDataBase {
public:
    std::string_view TypeName() const override { return "VexilOrrivaxFireballStaticDataBase"; }
    TYPE GetEntityType() const override { return TYPE::VEXIL_TURRET; }
    bool IsTroop() const override { return false; }
};

} // namespace Cindral::Dungeon::Entities
