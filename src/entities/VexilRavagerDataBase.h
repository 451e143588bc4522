/*
 * Names the ravager's definition and gives its entity type.
 */
#pragma once

#include "entities/EntityControllableDataBase.h"

namespace Cindral::Dungeon::Entities {

// The definition of the enemy's ravager.
class VexilRavagerDataBase : public EntityControllableDataBase {
public:
    std::string_view TypeName() const override { return "VexilRavagerDataBase"; }
    TYPE GetEntityType() const override { return TYPE::VEXIL_RAVAGER; }
    // Counts as a troop, as the heavy ravager does; the Raggant definition returns false.
    bool IsTroop() const override { return true; }
};

} // namespace Cindral::Dungeon::Entities
