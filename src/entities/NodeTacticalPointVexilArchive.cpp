/*
 * Runs a pylon that holds a limited store of tactical points, which can be collected and refilled.
 * The count and the active flag live in the record, so without one the pylon reads as empty and
 * inactive and changes to them do nothing. Awake finds the meshes, Setup swaps them once there is
 * a record, Prepare finds the child components, and Initialize registers the pylon with the
 * searches. The cells it covers are worked out from its hit points on first use and then cached.
 */
#include "entities/NodeTacticalPointVexilArchive.h"

#include "entities/NodeMapObject.inl"
#include "entities/NodeOrbdronePoints.h"
#include "entities/NodeTacticalPointVexilArchiveData.h"
#include "entities/NodeTacticalPointVexilArchiveModel.h"
#include "entities/NodeUtils.h"
#include "entities/VexilTacticalPointCollectableArchive.h"
#include "entities/Player.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "grid/Grid.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "helpers/Search.h"
#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/battle/BattleManager.h"

#include <algorithm>
#include <cmath>

namespace Cindral::Dungeon::Entities {

template class NodeMapObject<NodeTacticalPointVexilArchive, NodeTacticalPointVexilArchiveData,
                             VexilTacticalPointCollectableArchive>;

NodeTacticalPointVexilArchive::NodeTacticalPointVexilArchive() = default;
NodeTacticalPointVexilArchive::~NodeTacticalPointVexilArchive() = default;

void NodeTacticalPointVexilArchive::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    NodeMapObject::LoadFields(fields);
    // The side it stands for: the searches tell friend from foe by it.
    if (fields.Has("player")) player = fields.GetAsset<Player>("player");
    const int value = fields.GetInt("tacticalPointMax", tacticalPointMax);
    // Zero passes: such a pylon can hold no points, since the limit is also the upper bound when
    // points are added or a save is loaded.
    if (value < 0) fields.Fail("tacticalPointMax", "must not be negative");
    tacticalPointMax = value;
    vfxCollectSizeMultiplier = fields.GetFloat("vfxCollectSizeMultiplier", vfxCollectSizeMultiplier);
    meshNormalPath = fields.GetString("meshNormal", meshNormalPath);
    meshBrokenPath = fields.GetString("meshBroken", meshBrokenPath);
}

void NodeTacticalPointVexilArchive::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    NodeMapObject::CheckFieldPaths(fields);
    for (const auto& [field, path] : {std::pair{"meshNormal", &meshNormalPath}, std::pair{"meshBroken", &meshBrokenPath}}) {
        Brasswick::Engine::ChildPath::CheckObject(fields, *GetGameObject(), field, *path);
    }
}

std::string NodeTacticalPointVexilArchive::Describe() const
{
    const auto* object = GetGameObject();
    return "Pylon " + (object ? "'" + object->Name() + "'" : std::string("(no object)"));
}

void NodeTacticalPointVexilArchive::Awake()
{
    const auto& owner = *GetGameObject();
    if (!meshNormalPath.empty()) meshNormal = Brasswick::Engine::ChildPath::FindObject(owner, meshNormalPath);
    if (!meshBrokenPath.empty()) meshBroken = Brasswick::Engine::ChildPath::FindObject(owner, meshBrokenPath);
    // The broken mesh shows first and stays until Setup succeeds, so a pylon that gets no record
    // keeps its broken look.
    if (auto* broken = meshBroken.Get()) broken->SetActive(true);
    if (auto* normal = meshNormal.Get()) normal->SetActive(false);
}

// Has to run after Awake, which finds the two meshes and would otherwise switch back to the broken
// one.
void NodeTacticalPointVexilArchive::Setup(VexilTacticalPointCollectableArchive* entity)
{
    NodeMapObject::Setup(entity);
    if (!data || !entity) return;
    if (auto* broken = meshBroken.Get()) broken->SetActive(false);
    if (auto* normal = meshNormal.Get()) normal->SetActive(true);
}

void NodeTacticalPointVexilArchive::Prepare()
{
    model = GetGameObject()->GetComponentInChildren<NodeTacticalPointVexilArchiveModel>(true);
    orbdronePoints = GetGameObject()->GetComponentInChildren<NodeOrbdronePoints>(true);
}

void NodeTacticalPointVexilArchive::Initialize()
{
    // Registration does not depend on the record; only the record's own Init does.
    RefreshSearch();
    if (data) data->Init(this);
}

// Falls back to a fresh child search while the stored reference is empty, as before Prepare. The
// result of that search is not kept.
NodeTacticalPointVexilArchiveModel* NodeTacticalPointVexilArchive::Model() const
{
    if (auto* found = model.Get()) return found;
    auto* object = GetGameObject();
    return object ? object->GetComponentInChildren<NodeTacticalPointVexilArchiveModel>(true) : nullptr;
}

void NodeTacticalPointVexilArchive::Inject(int index, std::shared_ptr<Saves::ISavedInjectable> value)
{
    // A refused value returns before the base sees it, so the held record stays.
    if (!value || KeepsHeldRecord(index, *value, Describe())) return;
    NodeMapObject::Inject(index, std::move(value));
    // Only index 0 can replace the record checked below; other indexes are left to the base.
    if (index != 0 || !data) return;
    // The saved count may not fit this pylon's limit. With a limit of 3, a saved 5 becomes 3 and a
    // saved -1 becomes 0. The inner max keeps the clamp's upper bound from falling below its lower
    // one, which std::clamp does not allow.
    const int kept = std::clamp(data->tacticalPoint, 0, std::max(tacticalPointMax, 0));
    if (kept == data->tacticalPoint) return;
    Brasswick::Engine::Log::Warning(Describe() + ": a saved count of " + std::to_string(data->tacticalPoint) +
                                    " points is outside 0.." + std::to_string(tacticalPointMax) + "; it holds " +
                                    std::to_string(kept));
    data->tacticalPoint = kept;
}

