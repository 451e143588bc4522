#pragma once

#include "data/ActionErrorConfig.h"
#include "grid/TargetUnavailableAggroInMelee.h"
#include "grid/TargetUnavailableCantTarget.h"
#include "grid/TargetUnavailableNoLineOfSight.h"
#include "grid/TargetUnavailableOutOfRange.h"
#include "platform/physics/RaycastHit.h"

#include <glm/vec3.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
}
namespace Cindral::Dungeon::Data {
class ISkill;
}
namespace Cindral::Dungeon::Entities {
class Faction;
class INode;
class INodeControllable;
}

namespace Cindral::Dungeon::Grids {

class Grid;
class GridNode;
class ITargetResearcher;

// What every target search does whatever it looks for: where it stands and faces, the
// melee-aggro lock, the filters, the area test, the line of sight and the cells it covers. The
// typed search below hands its candidates over by index.
class TargetSearchBase {
public:
    // A line-of-sight cast reports at most this many hits.
    static constexpr std::size_t kMaxFovHits = 30;

    virtual ~TargetSearchBase();
    TargetSearchBase(const TargetSearchBase&) = delete;
    TargetSearchBase& operator=(const TargetSearchBase&) = delete;

    // The entity's cell, and its position when it has one.
    void SetOrigin(const Entities::INode* entity);
    // The cell, and its position unless null.
    void SetOrigin(GridNode* node);
    // The point; the origin cell stays.
    void SetOrigin(const glm::vec3& point);
    // Remembers the origin cell's grid for the cell computation, then drops the cell.
    void SetOriginNodeToNull();
    void SetLookAt(const glm::vec3& point) { lookAt = point; }
    void SetDisableAggroMelee() { disableAggroMelee = true; }
    void SetDebug(bool value) { debug = value; }

    const glm::vec3& GetOrigin() const { return origin; }
    GridNode* GetOriginNode() const { return originNode; }
    const glm::vec3& GetLookAt() const { return lookAt; }
    const std::shared_ptr<const ITargetResearcher>& GetResearcher() const { return targetResearcher; }
    // The layers that block the line of sight: the rule's level and above.
    int GetLayerMask() const { return layerMask; }
    // The cells of the last search that asked for them.
    const std::unordered_set<GridNode*>& GetNodes() const { return nodes; }
    // The skill behind the rule, or null.
    Data::ISkill* GetSkill() const;

    // The offsets from the origin that a search looks from: for a source with skills, its
    // default search point, or each of its search points, minus its scene object's position.
    virtual std::vector<glm::vec3> GetDefaultRelativeOriginSearchPositions() const;
    virtual std::vector<glm::vec3> GetAllRelativeOriginSearchPositions() const;
    // The rule's flag.
    virtual bool AllowMovementWhenCover() const;
    // How many visible pairs of origin and destination make a candidate visible, and how many
    // seen corners keep a cell.
    virtual int GetFieldOfViewMinimumPoints() const = 0;

    // For each relative origin that sees `destination` from `start` (every one when the rule
    // has no line-of-sight level), appends the destination once; the first blocked pair of a
    // candidate is kept for its refusal.
    void InFov(const glm::vec3& start, const Entities::INode* candidate, const glm::vec3& destination,
               std::vector<glm::vec3>& points);
    // The nearest hit between the two points that blocks the view, or none: dead entities, the
    // source, the candidate and units of ignored relations never block.
    std::optional<Brasswick::Engine::RaycastHit> CheckHit(const glm::vec3& start, const glm::vec3& end,
                                                          const Entities::INode* candidate);

    // One origin of a sweep: the cell a run would stand on and the points it would look at.
    struct SweepOrigin {
        GridNode* cell = nullptr;
        std::span<const glm::vec3> lookAts;
    };
    // What runs of this search from each origin cell (as SetOrigin with the cell) and each of
    // its look-at points would find, without building any result: `found` gets one list per
    // (origin, look-at) pair, origins in order and their points in order, each holding the
    // candidates such a run finds, in the run's order. What depends on neither the origin nor
    // the facing (the candidates, the filters, their aim points, whether they may be targeted)
    // is done once for the whole sweep, the line of sight once per origin and candidate: a
    // search aimed many ways costs little more than one run. The results of the last run are
    // left as they were; the search stands on the last origin afterwards.
    // With `covered`, the cells such runs asking for them would cover are added to it, all
    // pairs together (an origin where the source is locked in melee adds none); the search
    // then faces the last look-at point.
    void Sweep(std::span<const SweepOrigin> origins, std::vector<std::vector<Entities::INode*>>& found,
               std::unordered_set<GridNode*>* covered = nullptr);

