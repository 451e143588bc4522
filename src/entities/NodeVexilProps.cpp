/*
 * Runs a prop's life in the scene, from choosing its mesh to joining and leaving the search
 * registries. Awake resolves the paths and shows the wrecked mesh, Setup switches to the intact
 * one if the record accepted the entity, Prepare finds the model and drone points, and Initialize
 * either registers the prop or leaves only its wreck. The record's isSetuped flag decides between
 * these two outcomes. Most of the remaining methods answer from the record or the drone points and
 * have a fallback for when these are absent.
 */
#include "entities/NodeVexilProps.h"

#include "actions/ActionNodeVexilPropsDisintegrate.h"
#include "actions/ActionNodeVexilPropsKilled.h"
#include "entities/Faction.h"
#include "entities/Node.h"
#include "entities/NodeMapObject.inl"
#include "entities/NodeOrbdronePoints.h"
#include "entities/NodeUtils.h"
#include "entities/NodeVexilPropsData.h"
#include "entities/NodeVexilPropsModel.h"
#include "entities/Player.h"
#include "entities/VexilProps.h"
#include "helpers/Search.h"
#include "localization/I2LocalizationManager.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/buffs/TaskLoadDataNodeVexilProps.h"
#include "tasks/exploration/DungeonManager.h"

namespace Cindral::Dungeon::Entities {

// The template's member definitions come from the .inl included above; this instantiates them for
// the prop in this one translation unit.
template class NodeMapObject<NodeVexilProps, NodeVexilPropsData, VexilProps>;

NodeVexilProps::NodeVexilProps() = default;
NodeVexilProps::~NodeVexilProps() = default;

std::string NodeVexilProps::Describe() const
{
    const auto* object = GetGameObject();
    return "Prop " + (object ? "'" + object->Name() + "'" : std::string("(no object)"));
}

void NodeVexilProps::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    NodeAttachment::LoadFields(fields);
    meshNormalPath = fields.GetString("meshNormal", meshNormalPath);
    meshBrokenPath = fields.GetString("meshBroken", meshBrokenPath);
    // The list is replaced only when the field is present; an absent field keeps the paths already
    // held.
    if (fields.Has("hackPositions")) hackPositionPaths = fields.GetStringList("hackPositions");
    if (fields.Has("player")) player = fields.GetAsset<Player>("player");
}

void NodeVexilProps::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    NodeAttachment::CheckFieldPaths(fields);
    for (const auto& [field, path] : {std::pair{"meshNormal", &meshNormalPath}, std::pair{"meshBroken", &meshBrokenPath}}) {
        Brasswick::Engine::ChildPath::CheckObject(fields, *GetGameObject(), field, *path);
    }
    for (const std::string& path : hackPositionPaths) {
        Brasswick::Engine::ChildPath::CheckObject(fields, *GetGameObject(), "hackPositions", path);
    }
}

void NodeVexilProps::Awake()
{
    const auto& owner = *GetGameObject();
    if (!meshNormalPath.empty()) meshNormal = Brasswick::Engine::ChildPath::FindObject(owner, meshNormalPath);
    if (!meshBrokenPath.empty()) meshBroken = Brasswick::Engine::ChildPath::FindObject(owner, meshBrokenPath);
    for (const std::string& path : hackPositionPaths) {
        // A path that finds no object is skipped, so hackPositions can be shorter than the path
        // list and their indices need not match.
        if (auto* point = Brasswick::Engine::ChildPath::FindObject(owner, path)) hackPositions.emplace_back(&point->GetTransform());
    }
    // The wreck is the starting state, so a prop that never gets a valid entity already looks
    // right without further work.
    if (auto* broken = meshBroken.Get()) broken->SetActive(true);
    if (auto* normal = meshNormal.Get()) normal->SetActive(false);
}

void NodeVexilProps::Setup(VexilProps* entity)
{
    NodeMapObject::Setup(entity);
    // The record can refuse an entity, for example one without a data asset or without life. The
    // flag is therefore tested after the base call, and a refused prop keeps its wrecked mesh.
    if (!data || !data->isSetuped) return;
    if (auto* broken = meshBroken.Get()) broken->SetActive(false);
    if (auto* normal = meshNormal.Get()) normal->SetActive(true);
}

void NodeVexilProps::Prepare()
{
    // Passing true includes inactive children, so the search does not depend on which mesh is
    // showing at the moment.
    model = GetGameObject()->GetComponentInChildren<NodeVexilPropsModel>(true);
    vfxHackGridNode.clear();
    orbdronePoints = GetGameObject()->GetComponentInChildren<NodeOrbdronePoints>(true);
}

NodeVexilPropsModel* NodeVexilProps::GetModel() const { return model.Get(); }
NodeOrbdronePoints* NodeVexilProps::GetOrbdronePoints() const { return orbdronePoints.Get(); }

