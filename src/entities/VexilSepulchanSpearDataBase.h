#pragma once

#include "entities/EntityControllableDataBase.h"

namespace Cindral::Dungeon::Entities {

// The definition of the enemy's Sepulchan spear guard.
class VexilSepulchanSpearDataBase : public EntityControllableDataBase {
public:
    std::string_view TypeName() const override { return "VexilSepulchanSpearDataBase"; }
    TYPE GetEntityType() const override { return TYPE::VEXIL_SEPULCHAN_SPEAR; }
    bool IsTroop() const override { return false; }
};

} // namespace Cindral::Dungeon::Entities
