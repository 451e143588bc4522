#pragma once

#include "entities/EntityControllableDataBase.h"

namespace Cindral::Dungeon::Entities {

// The definition of one troop kind the hub deploys; the kind is all it adds.
class DrudgeDataBase : public EntityControllableDataBase {
public:
    std::string_view TypeName() const override { return "DrudgeDataBase"; }
    TYPE GetEntityType() const override { return TYPE::DRUDGE; }
    bool IsTroop() const override { return true; }
};

} // namespace Cindral::Dungeon::Entities
