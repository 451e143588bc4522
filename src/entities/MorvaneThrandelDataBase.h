#pragma once

#include "entities/EntityControllableDataBase.h"

namespace Cindral::Dungeon::Entities {

// The definition of one troop kind the hub deploys; the kind is all it adds.
class MorvaneThrandelDataBase : public EntityControllableDataBase {
public:
    std::string_view TypeName() const override { return "MorvaneThrandelDataBase"; }
    TYPE GetEntityType() const override { return TYPE::MORVANE_THRANDEL; }
    bool IsTroop() const override { return true; }
};

} // namespace Cindral::Dungeon::Entities
