#pragma once

#include "entities/EntityControllableDataBase.h"

namespace Cindral::Dungeon::Entities {

// The definition of the rival sect's servant.
class KyrathiDrudgeDataBase : public EntityControllableDataBase {
public:
    std::string_view TypeName() const override { return "KyrathiDrudgeDataBase"; }
    TYPE GetEntityType() const override { return TYPE::KYRATHI_DRUDGE; }
    bool IsTroop() const override { return true; }
};

} // namespace Cindral::Dungeon::Entities
