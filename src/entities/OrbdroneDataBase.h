#pragma once

#include "entities/EntityControllableDataBase.h"

namespace Cindral::Dungeon::Entities {

// The definition of the commander's drone, in its least form. Here: a unit definition of the
// drone's kind, which a drone launcher names; the drone's own fields come with the drone work.
class OrbdroneDataBase : public EntityControllableDataBase {
public:
    std::string_view TypeName() const override { return "OrbdroneDataBase"; }
    TYPE GetEntityType() const override { return TYPE::ORBDRONE; }
    bool IsTroop() const override { return false; }
};

} // namespace Cindral::Dungeon::Entities