    // The point's world position minus that of the node's scene object (zero for a null point).
    static glm::vec3 OffsetFromObject(const Entities::INode& node, const Brasswick::Engine::GameObject* point);
    // The node's position plus each point's offset from its scene object, in order.
    static std::vector<glm::vec3> PointsOn(const Entities::INode& node,
                                           const std::vector<Brasswick::Engine::GameObject*>& points);

protected:
    TargetSearchBase(Entities::INode* source, std::shared_ptr<const ITargetResearcher> researcher);

    // The whole search over the typed candidates.
    void Run(bool searchNodes);
    void SetSourceNode(Entities::INode* value) { sourceNode = value; }
    // Whether the source has a move and nothing holds it in place.
    bool SourceCanMove() const;
    void AddExcluded(const Entities::INode* node) { excludedTargets.insert(node); }

    // The typed side: fill the candidate list and return its size, then answer by index.
    virtual std::size_t CollectCandidates() = 0;
    virtual Entities::INode* CandidateAt(std::size_t index) const = 0;
    virtual void DestinationsAt(std::size_t index, std::vector<glm::vec3>& points) const = 0;
    virtual void ClearResults() = 0;
    virtual void AddFound(std::size_t index, const std::vector<glm::vec3>& relativePoints) = 0;
    // A locking unit not of the target kind is left out.
    virtual void AddAggroInMelee(Entities::INode* unit) = 0;
    virtual void AddOutOfRange(std::size_t index) = 0;
    virtual void AddCantTarget(std::size_t index, Data::ActionErrorConfig::ERROR error) = 0;
    virtual void AddNoLineOfSight(std::size_t index, const glm::vec3& start, const Brasswick::Engine::RaycastHit& hit,
                                  const glm::vec3& end) = 0;

    Entities::INode* sourceNode = nullptr;

private:
    struct BlockedPair {
        glm::vec3 start;
        Brasswick::Engine::RaycastHit hit;
        glm::vec3 end;
    };

    std::vector<glm::vec3> RelativeOrigins() const;
    // Outside a run: the source's object (and, for a visibility test, the relative origins) as
    // they are now, and no remembered hits.
    void PrepareOutsideRun(bool withOrigins);
    // Whether an entity hit by a sight ray lets the view through.
    bool SeesThrough(const Brasswick::Engine::GameObject& owner);
    // The caches a run keeps about its source, set again at the start of each run.
    void RememberSource();
    // The units that hold the source in melee, when the lock applies; else none.
    std::vector<Entities::INodeControllable*> AggroMelee() const;
    bool UsesAggroMeleeRule() const;
    // Whether the candidate passes stealth, constraints, exclusion, owner and relation.
    bool PassesFilters(Entities::INode* candidate) const;
    bool InRange(const std::vector<glm::vec3>& destinations, const std::vector<glm::vec3>& relativeOrigins) const;
    // Refills `into` with the cells a run from the current origin and look-at covers.
    void SearchNodes(const std::vector<glm::vec3>& relativeOrigins, const std::vector<Entities::INode*>& found,
                     std::unordered_set<GridNode*>& into);
    // Fewer seen corners than the minimum.
    bool IsHidden(const GridNode& cell);

    glm::vec3 origin{0.0f};
    GridNode* originNode = nullptr;
    glm::vec3 lookAt{0.0f};
    bool disableAggroMelee = false;
    bool debug = false;
    std::shared_ptr<const ITargetResearcher> targetResearcher;
    std::unordered_set<const Entities::INode*> excludedTargets;
    std::unordered_set<GridNode*> nodes;
    // The cells of one pair of a sweep, before they join the sweep's; keeps its room.
    std::unordered_set<GridNode*> sweepNodes;
    // Per cell of the grid (x * depth + z), during a cell computation: 0 untested, 1 seen,
    // 2 hidden. Kept between runs so a run allocates nothing for it.
    std::vector<std::uint8_t> hiddenCells;
    // Per run, whether a unit or prop hit by a sight ray lets the view through (dead, or of an
    // ignored relation): neither changes during a search, and the test is costly per hit. A
    // search meets few of them; the list keeps its room between runs.
    std::vector<std::pair<const Brasswick::Engine::GameObject*, bool>> seeThrough;
    const Brasswick::Engine::GameObject* sourceObject = nullptr;
    const Entities::Faction* sourceFaction = nullptr;
    // The scene object of the last candidate a sight ray was tested for: its several rays
    // share one lookup. Dropped with the other caches of a run.
    const Entities::INode* objectOwner = nullptr;
    const Brasswick::Engine::GameObject* ownerObject = nullptr;
    // Inside a run the caches and origins above hold; a visibility test asked outside one
    // sets them up for itself.
    bool running = false;
    // The first blocked pair of the candidate under test.
    std::optional<BlockedPair> firstBlocked;
    std::vector<glm::vec3> cachedInFovPoints;
    std::vector<glm::vec3> destinationPoints;
    std::vector<glm::vec3> relativeOrigins;
    std::array<Brasswick::Engine::RaycastHit, kMaxFovHits> fovHitResults{};
    int layerMask = 0;
    Grid* grid = nullptr;
};

// The search for one kind of target T by a source S, giving result records I. A search fills
// the steps: its candidates, the points it aims at on them, and how a result is built.
template <class S, class T, class I>
class TargetSearch : public TargetSearchBase {
public:
    using Unavailable = ITargetUnavailable<S, T>;

