#pragma once

#include "entities/EntityDataBase.h"

namespace Cindral::Dungeon::Entities {

// The definition of the swarm trap.
class MitesTrapDataBase : public EntityDataBase {
public:
    std::string_view TypeName() const override { return "MitesTrapDataBase"; }
    TYPE GetEntityType() const override { return TYPE::MITES_TRAP; }
    bool IsTroop() const override { return false; }
};

} // namespace Cindral::Dungeon::Entities
