/*
 * Keeps a collector record supplied with a researcher whose range follows the record's attributes.
 * Set-up and restore both go through NewLumivellRadius, which hands the researcher a callback into
 * GetLumivellRange rather than a fixed number.
 */
#include "entities/NodeControllableHackerData.h"

#include "data/AttributeLumivellRadius.h"
#include "grid/TargetResearcherLumivell.h"

namespace Cindral::Dungeon::Entities {

// The handle is owned by the record, so it expires when the record is destroyed; the researcher's
// callback relies on that.
NodeControllableHackerData::NodeControllableHackerData() : self(std::make_shared<NodeControllableHackerData*>(this)) {}

NodeControllableHackerData::~NodeControllableHackerData() = default;

void NodeControllableHackerData::SetupKind(const EntityControllableDataBase* definition)
{
    NodeControllableData::SetupKind(definition);
    lumivellRadius = NewLumivellRadius();
}

void NodeControllableHackerData::InjectKind(NodeControllableData& old, NodeControllableData& loaded)
{
    NodeControllableData::InjectKind(old, loaded);
    if (auto* hacker = dynamic_cast<NodeControllableHackerData*>(&loaded)) {
        // Built on the loaded record, not on this one, so that the callback reads the loaded
        // attributes.
        hacker->lumivellRadius = hacker->NewLumivellRadius();
    }
}

Brasswick::Utils::ValueRangeFloat NodeControllableHackerData::GetLumivellRange(
    const Brasswick::Utils::ValueRangeFloat& /*range*/)
{
    return {0.0f, attributes.GetValue<Data::AttributeLumivellRadius>()};
}

std::shared_ptr<Grids::TargetResearcherLumivell> NodeControllableHackerData::NewLumivellRadius()
{
    std::weak_ptr<NodeControllableHackerData*> record = self;
    return std::make_shared<Grids::TargetResearcherLumivell>(
        [record](const Brasswick::Utils::ValueRangeFloat& range) -> Brasswick::Utils::ValueRangeFloat {
            // An expired handle gives a default range instead of following a dangling pointer.
            const auto held = record.lock();
            return held ? (*held)->GetLumivellRange(range) : Brasswick::Utils::ValueRangeFloat{};
        });
}

} // namespace Cindral::Dungeon::Entities
