#pragma once

#include "entities/EntityControllableDataBase.h"

namespace Cindral::Dungeon::Entities {

// The definition of one troop kind the hub deploys; the kind is all it adds.
class HalvanniVanguardMeleeDataBase : public EntityControllableDataBase {
public:
    std::string_view TypeName() const override { return "HalvanniVanguardMeleeDataBase"; }
    TYPE GetEntityType() const override { return TYPE::HALVANNI_VANGUARD_MELEE; }
    bool IsTroop() const override { return true; }
};

} // namespace Cindral::Dungeon::Entities
