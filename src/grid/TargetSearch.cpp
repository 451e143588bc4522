/*
 * Narrows collected candidates in stages: the filters, the area test, the rule's own refusal, then
 * the line of sight, with the covered cells gathered last on request. Run does this for the
 * current origin and facing and reports through the virtual Add calls; Sweep does it for many
 * origins and facings and returns plain entity lists. Both refresh the cached source data and
 * raise `running` before testing sight, because InFov and CheckHit rebuild that data on every call
 * while the flag is down. The origin has to be set before the relative origins are taken, since
 * they and the melee lock depend on the origin cell.
 */
#include "grid/TargetSearch.h"

#include "data/BuffContainer.h"
#include "data/BuffStealth.h"
#include "data/ISkill.h"
#include "data/ISkillExtensions.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "entities/Faction.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeExtension.h"
#include "entities/INodeSkillable.h"
#include "entities/Node.h"
#include "entities/Player.h"
#include "framework/rendering/Engine3DLayer.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "framework/rendering/NodeRenderer3DCollider.h"
#include "grid/AreaRange.h"
#include "grid/Grid.h"
#include "grid/GridNode.h"
#include "grid/ITargetResearcher.h"
#include "grid/TargetSearchConstraint.h"
#include "helpers/SearchAllConstraints.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "helpers/SearchINodeSkillableConstraints.h"
#include "platform/physics/Physics.h"
#include "platform/render/Ray.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <span>

