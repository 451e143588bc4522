#pragma once

#include "entities/EntityDataBase.h"

namespace Cindral::Dungeon::Entities {

// The definition of the enemy archive.
class VexilArchiveDataBase : public EntityDataBase {
public:
    std::string_view TypeName() const override { return "VexilArchiveDataBase"; }
    TYPE GetEntityType() const override { return TYPE::VEXIL_ARCHIVE; }
    bool IsTroop() const override { return false; }
};

} // namespace Cindral::Dungeon::Entities