std::vector<Grids::GridNode*> NodeTacticalPointVexilArchive::GetGridNodes() const
{
    // An empty list counts as cached too. While a list is held, moved hit points do not change the
    // answer.
    if (gridNodes) return *gridNodes;
    Grids::GridManager* manager = Battle::BattleManager::gridManager;
    const Grids::Grid* grid = manager ? manager->GetGrid(Grids::GridManager::GRID::Grid_1x1) : nullptr;
    const Grids::GridNode* origin = grid ? grid->GetNode(0, 0) : nullptr;
    // Not cached before the grid exists: the first use in battle finds the cells.
    if (!origin) return {};
    std::vector<Grids::GridNode*> cells;
    for (Brasswick::Engine::GameObject* point : GetHitPoints()) {
        // Measured from the centre of cell (0, 0), one unit per cell; height is ignored.
        const glm::vec3 offset = point->GetTransform().Position() - origin->Position();
        // Rounds to the nearest cell: an offset of 2.6 gives 3, -0.4 still gives cell 0, and -0.6
        // gives -1, which is dropped below.
        const float x = std::nearbyint(offset.x);
        const float z = std::nearbyint(offset.z);
        // Compared as floats before the casts, because converting a float outside the range of int
        // is undefined.
        if (x < 0.0f || z < 0.0f || x >= static_cast<float>(grid->Width()) || z >= static_cast<float>(grid->Depth())) continue;
        Grids::GridNode* cell = grid->GetNode(static_cast<int>(x), static_cast<int>(z));
        // Several hit points over one cell add it once, in the order first met.
        if (cell && std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(cell);
    }
    gridNodes = std::move(cells);
    return *gridNodes;
}

// The cell passed in is ignored: the answer is where the pylon stands, not where it would stand
// from that cell.
std::vector<Grids::GridNode*> NodeTacticalPointVexilArchive::GetGridNodes(Grids::GridNode* /*gridNode*/) const
{
    return GetGridNodes();
}

void NodeTacticalPointVexilArchive::RefreshSearch()
{
    NodeMapObject::RefreshSearch();
    Config::Search::INodeTacticalPointCollectables.Add(this);
    Config::Search::INodeSaveables.Add(this);
}

// Leaves the same two lists RefreshSearch joined, before the base despawns. A list added there
// needs its removal here.
void NodeTacticalPointVexilArchive::Despawn()
{
    Config::Search::INodeTacticalPointCollectables.Remove(this);
    Config::Search::INodeSaveables.Remove(this);
    NodeMapObject::Despawn();
}

bool NodeTacticalPointVexilArchive::GetActive() const { return data && data->isActive; }

void NodeTacticalPointVexilArchive::SetActive(bool value)
{
    if (data) data->isActive = value;
}

bool NodeTacticalPointVexilArchive::CanBeCollected() const { return GetTacticalPoint() != 0; }

// Without a Node there are no hit points, and so GetGridNodes finds no cells.
std::vector<Brasswick::Engine::GameObject*> NodeTacticalPointVexilArchive::GetHitPoints() const
{
    return FindNode() ? NodeUtils::GetHitPoints(*this) : std::vector<Brasswick::Engine::GameObject*>();
}

int NodeTacticalPointVexilArchive::GetTacticalPoint() const { return data ? data->tacticalPoint : 0; }

// Stores the value as given; the bounds are applied by AddPoints and Inject.
void NodeTacticalPointVexilArchive::SetTacticalPoint(int value)
{
    if (data) data->tacticalPoint = value;
}

void NodeTacticalPointVexilArchive::AddPoints(long long nb)
{
    // Summed in 64 bits so that a large amount cannot overflow before the clamp. With 2 points and
    // a limit of 5, refilling 10 gives 12, held to 5, and collecting 7 gives -5, held to 0.
    const long long sum = static_cast<long long>(GetTacticalPoint()) + nb;
    SetTacticalPoint(static_cast<int>(std::clamp<long long>(sum, 0, std::max(tacticalPointMax, 0))));
}

// Widened before the sign changes, since negating the lowest int would overflow. Asking for more
// than is left empties the pylon without an error.
void NodeTacticalPointVexilArchive::Collect(int nb) { AddPoints(-static_cast<long long>(nb)); }

void NodeTacticalPointVexilArchive::Refill(int nb) { AddPoints(nb); }

// Uses the same fallback as Model, so the points can be reached before Prepare.
NodeOrbdronePoints* NodeTacticalPointVexilArchive::OrbdronePoints() const
{
    if (auto* found = orbdronePoints.Get()) return found;
    auto* object = GetGameObject();
    return object ? object->GetComponentInChildren<NodeOrbdronePoints>(true) : nullptr;
}

// This and the two methods below rely on the child points component; without it they answer null,
// a zero offset and null.
Brasswick::Engine::GameObject* NodeTacticalPointVexilArchive::GetContainer() const
{
    auto* points = OrbdronePoints();
    return points ? points->GetGameObject() : nullptr;
}

glm::vec3 NodeTacticalPointVexilArchive::GetOffset(int index) const
{
    auto* points = OrbdronePoints();
    return points ? points->GetOffset(index) : glm::vec3(0.0f);
}

Brasswick::Engine::GameObject* NodeTacticalPointVexilArchive::GetLookAtTarget(int index) const
{
    auto* points = OrbdronePoints();
    return points ? points->GetLookAtDirection(index) : nullptr;
}

} // namespace Cindral::Dungeon::Entities
