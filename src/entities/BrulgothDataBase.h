#pragma once

#include "entities/EntityControllableDataBase.h"

namespace Cindral::Dungeon::Entities {

// The definition of one troop kind the hub deploys; the kind is all it adds.
class BrulgothDataBase : public EntityControllableDataBase {
public:
    std::string_view TypeName() const override { return "BrulgothDataBase"; }
    TYPE GetEntityType() const override { return TYPE::BRULGOTH; }
    bool IsTroop() const override { return true; }
};

} // namespace Cindral::Dungeon::Entities
