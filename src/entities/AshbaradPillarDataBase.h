#pragma once

#include "entities/EntityDataBase.h"

namespace Cindral::Dungeon::Entities {

// The definition of the lord Ashbarad's pillar.
class AshbaradPillarDataBase : public EntityDataBase {
public:
    std::string_view TypeName() const override { return "AshbaradPillarDataBase"; }
    TYPE GetEntityType() const override { return TYPE::ASHBARAD_PILLAR; }
    bool IsTroop() const override { return false; }
};

} // namespace Cindral::Dungeon::Entities
