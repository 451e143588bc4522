/*
 * Identifies the Helmrik definition by type name and entity type and reports it as no troop; the
 * rest is inherited from EntityControllableDataBase.
 */
#pragma once

#include "entities/EntityControllableDataBase.h"

namespace Cindral::Dungeon::Entities {

// The definition of the enemy's Helmrik.
class VexilHelmrikDataBase : public EntityControllableDataBase {
public:
    std::string_view TypeName() const override { return "VexilHelmrikDataBase"; }
    TYPE GetEntityType() const override { return TYPE::VEXIL_HELMRIK; }
    bool IsTroop() const override { return false; }
};

} // namespace Cindral::Dungeon::Entities
