#pragma once

#include "entities/EntityControllableDataBase.h"

namespace Cindral::Dungeon::Entities {

// The definition of one troop kind the hub deploys; the kind is all it adds.
class HalvanniRangerDataBase : public EntityControllableDataBase {
public:
    std::string_view TypeName() const override { return "HalvanniRangerDataBase"; }
    TYPE GetEntityType() const override { return TYPE::HALVANNI_RANGER; }
    bool IsTroop() const override { return true; }
};

} // namespace Cindral::Dungeon::Entities
