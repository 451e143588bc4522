#pragma once

#include "entities/EntityDataBase.h"

namespace Cindral::Dungeon::Entities {

// The definition of a boss lord's throne.
class ThroneDataBase : public EntityDataBase {
public:
    std::string_view TypeName() const override { return "ThroneDataBase"; }
    TYPE GetEntityType() const override { return TYPE::THRONE; }
    bool IsTroop() const override { return false; }
};

} // namespace Cindral::Dungeon::Entities
