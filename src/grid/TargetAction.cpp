/*
 * Holds one planned action: its targets, an optional move and the cone attack's data. Each
 * constructor that takes targets fills one of three optional lists, and the setters can change
 * them later. GetTarget picks the first list that is set, in a fixed order, and reads its first
 * entry, while the move is stored apart and plays no part in that choice.
 */
#include "grid/TargetAction.h"

#include "entities/INodeDestroyable.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "grid/BFSData.h"
#include "grid/GridPath.h"
#include "grid/TargetDestroyableInfo.h"
#include "grid/TargetDestroyableSearch.h"
#include "grid/TargetNodeMitesTrapInfo.h"
#include "grid/TargetTacticalPointCollectableInfo.h"

namespace Cindral::Dungeon::Grids {

namespace {

template <class I>
std::shared_ptr<I> First(const std::optional<std::vector<std::shared_ptr<I>>>& infos)
{
    // An absent list and an empty one look the same to callers of this helper; GetTarget tells
    // them apart itself.
    return infos && !infos->empty() ? infos->front() : nullptr;
}

} // namespace

TargetAction::TargetAction() = default;

// A single info becomes a list of one. A null info still makes the list set, so its first entry is
// null.
TargetAction::TargetAction(std::shared_ptr<Grids::TargetNodeMitesTrapInfo> info)
    : targetMiteTrapInfos(MiteTrapInfos{std::move(info)})
{
}

TargetAction::TargetAction(MiteTrapInfos infos) : targetMiteTrapInfos(std::move(infos)) {}

// Inside the class, TargetDestroyableInfo names the method, so the type needs the Grids:: prefix.
TargetAction::TargetAction(const Skill&, std::shared_ptr<Grids::TargetDestroyableInfo> info)
    : targetInfos(DestroyableInfos{std::move(info)})
{
}

TargetAction::TargetAction(const Skill&, DestroyableInfos infos) : targetInfos(std::move(infos)) {}

// Sets no target list, so GetTarget gives null for such a plan until a list is set.
TargetAction::TargetAction(const Skill&, std::shared_ptr<Grids::TargetDestroyableSearch> coneSearch,
                           const glm::vec3& aimedPoint)
    : targetDestroyableSearchCone(std::move(coneSearch)), targetPositionCone(aimedPoint)
{
}

TargetAction::TargetAction(const Skill&, std::shared_ptr<Grids::TargetTacticalPointCollectableInfo> info)
    : targetCollectableInfos(CollectableInfos{std::move(info)})
{
}

TargetAction::TargetAction(const Skill&, CollectableInfos infos) : targetCollectableInfos(std::move(infos)) {}

TargetAction::~TargetAction() = default;

std::shared_ptr<Grids::TargetDestroyableInfo> TargetAction::TargetDestroyableInfo() const
{
    return First(targetInfos);
}

std::shared_ptr<Grids::TargetTacticalPointCollectableInfo> TargetAction::TargetCollectableInfo() const
{
    return First(targetCollectableInfos);
}

std::shared_ptr<Grids::TargetNodeMitesTrapInfo> TargetAction::TargetNodeMitesTrapInfo() const
{
    return First(targetMiteTrapInfos);
}

// Replaces path and destination together, dropping any earlier move and leaving the targets alone.
void TargetAction::AddMove(std::shared_ptr<GridPath> movePath, std::shared_ptr<const BFSData<GridNode>> moveDestination)
{
    path = std::move(movePath);
    destination = std::move(moveDestination);
}

Entities::INode* TargetAction::GetTarget() const
{
    // Tests whether the list is set, not whether it has entries: an empty destroyable list beside
    // one collectable gives null, not the collectable.
    if (targetInfos) {
        const auto first = TargetDestroyableInfo();
        return first ? first->GetTarget() : nullptr;
    }
    if (targetCollectableInfos) {
        const auto first = TargetCollectableInfo();
        return first ? first->GetTarget() : nullptr;
    }
    if (targetMiteTrapInfos) {
        const auto first = TargetNodeMitesTrapInfo();
        return first ? first->GetTarget() : nullptr;
    }
    return nullptr;
}

} // namespace Cindral::Dungeon::Grids
