#pragma once

#include "entities/EntityDataBase.h"

namespace Cindral::Dungeon::Entities {

// The definition of the Raggant spawner.
class RaggantSpawnDataBase : public EntityDataBase {
public:
    std::string_view TypeName() const override { return "RaggantSpawnDataBase"; }
    TYPE GetEntityType() const override { return TYPE::RAGGANT_SPAWN; }
    bool IsTroop() const override { return false; }
};

} // namespace Cindral::Dungeon::Entities
