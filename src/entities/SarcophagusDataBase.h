/*
 * Identifies sarcophagus definitions by type name and entity type and marks them as no troop,
 * adding no fields of its own.
 */
#pragma once

#include "entities/EntityDataBase.h"

namespace Cindral::Dungeon::Entities {

// The definition of the sarcophagus.
class SarcophagusDataBase : public EntityDataBase {
public:
    std::string_view TypeName() const override { return "SarcophagusDataBase"; }
    TYPE GetEntityType() const override { return TYPE::SARCOPHAGUS; }
    bool IsTroop() const override { return false; }
};

} // namespace Cindral::Dungeon::Entities
