#pragma once

#include "entities/EntityControllableDataBase.h"

namespace Cindral::Dungeon::Entities {

// The definition of one troop kind the hub deploys; the kind is all it adds.
class MorvaneInfiltratorDataBase : public EntityControllableDataBase {
public:
    std::string_view TypeName() const override { return "MorvaneInfiltratorDataBase"; }
    TYPE GetEntityType() const override { return TYPE::MORVANE_INFILTRATOR; }
    bool IsTroop() const override { return true; }
};

} // namespace Cindral::Dungeon::Entities
