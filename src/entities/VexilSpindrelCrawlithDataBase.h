#pragma once

#include "entities/EntityControllableDataBase.h"

namespace Cindral::Dungeon::Entities {

// The definition of the enemy's Spindrel crawlith.
class VexilSpindrelCrawlithDataBase : public EntityControllableDataBase {
public:
    std::string_view TypeName() const override { return "VexilSpindrelCrawlithDataBase"; }
    TYPE GetEntityType() const override { return TYPE::VEXIL_SPINDREL_CRAWLITH; }
    bool IsTroop() const override { return false; }
};

} // namespace Cindral::Dungeon::Entities