    TargetSearch(S* source, std::shared_ptr<const ITargetResearcher> researcher)
        : TargetSearchBase(source, std::move(researcher)), source(source)
    {
    }

    S* Source() const { return source; }
    void Source(S* value)
    {
        source = value;
        SetSourceNode(value);
    }
    void AddExcludedTarget(T* target) { AddExcluded(target); }
    template <class Range>
    void AddExcludedTargets(const Range& targets)
    {
        for (T* target : targets) AddExcludedTarget(target);
    }

    using TargetSearchBase::InFov;
    // The four-argument test for each of the candidate's destination points, in order.
    void InFov(const glm::vec3& start, T* candidate, std::vector<glm::vec3>& points)
    {
        for (const glm::vec3& destination : GetDestinationSearchPoints(candidate)) {
            InFov(start, candidate, destination, points);
        }
    }

    // Refills the found and refused lists; with `searchNodes`, also the covered cells.
    void SearchTarget(bool searchNodes) { Run(searchNodes); }
    const std::vector<std::shared_ptr<I>>& GetTargets() const { return targets; }
    const std::vector<std::shared_ptr<Unavailable>>& GetUnavailableTargets() const { return unavailableTargets; }

    virtual std::vector<glm::vec3> GetDestinationSearchPoints(T* target) const = 0;
    virtual std::vector<T*> GetSearchableElements() const = 0;
    virtual std::shared_ptr<I> CreateInfo(GridNode* searchNode, T* target, const std::vector<glm::vec3>& relativePoints) = 0;
    // The point a result aims at whatever is drawn; none by default.
    virtual std::optional<glm::vec3> GetDefaultRelativePoint(T*) const { return std::nullopt; }

protected:
    std::size_t CollectCandidates() override
    {
        candidates = GetSearchableElements();
        return candidates.size();
    }
    Entities::INode* CandidateAt(std::size_t index) const override { return candidates[index]; }
    void DestinationsAt(std::size_t index, std::vector<glm::vec3>& points) const override
    {
        points = GetDestinationSearchPoints(candidates[index]);
    }
    void ClearResults() override
    {
        targets.clear();
        unavailableTargets.clear();
    }
    void AddFound(std::size_t index, const std::vector<glm::vec3>& relativePoints) override
    {
        if (auto info = CreateInfo(nullptr, candidates[index], relativePoints)) targets.push_back(std::move(info));
    }
    void AddAggroInMelee(Entities::INode* unit) override
    {
        if (T* target = dynamic_cast<T*>(unit)) {
            unavailableTargets.push_back(std::make_shared<TargetUnavailableAggroInMelee<S, T>>(source, target));
        }
    }
    void AddOutOfRange(std::size_t index) override
    {
        unavailableTargets.push_back(std::make_shared<TargetUnavailableOutOfRange<S, T>>(source, candidates[index]));
    }
    void AddCantTarget(std::size_t index, Data::ActionErrorConfig::ERROR error) override
    {
        unavailableTargets.push_back(
            std::make_shared<TargetUnavailableCantTarget<S, T>>(source, candidates[index], error));
    }
    void AddNoLineOfSight(std::size_t index, const glm::vec3& start, const Brasswick::Engine::RaycastHit& hit,
                          const glm::vec3& end) override
    {
        unavailableTargets.push_back(
            std::make_shared<TargetUnavailableNoLineOfSight<S, T>>(source, candidates[index], start, hit, end));
    }

    S* source = nullptr;

private:
    std::vector<T*> candidates;
    std::vector<std::shared_ptr<I>> targets;
    std::vector<std::shared_ptr<Unavailable>> unavailableTargets;
};

} // namespace Cindral::Dungeon::Grids