namespace Cindral::Dungeon::Grids {

namespace {

using Entities::Faction;
using RELATION_TYPE = Faction::RELATION_TYPE;

// Null when the node belongs to no player or the player has no faction; Relation turns that into
// NONE. The pointer is borrowed and does not keep the faction alive.
const Faction* FactionOf(const Entities::INode* node)
{
    const auto* member = dynamic_cast<const Entities::INodePlayer*>(node);
    const std::shared_ptr<Entities::Player> side = member ? member->GetPlayer() : nullptr;
    return side ? side->faction.get() : nullptr;
}

// The relation of the side of faction `mine` towards `to`'s side; NONE when either has no side.
RELATION_TYPE Relation(const Faction* mine, const Entities::INode* to)
{
    const Faction* theirs = FactionOf(to);
    return mine && theirs ? mine->Compare(theirs) : RELATION_TYPE::NONE;
}

// An empty list contains nothing, so a rule without target relations lets no candidate through
// PassesFilters.
bool Contains(const std::vector<RELATION_TYPE>& relations, RELATION_TYPE relation)
{
    return std::find(relations.begin(), relations.end(), relation) != relations.end();
}

// Marks a run (or sweep) as under way while it lives: the caches of the run hold meanwhile.
struct RunningFlag {
    explicit RunningFlag(bool& flag) : running(flag) { running = true; }
    // Lowering the flag in the destructor covers the early return of a locked run as well as an
    // exception, so later visibility tests outside a run set up their own data again.
    ~RunningFlag() { running = false; }
    // A copy would lower the flag when it died, while the run it belongs to was still going.
    RunningFlag(const RunningFlag&) = delete;
    RunningFlag& operator=(const RunningFlag&) = delete;
    bool& running;
};

// Whether `area`, seen from `origin` plus any of the offsets and looking at `lookAt`, holds any
// of the destinations.
bool AnyInArea(const AreaRange& area, const AreaRange::ValueRangeFloat& range, const glm::vec3& origin,
               const std::vector<glm::vec3>& offsets, const glm::vec3& lookAt, const std::vector<glm::vec3>& destinations)
{
    for (const glm::vec3& destination : destinations) {
        for (const glm::vec3& offset : offsets) {
            // Only the viewpoint is shifted by the offset; the look-at point is the same world
            // position for each of them. An empty list of offsets or destinations gives false.
            if (area.InArea(origin + offset, lookAt, destination, &range)) return true;
        }
    }
    return false;
}

// The scene object of an entity: the object its component sits on.
const Brasswick::Engine::GameObject* ObjectOf(const Entities::INode* node)
{
    // An entity that is itself a component gives its own object; otherwise the object of its grid
    // node is used. A null node fails both lookups and gives null.
    if (const auto* component = dynamic_cast<const Brasswick::Engine::Component*>(node)) return component->GetGameObject();
    const Entities::Node* grid = node ? const_cast<Entities::INode*>(node)->Get() : nullptr;
    return grid ? grid->GetGameObject() : nullptr;
}

// The object of the entity whose renderer owns the collider that was hit; null for walls,
// props and floor.
const Brasswick::Engine::GameObject* EntityObjectBehind(const Brasswick::Engine::RaycastHit& hit)
{
    // Any missing link in the chain from hit object to collider part to renderer ends in null,
    // which CheckHit treats as a solid obstacle.
    const Brasswick::Engine::GameObject* object = hit.Object();
    const auto* part = object ? object->GetComponent<Brasswick::Rendering::NodeRenderer3DCollider>() : nullptr;
    const Brasswick::Rendering::NodeRenderer3D* renderer = part ? part->GetNodeRenderer() : nullptr;
    return renderer ? renderer->GetGameObject() : nullptr;
}

// Corners are looked at from this high above the floor, as a unit standing there would be seen.
constexpr float kCornerHeight = 1.1f;

} // namespace

// The search starts out looking at its own origin, so a directed area needs SetLookAt first. The
// sight mask is computed once from the rule's level; without a rule it stays 0, which makes
// CheckHit return before anything reads the rule.
TargetSearchBase::TargetSearchBase(Entities::INode* source, std::shared_ptr<const ITargetResearcher> researcher)
    : sourceNode(source), targetResearcher(std::move(researcher))
{
    SetOrigin(static_cast<const Entities::INode*>(source));
    lookAt = origin;
    if (targetResearcher) {
        layerMask = Brasswick::Rendering::Engine3DLayer::GetLayersMaskSuperiorOrEqual(targetResearcher->GetFovLevel());
    }
}

TargetSearchBase::~TargetSearchBase() = default;

// With the point at (5, 1, 2) and the node's object at (4, 0, 2), the offset is (1, 1, 0). Without
// a scene object the point's world position is returned unchanged.
glm::vec3 TargetSearchBase::OffsetFromObject(const Entities::INode& node, const Brasswick::Engine::GameObject* point)
{
    if (!point) return glm::vec3(0.0f);
    const Brasswick::Engine::GameObject* object = ObjectOf(&node);
    const glm::vec3 base = object ? object->GetTransform().Position() : glm::vec3(0.0f);
    return point->GetTransform().Position() - base;
}

std::vector<glm::vec3> TargetSearchBase::PointsOn(const Entities::INode& node,
                                                  const std::vector<Brasswick::Engine::GameObject*>& points)
{
    std::vector<glm::vec3> found;
    found.reserve(points.size());
    const glm::vec3 position = node.GetPosition();
    // The node's object is looked up once: finding it is a cross cast, and every point shares it.
    const Brasswick::Engine::GameObject* object = ObjectOf(&node);
    const glm::vec3 base = object ? object->GetTransform().Position() : glm::vec3(0.0f);
    for (const Brasswick::Engine::GameObject* point : points) {
        // Null points are skipped, so the result can be shorter than the input and indices need
        // not match. The offset is put on the node's own position, not its object's: node (10, 0,
        // 4), object (9, 0, 4) and point (9, 1.5, 4) give (10, 1.5, 4).
        if (point) found.push_back(position + (point->GetTransform().Position() - base));
    }
    return found;
}

void TargetSearchBase::SetOrigin(const Entities::INode* entity)
{
    // A null entity and an entity without a cell both clear the origin cell and leave the position
    // as it was.
    SetOrigin(entity ? entity->GetGridNode() : nullptr);
}

void TargetSearchBase::SetOrigin(GridNode* node)
{
    originNode = node;
    if (node) origin = node->Position();
}

void TargetSearchBase::SetOrigin(const glm::vec3& point)
{
    origin = point;
}

void TargetSearchBase::SetOriginNodeToNull()
{
    // The grid has to be read before the cell is dropped. A second call finds no cell and keeps
    // the grid remembered by the first.
    if (originNode) grid = originNode->GetGrid();
    originNode = nullptr;
}

Data::ISkill* TargetSearchBase::GetSkill() const
{
    return Data::SkillBehaviourTargetInfo::SkillOf(targetResearcher.get());
}

std::vector<glm::vec3> TargetSearchBase::GetDefaultRelativeOriginSearchPositions() const
{
    const auto* skillable = dynamic_cast<const Entities::INodeSkillable*>(sourceNode);
    if (!skillable) return {};
    return {OffsetFromObject(*skillable, skillable->GetDefaultSearchPoint())};
}

std::vector<glm::vec3> TargetSearchBase::GetAllRelativeOriginSearchPositions() const
{
    const auto* skillable = dynamic_cast<const Entities::INodeSkillable*>(sourceNode);
    std::vector<glm::vec3> offsets;
    if (!skillable) return offsets;
    for (const Brasswick::Engine::GameObject* point : skillable->GetSearchPoints()) {
        // A null search point still adds an origin, with a zero offset, unlike in PointsOn where
        // it is left out.
        offsets.push_back(OffsetFromObject(*skillable, point));
    }
    return offsets;
}

bool TargetSearchBase::AllowMovementWhenCover() const
{
    return targetResearcher && targetResearcher->AllowMovementWhenCover();
}

bool TargetSearchBase::SourceCanMove() const
{
    auto* skillable = dynamic_cast<Entities::INodeSkillable*>(sourceNode);
    return skillable && Config::SearchINodeSkillableConstraints::CanMove(skillable);
}

std::vector<glm::vec3> TargetSearchBase::RelativeOrigins() const
{
    // Without an origin cell the search looks from the origin point itself, and the search points
    // of the source are not used.
    if (!originNode) return {glm::vec3(0.0f)};
    if (targetResearcher && targetResearcher->SearchOnlyOnDefaultSearchPoint()) {
        return GetDefaultRelativeOriginSearchPositions();
    }
    return GetAllRelativeOriginSearchPositions();
}

bool TargetSearchBase::UsesAggroMeleeRule() const
{
    if (disableAggroMelee) return false;
    const Data::ISkill* skill = GetSkill();
    return skill && Data::ISkillExtensions::UseAggroMeleeRule(*skill)
        && dynamic_cast<Entities::INodeSkillable*>(sourceNode);
}

std::vector<Entities::INodeControllable*> TargetSearchBase::AggroMelee() const
{
    // Dropping the origin cell also lifts the melee lock, as the holding units are looked up
    // around that cell.
    if (!originNode || !UsesAggroMeleeRule()) return {};
    return Config::SearchINodeControllableFactory::GetMeleeAggro(dynamic_cast<Entities::INodeSkillable*>(sourceNode),
                                                                 originNode);
}

// Needs sourceFaction from RememberSource. The order matters to constraints that count: a
// stealthed candidate is refused before they see it, while an excluded one, or the source itself,
// still reaches them. A candidate without a faction has relation NONE and passes only if the rule
// lists NONE.
bool TargetSearchBase::PassesFilters(Entities::INode* candidate) const
{
    const ITargetResearcher& rule = *targetResearcher;
    if (!rule.CanTargetStealth()) {
        if (auto* buffable = dynamic_cast<Entities::INodeBuffable*>(candidate);
            buffable && buffable->GetBuffs().Has<Data::BuffStealth>()) {
            return false;
        }
    }
    if (const auto* constraints = rule.GetConstraints()) {
        bool valid = true;
        // Every constraint runs, even after one refused: some count what they saw.
        for (const auto& constraint : *constraints) {
            if (constraint && !constraint->IsValid(candidate)) valid = false;
        }
        if (!valid) return false;
    }
    if (excludedTargets.contains(candidate)) return false;
    if (!rule.CanTargetOwner() && candidate == sourceNode) return false;
    return Contains(rule.GetTargetRelations(), Relation(sourceFaction, candidate));
}

bool TargetSearchBase::InRange(const std::vector<glm::vec3>& destinations,
                               const std::vector<glm::vec3>& origins) const
{
    const AreaRange* area = targetResearcher->GetAreaRange();
    // A rule without an area reaches nothing, so Run reports each filtered candidate as out of
    // range.
    if (!area) return false;
    return AnyInArea(*area, area->GetRange(), origin, origins, lookAt, destinations);
}

void TargetSearchBase::Run(bool searchNodes)
{
    // Results are cleared before the rule is checked, so a search without a rule ends with empty
    // lists instead of the previous ones.
    ClearResults();
    if (!targetResearcher) return;
    RememberSource();
    const RunningFlag inRun{running};
    const std::vector<Entities::INodeControllable*> lockers = AggroMelee();
    if (!lockers.empty()) {
        // A locked source ends the run here: the units holding it are the only entries reported,
        // and neither candidates nor cells are looked at.
        for (Entities::INodeControllable* unit : lockers) AddAggroInMelee(unit);
        return;
    }
    relativeOrigins = RelativeOrigins();
    std::vector<Entities::INode*> found;
    const std::size_t count = CollectCandidates();
    for (std::size_t index = 0; index < count; ++index) {
        Entities::INode* candidate = CandidateAt(index);
        // Candidates refused by the filters leave no record; only the later stages produce a
        // refusal with a reason.
        if (!candidate || !PassesFilters(candidate)) continue;
        DestinationsAt(index, destinationPoints);
        // The area test comes before the sight test so that rays are cast only for candidates in
        // range.
        if (!InRange(destinationPoints, relativeOrigins)) {
            AddOutOfRange(index);
            continue;
        }
        if (const auto error = targetResearcher->CanTarget(candidate); error != Data::ActionErrorConfig::ERROR::NONE) {
            AddCantTarget(index, error);
            continue;
        }
        cachedInFovPoints.clear();
        firstBlocked.reset();
        for (const glm::vec3& destination : destinationPoints) InFov(origin, candidate, destination, cachedInFovPoints);
        // Pairs are counted, not distinct points: with 2 origins and 3 destinations up to 6
        // entries arise, and a minimum of 2 is met by one destination seen from both origins.
        if (static_cast<int>(cachedInFovPoints.size()) >= GetFieldOfViewMinimumPoints()) {
            const glm::vec3 centre = candidate->GetCenterPosition();
            // Found points are stored relative to the target's centre: (2, 1, 5) with the centre
            // at (2, 0.5, 5) becomes (0, 0.5, 0).
            for (glm::vec3& point : cachedInFovPoints) point -= centre;
            AddFound(index, cachedInFovPoints);
            found.push_back(candidate);
            continue;
        }
        // The visibility pass tried the pairs in the same order and kept the first blocked one.
        if (firstBlocked) AddNoLineOfSight(index, firstBlocked->start, firstBlocked->hit, firstBlocked->end);
    }
    if (searchNodes) SearchNodes(relativeOrigins, found, nodes);
}

void TargetSearchBase::Sweep(std::span<const SweepOrigin> origins, std::vector<std::vector<Entities::INode*>>& found,
                             std::unordered_set<GridNode*>* covered)
{
    std::size_t pairs = 0;
    for (const SweepOrigin& from : origins) pairs += from.lookAts.size();
    found.clear();
    // Sized before the rule is checked, so callers can index a list for each pair even when
    // nothing is searched. Origins with 2 and 3 look-at points use lists 0 to 1 and 2 to 4.
    found.resize(pairs);
    if (!targetResearcher) return;
    RememberSource();
    const RunningFlag inRun{running};

    // The candidates that pass the filters and the points aimed at on them: a run's first steps,
    // which neither the origin nor the facing changes. Whether the rule may target one is asked
    // the first time it is in range, as a run asks it only then.
    struct Candidate {
        Entities::INode* node = nullptr;
        std::vector<glm::vec3> destinations;
        std::optional<bool> targetable;
    };
    std::vector<Candidate> pool;
    const std::size_t count = CollectCandidates();
    for (std::size_t index = 0; index < count; ++index) {
        Entities::INode* candidate = CandidateAt(index);
        if (!candidate || !PassesFilters(candidate)) continue;
        Candidate& entry = pool.emplace_back();
        entry.node = candidate;
        DestinationsAt(index, entry.destinations);
    }

    const AreaRange* area = targetResearcher->GetAreaRange();
    std::vector<bool> inRange;
    std::size_t first = 0;
    for (const SweepOrigin& from : origins) {
        const std::size_t facings = from.lookAts.size();
        SetOrigin(from.cell);
        // A locked source finds nothing, whichever way it looks; without an area nothing is in range.
        if (facings > 0 && area && AggroMelee().empty()) {
            relativeOrigins = RelativeOrigins();
            const AreaRange::ValueRangeFloat range = area->GetRange();
            for (Candidate& entry : pool) {
                // The flags are reused between candidates, so they are reset here; otherwise a
                // facing that held the previous candidate would count for this one.
                inRange.assign(facings, false);
                bool any = false;
                for (std::size_t k = 0; k < facings; ++k) {
                    if (AnyInArea(*area, range, origin, relativeOrigins, from.lookAts[k], entry.destinations)) {
                        inRange[k] = true;
                        any = true;
                    }
                }
                // No facing reaches the candidate, so neither the rule nor any ray is spent on it
                // from this origin.
                if (!any) continue;
                if (!entry.targetable) {
                    entry.targetable = targetResearcher->CanTarget(entry.node) == Data::ActionErrorConfig::ERROR::NONE;
                }
                if (!*entry.targetable) continue;
                // The line of sight does not depend on the facing: tested once for all of them.
                cachedInFovPoints.clear();
                firstBlocked.reset();
                for (const glm::vec3& destination : entry.destinations) {
                    InFov(origin, entry.node, destination, cachedInFovPoints);
                }
                if (static_cast<int>(cachedInFovPoints.size()) < GetFieldOfViewMinimumPoints()) continue;
                for (std::size_t k = 0; k < facings; ++k) {
                    if (inRange[k]) found[first + k].push_back(entry.node);
                }
            }
            if (covered) {
                for (std::size_t k = 0; k < facings; ++k) {
                    SetLookAt(from.lookAts[k]);
                    // SearchNodes reads the facing from `lookAt` and empties its output set first,
                    // hence the call to SetLookAt before it and the separate set that is merged
                    // afterwards.
                    SearchNodes(relativeOrigins, found[first + k], sweepNodes);
                    covered->insert(sweepNodes.begin(), sweepNodes.end());
                }
            }
        }
        // Advances even for an origin that was skipped, so a locked origin leaves its lists empty
        // and the later ones keep their places.
        first += facings;
    }
}

void TargetSearchBase::RememberSource()
{
    seeThrough.clear();
    sourceObject = sourceNode ? ObjectOf(sourceNode) : nullptr;
    sourceFaction = sourceNode ? FactionOf(sourceNode) : nullptr;
    // Forgets the last candidate's object, so the next one hit is looked up afresh even if it is
    // the same entity.
    objectOwner = nullptr;
    ownerObject = nullptr;
}

void TargetSearchBase::PrepareOutsideRun(bool withOrigins)
{
    RememberSource();
    if (withOrigins) relativeOrigins = RelativeOrigins();
}

// Appends one entry per clear pair, so a destination can appear several times. With the rule's
// level at NONE no ray is cast and each relative origin counts as seeing it.
void TargetSearchBase::InFov(const glm::vec3& start, const Entities::INode* candidate, const glm::vec3& destination,
                             std::vector<glm::vec3>& points)
{
    if (!running) PrepareOutsideRun(true);
    const bool testSight = targetResearcher && targetResearcher->GetFovLevel() != ITargetResearcher::ENVIRONMENT::NONE;
    for (const glm::vec3& offset : relativeOrigins) {
        if (testSight) {
            if (auto hit = CheckHit(start + offset, destination, candidate)) {
                // The shifted start is stored, so a refusal shows the ray that was really cast.
                // Without a candidate nothing is kept.
                if (candidate && !firstBlocked) firstBlocked = BlockedPair{start + offset, *hit, destination};
                continue;
            }
        }
        points.push_back(destination);
    }
}

std::optional<Brasswick::Engine::RaycastHit> TargetSearchBase::CheckHit(const glm::vec3& start, const glm::vec3& end,
                                                                        const Entities::INode* candidate)
{
    // Nothing can block on no layer: no ray is cast.
    if (layerMask == 0) return std::nullopt;
    // Relative origins are left alone here: InFov may be iterating over them when it calls this,
    // and refilling the list would invalidate its loop.
    if (!running) PrepareOutsideRun(false);
    const glm::vec3 along = end - start;
    const float length = glm::length(along);
    // Coinciding points have no direction to normalise and count as unobstructed. Written as a
    // negation, the test also catches a length that is not a number.
    if (!(length > 0.0f)) return std::nullopt;
    const int count = Brasswick::Engine::Physics::RaycastNonAlloc(Brasswick::Engine::Ray{start, along / length},
                                                                  std::span(fovHitResults), length, layerMask);
    const Brasswick::Engine::GameObject* candidateObject = nullptr;
    bool candidateObjectKnown = false;
    const Brasswick::Engine::RaycastHit* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (int i = 0; i < count; ++i) {
        const Brasswick::Engine::RaycastHit& hit = fovHitResults[static_cast<std::size_t>(i)];
        if (const Brasswick::Engine::GameObject* owner = EntityObjectBehind(hit)) {
            if (sourceNode && owner == sourceObject) continue;
            // The candidate's object is looked up only once a ray hits some entity, and then
            // shared by its later rays in the run.
            if (candidate && !candidateObjectKnown) {
                if (candidate != objectOwner) {
                    objectOwner = candidate;
                    ownerObject = ObjectOf(candidate);
                }
                candidateObject = ownerObject;
                candidateObjectKnown = true;
            }
            if (candidate && owner == candidateObject) continue;
            if (SeesThrough(*owner)) continue;
        }
        const float distance = glm::length(hit.point - start);
        // The order of the hits is not relied on. With a dead unit at 4, a wall at 6.5 and a
        // living prop at 9, the unit was skipped above and the wall is returned.
        if (!nearest || distance < nearestDistance) {
            nearest = &hit;
            nearestDistance = distance;
        }
    }
    if (!nearest) return std::nullopt;
    // Returned as a copy, because the next ray overwrites the hit buffer.
    return *nearest;
}

// Reads the rule without a null check; CheckHit gets this far only with a non-zero mask, which
// requires a rule. Answers are remembered until RememberSource clears them, which outside a run
// happens on each CheckHit.
bool TargetSearchBase::SeesThrough(const Brasswick::Engine::GameObject& owner)
{
    for (const auto& [object, through] : seeThrough) {
        if (object == &owner) return through;
    }
    // The entity's own kind (unit, prop), not the grid part beside it.
    Entities::INode* entity = owner.GetComponent<Entities::INodeDestroyable>();
    if (!entity) entity = owner.GetComponent<Entities::INode>();
    const bool through = Config::SearchAllConstraints::Dead(entity)
                         || (dynamic_cast<Entities::INodeControllable*>(entity)
                             && Contains(targetResearcher->IgnoreNodeControllableRelations(), Relation(sourceFaction, entity)));
    seeThrough.emplace_back(&owner, through);
    return through;
}

// Requires a rule and current relative origins; Run and Sweep ensure both before SearchNodes leads
// here.
bool TargetSearchBase::IsHidden(const GridNode& cell)
{
    const bool testSight = targetResearcher->GetFovLevel() != ITargetResearcher::ENVIRONMENT::NONE;
    const int minimum = GetFieldOfViewMinimumPoints();
    const glm::vec3 position = cell.Position();
    const std::array<glm::vec3, 5> corners = cell.GetRelativeVertices();
    int seen = 0;
    int left = static_cast<int>(corners.size());
    // A corner counts once one origin sees it; the count stops as soon as it is settled.
    for (const glm::vec3& corner : corners) {
        // With a minimum of 3, three unseen corners leave 0 + 2 < 3 and the cell is hidden without
        // testing the last two. A minimum of 0 shows any cell without a ray.
        if (seen >= minimum || seen + left < minimum) break;
        --left;
        const glm::vec3 raised = position + corner + glm::vec3(0.0f, kCornerHeight, 0.0f);
        const bool cornerSeen = std::any_of(relativeOrigins.begin(), relativeOrigins.end(), [&](const glm::vec3& offset) {
            // No candidate is passed, so a living unit whose relation is not ignored can block the
            // view of a corner.
            return !testSight || !CheckHit(origin + offset, raised, nullptr);
        });
        if (cornerSeen) ++seen;
    }
    return seen < minimum;
}

// `origins` has to match the relativeOrigins member, as both callers ensure: the area is laid from
// the parameter, while IsHidden casts its rays from the member.
void TargetSearchBase::SearchNodes(const std::vector<glm::vec3>& origins, const std::vector<Entities::INode*>& found,
                                   std::unordered_set<GridNode*>& into)
{
    into.clear();
    const Grid* onGrid = originNode ? originNode->GetGrid() : grid;
    // Neither an origin cell nor a remembered grid: no grid to count cells on.
    if (!onGrid) return;
    const AreaRange* area = targetResearcher->GetAreaRange();
    if (area) {
        const glm::vec3 base = originNode ? originNode->Position() : origin;
        const AreaRange::ValueRangeFloat range = area->GetRange();
        // A cell's view does not depend on the relative origin its query started from: each is
        // tested once per search.
        const int depth = onGrid->Depth();
        // Marks from an earlier search may belong to another origin, so the whole table is reset;
        // assign reuses its memory.
        hiddenCells.assign(static_cast<std::size_t>(onGrid->Width()) * static_cast<std::size_t>(depth), 0);
        const AreaRange::NodeExclusion hidden = [this, depth](const GridNode& cell) {
            // With a depth of 10, the cell at x 3, z 4 uses entry 34. An index beyond the table is
            // tested directly and not remembered.
            const std::size_t index = static_cast<std::size_t>(cell.x) * static_cast<std::size_t>(depth)
                                      + static_cast<std::size_t>(cell.z);
            if (index >= hiddenCells.size()) return IsHidden(cell);
            if (hiddenCells[index] == 0) hiddenCells[index] = IsHidden(cell) ? 2 : 1;
            return hiddenCells[index] == 2;
        };
        for (const glm::vec3& offset : origins) {
            for (GridNode* cell : area->GetNodes(*onGrid, base + offset, lookAt, std::span(&hidden, 1), &range)) {
                // Areas laid from several offsets can overlap; the set keeps each cell once.
                into.insert(cell);
            }
        }
    }
    for (const Entities::INode* target : found) {
        // The cell of a found target joins even if the area query left it out, for instance
        // because too few of its corners are seen.
        if (GridNode* cell = target->GetGridNode()) into.insert(cell);
    }
    // Without an origin cell the outline is taken where the source stands.
    if (UsesAggroMeleeRule()) {
        // Comes last so that it also removes outline cells added for found targets.
        for (GridNode* cell : Entities::INodeExtension::GetOutlineGridNodes(sourceNode, true, originNode)) into.erase(cell);
    }
}

} // namespace Cindral::Dungeon::Grids
