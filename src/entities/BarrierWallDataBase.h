#pragma once

#include "entities/EntityDataBase.h"

namespace Cindral::Dungeon::Entities {

// The definition of the laser barrier wall.
class BarrierWallDataBase : public EntityDataBase {
public:
    std::string_view TypeName() const override { return "BarrierWallDataBase"; }
    TYPE GetEntityType() const override { return TYPE::BARRIER_WALL; }
    bool IsTroop() const override { return false; }
};

} // namespace Cindral::Dungeon::Entities
