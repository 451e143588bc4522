#pragma once

#include "entities/EntityDataBase.h"

namespace Cindral::Dungeon::Entities {

// The definition of the laser barrier.
class BarrierDataBase : public EntityDataBase {
public:
    std::string_view TypeName() const override { return "BarrierDataBase"; }
    TYPE GetEntityType() const override { return TYPE::BARRIER; }
    bool IsTroop() const override { return false; }
};

} // namespace Cindral::Dungeon::Entities