void NodeVexilProps::Initialize()
{
    if (data && data->isSetuped) {
        RefreshSearch();
        NodeUtils::AddHitPoints(this, GetGameObject());
        data->Init(this);
        return;
    }
    // Reached with no record at all as well as with one that was not set up. RefreshSearch has not
    // been called here, so the prop is not offered as a target or as something to save.
    Brasswick::Engine::GameObject* object = GetGameObject();
    Brasswick::Engine::GameObject* parent = object->Parent();
    NodeUtils::RemoveNode(meshBroken.Get(), object, parent);
}

// Despawn must mirror this list: a registry added here and not removed there would keep a pointer
// to a destroyed prop.
void NodeVexilProps::RefreshSearch()
{
    NodeAttachment::RefreshSearch();
    Config::Search::INodeDestroyables.Add(this);
    Config::Search::INodeSaveables.Add(this);
    Config::Search::INodeLumivellables.Add(this);
    Config::Search::NodeVexilProps.Add(this);
}

void NodeVexilProps::Despawn()
{
    Config::Search::INodeDestroyables.Remove(this);
    Config::Search::INodeSaveables.Remove(this);
    Config::Search::INodeLumivellables.Remove(this);
    Config::Search::NodeVexilProps.Remove(this);
    // The prop leaves its own registries first and the base class's last, the reverse of the order
    // in which it joined.
    NodeAttachment::Despawn();
}

void NodeVexilProps::Inject(int index, std::shared_ptr<Saves::ISavedInjectable> value)
{
    // Null has to be ruled out first, because the second test dereferences the value.
    if (!value || KeepsHeldRecord(index, *value, Describe())) return;
    NodeAttachment::Inject(index, std::move(value));
    // The life is part of the record, so a record arriving at index 0 brings a life that still has
    // to be bound to this component. Other indices leave the prop's own life alone.
    if (index == 0 && data) data->life.Init(this);
}

std::shared_ptr<Blackbox::Tasks::ITaskLoadData> NodeVexilProps::GetLoadTask()
{
    return std::make_shared<Buffs::Tasks::TaskLoadDataNodeVexilProps>(this);
}

NodePlayer* NodeVexilProps::GetNodePlayer() const
{
    // Without a side asset there is nobody to look up, so the answer is null.
    return player ? Exploration::DungeonManager::GetPlayer(*player) : nullptr;
}

Data::AttributeModifierContainer& NodeVexilProps::GetAttributes()
{
    // The return type is a reference and cannot express a missing record, so this throws where
    // GetLife returns null and GetName an empty string.
    if (!data) throw std::logic_error(Describe() + " has no data record");
    return data->attributes;
}

std::string NodeVexilProps::GetName() const
{
    return data ? Boot::I2LocalizationManager::TranslateAndFormat(data->name, {}) : std::string();
}

EntityLife* NodeVexilProps::GetLife()
{
    return data ? &data->life : nullptr;
}

bool NodeVexilProps::IsDestroyable() const
{
    // A prop without a record counts as not destroyable.
    return data && !data->isDisable;
}

std::vector<Brasswick::Engine::GameObject*> NodeVexilProps::GetHitPoints() const
{
    // The points are looked up only while a node is found. Otherwise the list is empty, and
    // GetDefaultHitPoint turns that into null.
    return FindNode() ? NodeUtils::GetHitPoints(*this) : std::vector<Brasswick::Engine::GameObject*>();
}

Brasswick::Engine::GameObject* NodeVexilProps::GetDefaultHitPoint() const
{
    const auto points = GetHitPoints();
    return points.empty() ? nullptr : points.front();
}

std::shared_ptr<Actions::ActionINodeDestroyableKilled> NodeVexilProps::GetActionKill()
{
    return std::make_shared<Actions::ActionNodeVexilPropsKilled>(this);
}

std::shared_ptr<Actions::ActionINodeDestroyableDisintegrate> NodeVexilProps::GetActionDisintegrate()
{
    return std::make_shared<Actions::ActionNodeVexilPropsDisintegrate>(this);
}

Brasswick::Engine::GameObject* NodeVexilProps::GetContainer() const
{
    // Before Prepare, or when the prop has no drone points, this and the next two methods fall
    // back to null, a zero offset and null.
    auto* points = orbdronePoints.Get();
    return points ? points->GetGameObject() : nullptr;
}

glm::vec3 NodeVexilProps::GetOffset(int index) const
{
    auto* points = orbdronePoints.Get();
    return points ? points->GetOffset(index) : glm::vec3(0.0f);
}

Brasswick::Engine::GameObject* NodeVexilProps::GetLookAtTarget(int index) const
{
    auto* points = orbdronePoints.Get();
    return points ? points->GetLookAtDirection(index) : nullptr;
}

} // namespace Cindral::Dungeon::Entities
