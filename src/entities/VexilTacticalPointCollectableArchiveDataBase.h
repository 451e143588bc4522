/*
 * Identifies the pylon's definition as a non-troop of kind TACTICAL_POINT. That kind does not name
 * the pylon; the string from TypeName does.
 */
#pragma once

#include "entities/EntityTacticalPointCollectableDataBase.h"

namespace Cindral::Dungeon::Entities {

// The definition of the cognition pylon.
class VexilTacticalPointCollectableArchiveDataBase : public EntityTacticalPointCollectableDataBase {
public:
    std::string_view TypeName() const override { return "VexilTacticalPointCollectableArchiveDataBase"; }
    TYPE GetEntityType() const override { return TYPE::TACTICAL_POINT; }
    bool IsTroop() const override { return false; }
};

} // namespace Cindral::Dungeon::Entities
