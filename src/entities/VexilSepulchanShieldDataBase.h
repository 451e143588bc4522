#pragma once

#include "entities/EntityControllableDataBase.h"

namespace Cindral::Dungeon::Entities {

// The definition of the enemy's Sepulchan shield guard.
class VexilSepulchanShieldDataBase : public EntityControllableDataBase {
public:
    std::string_view TypeName() const override { return "VexilSepulchanShieldDataBase"; }
    TYPE GetEntityType() const override { return TYPE::VEXIL_SEPULCHAN_SHIELD; }
    bool IsTroop() const override { return false; }
};

} // namespace Cindral::Dungeon::Entities
