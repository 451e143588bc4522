/*
 * Identifies a lord definition that adds no fields of its own, so it keeps the inherited Serialize
 * and answers false to IsTroop.
 */
#pragma once

#include "entities/EntityControllableDataBase.h"

namespace Cindral::Dungeon::Entities {

// The definition of an enemy lord.
class VexilLordDataBase : public EntityControllableDataBase {
public:
    std::string_view TypeName() const override { return "VexilLordDataBase"; }
    TYPE GetEntityType() const override { return TYPE::VEXIL_LORD; }
    bool IsTroop() const override { return false; }
};

} // namespace Cindral::Dungeon::Entities
