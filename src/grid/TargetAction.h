#pragma once

#include <glm/vec3.hpp>

#include <memory>
#include <optional>
#include <vector>

namespace Cindral::Dungeon::Data {
class ISkill;
}
namespace Cindral::Dungeon::Entities {
class INode;
}

namespace Cindral::Dungeon::Grids {

template <class T>
class BFSData;
class GridNode;
class GridPath;
class TargetDestroyableInfo;
class TargetDestroyableSearch;
class TargetNodeMitesTrapInfo;
class TargetTacticalPointCollectableInfo;

// The enemy AI's plan for one action: whom it targets (destroyables, collectables or swarm
// traps), the move to make first, and for a cone attack the prepared search and aimed point.
// The skill a plan is made for is not kept.
class TargetAction {
public:
    using DestroyableInfos = std::vector<std::shared_ptr<Grids::TargetDestroyableInfo>>;
    using CollectableInfos = std::vector<std::shared_ptr<Grids::TargetTacticalPointCollectableInfo>>;
    using MiteTrapInfos = std::vector<std::shared_ptr<Grids::TargetNodeMitesTrapInfo>>;
    using Skill = std::shared_ptr<Data::ISkill>;

    TargetAction();
    explicit TargetAction(std::shared_ptr<Grids::TargetNodeMitesTrapInfo> info);
    explicit TargetAction(MiteTrapInfos infos);
    TargetAction(const Skill& skill, std::shared_ptr<Grids::TargetDestroyableInfo> info);
    TargetAction(const Skill& skill, DestroyableInfos infos);
    TargetAction(const Skill& skill, std::shared_ptr<Grids::TargetDestroyableSearch> coneSearch,
                 const glm::vec3& aimedPoint);
    TargetAction(const Skill& skill, std::shared_ptr<Grids::TargetTacticalPointCollectableInfo> info);
    TargetAction(const Skill& skill, CollectableInfos infos);
    ~TargetAction();

    const std::optional<DestroyableInfos>& TargetInfos() const { return targetInfos; }
    void TargetInfos(std::optional<DestroyableInfos> value) { targetInfos = std::move(value); }
    const std::optional<CollectableInfos>& TargetCollectableInfos() const { return targetCollectableInfos; }
    void TargetCollectableInfos(std::optional<CollectableInfos> value) { targetCollectableInfos = std::move(value); }
    const std::optional<MiteTrapInfos>& TargetMiteTrapInfos() const { return targetMiteTrapInfos; }
    void TargetMiteTrapInfos(std::optional<MiteTrapInfos> value) { targetMiteTrapInfos = std::move(value); }
    const std::shared_ptr<GridPath>& Path() const { return path; }
    void Path(std::shared_ptr<GridPath> value) { path = std::move(value); }
    const std::shared_ptr<const BFSData<GridNode>>& Destination() const { return destination; }
    void Destination(std::shared_ptr<const BFSData<GridNode>> value) { destination = std::move(value); }

    // The first result of each list; null when the list is absent or empty.
    std::shared_ptr<Grids::TargetDestroyableInfo> TargetDestroyableInfo() const;
    std::shared_ptr<Grids::TargetTacticalPointCollectableInfo> TargetCollectableInfo() const;
    std::shared_ptr<Grids::TargetNodeMitesTrapInfo> TargetNodeMitesTrapInfo() const;

    void AddMove(std::shared_ptr<GridPath> movePath, std::shared_ptr<const BFSData<GridNode>> moveDestination);
    // The first destroyable's target when that list is set, else the first collectable's, else
    // the first trap's; a set but empty list gives null.
    Entities::INode* GetTarget() const;

    // Read by the AI node that prepares a cone attack.
    std::shared_ptr<Grids::TargetDestroyableSearch> targetDestroyableSearchCone;
    glm::vec3 targetPositionCone{0.0f};

private:
    std::optional<DestroyableInfos> targetInfos;
    std::optional<CollectableInfos> targetCollectableInfos;
    std::optional<MiteTrapInfos> targetMiteTrapInfos;
    std::shared_ptr<GridPath> path;
    std::shared_ptr<const BFSData<GridNode>> destination;
};

} // namespace Cindral::Dungeon::Grids
