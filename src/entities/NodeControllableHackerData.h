#pragma once

#include "entities/NodeControllableData.h"
#include "framework/Utils/ValueRange.h"

#include <memory>

namespace Cindral::Dungeon::Grids {
class TargetResearcherLumivell;
}

namespace Cindral::Dungeon::Entities {

// The saved record of a player's unit that collects cognition points: the unit record plus its
// data-net researcher, which reaches as far as the unit's current data-net radius attribute.
// The researcher is not saved: set-up builds one, and a restore builds one for the loaded
// record, so it always reads the attributes of the record in use.
class NodeControllableHackerData : public NodeControllableData {
public:
    NodeControllableHackerData();
    ~NodeControllableHackerData() override;

    void SetupKind(const EntityControllableDataBase* definition) override;
    void InjectKind(NodeControllableData& old, NodeControllableData& loaded) override;

    // 0 to the current data-net radius attribute (read without constraints); the range asked
    // for is not used.
    Brasswick::Utils::ValueRangeFloat GetLumivellRange(const Brasswick::Utils::ValueRangeFloat& range);

    // Not saved. Null until set-up. (The definition's radius number copied by the unit record
    // stays reachable as NodeControllableData::lumivellRadius.)
    std::shared_ptr<Grids::TargetResearcherLumivell> lumivellRadius;

private:
    // A researcher over this record's range. It may be held past the record (a query keeps
    // it); it then reaches nowhere instead of reading a freed record.
    std::shared_ptr<Grids::TargetResearcherLumivell> NewLumivellRadius();
    std::shared_ptr<NodeControllableHackerData*> self;
};

} // namespace Cindral::Dungeon::Entities
