#pragma once

#include "entities/EntityControllableDataBase.h"

namespace Cindral::Dungeon::Entities {

// The definition of one troop kind the hub deploys; the kind is all it adds.
class HalvanniVanguardDataBase : public EntityControllableDataBase {
public:
    std::string_view TypeName() const override { return "HalvanniVanguardDataBase"; }
    TYPE GetEntityType() const override { return TYPE::HALVANNI_VANGUARD; }
    bool IsTroop() const override { return true; }
};

} // namespace Cindral::Dungeon::Entities
