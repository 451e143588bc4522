/*
 * Moves a drone along with the node it follows or parks it on its cell, and answers questions
 * about its side, stats, collecting and saving, mostly from one shared record. Setup binds the
 * entity to that record, Prepare looks up the child components and creates the move sound, and
 * Initialize joins the search lists and starts the record. Update then runs the sound's listeners
 * and Follow each frame. The record can be absent, so methods test it first and either throw or
 * return an empty answer. OnDestroy leaves the lists and lets the sound fade out.
 */
#include "entities/NodeOrbdrone.h"

#include "entities/NodeUtils.h"
#include "data/BuffContainer.h"
#include "data/BuffOrbdroneExtract.h"
#include "entities/Node.h"
#include "entities/NodeForgewright.h"
#include "entities/NodeOrbdroneData.h"
#include "entities/NodeOrbdronePoints.h"
#include "entities/NodePlayer.h"
#include "entities/NodeTraversalProvider.h"
#include "entities/Orbdrone.h"
#include "entities/Player.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "framework/sound/FmodEventInstance.h"
#include "grid/AreaRange.h"
#include "grid/GridNode.h"
#include "grid/TargetResearcherLumivell.h"
#include "helpers/Search.h"
#include "helpers/SearchNodeOrbdroneFactory.h"
#include "platform/core/Time.h"
#include "platform/pathfinding/Seeker.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/SmoothDamp.h"
#include "platform/tweens/Tweens.h"
#include "saves/UniqueId.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/buffs/TaskLoadDataNodeOrbdrone.h"
#include "tasks/exploration/DungeonManager.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Cindral::Dungeon::Entities {

namespace {

// The rotation whose forward axis points along `direction`, up kept towards +y, as
// Transform::LookAt builds it; none for a zero direction.
std::optional<glm::quat> LookRotation(glm::vec3 direction)
{
    // The test is on the squared length, so directions shorter than about 1e-6 count as zero.
    // Normalizing a zero vector would give invalid numbers.
    if (glm::dot(direction, direction) < 1e-12f) return std::nullopt;
    const glm::vec3 forward = glm::normalize(direction);
    glm::vec3 right = glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), forward);
    // Straight up or down is parallel to +y, so the first cross product vanishes and the x axis
    // takes its place. For forward (0, 1, 0) this gives right (0, 0, 1) and up (1, 0, 0).
    if (glm::dot(right, right) < 1e-12f) right = glm::cross(glm::vec3(1.0f, 0.0f, 0.0f), forward);
    right = glm::normalize(right);
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

std::string NameOf(const Brasswick::Engine::Component& component)
{
    const auto* object = component.GetGameObject();
    return object ? "'" + object->Name() + "'" : std::string("(no object)");
}

} // namespace

NodeOrbdrone::NodeOrbdrone() : data(std::make_shared<NodeOrbdroneData>()) {}
NodeOrbdrone::~NodeOrbdrone() = default;

std::shared_ptr<Saves::ISavedInjectable> NodeOrbdrone::Data() const
{
    return data;
}

void NodeOrbdrone::Data(std::shared_ptr<Saves::ISavedInjectable> value)
{
    // Null or a record of another class leaves the drone with no record at all, which is why the
    // other methods check `data`.
    data = std::dynamic_pointer_cast<NodeOrbdroneData>(std::move(value));
}

void NodeOrbdrone::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    // A missing field means Grid_1x1; any other unknown name is reported as a failure.
    const std::string gridName = fields.GetString("grid", "Grid_1x1");
    if (gridName == "Grid_1x1") grid = Grids::GridManager::GRID::Grid_1x1;
    else if (gridName == "Grid_Flying") grid = Grids::GridManager::GRID::Grid_Flying;
    else fields.Fail("grid", "must be Grid_1x1 or Grid_Flying");
    if (fields.Has("player")) player = fields.GetAsset<Player>("player");
}

void NodeOrbdrone::Setup(Orbdrone* entity)
{
    if (!data) throw std::logic_error("Drone " + NameOf(*this) + ": no data record to set up");
    // Holds a share of the entity for as long as the drone refers to it, since GetEntity hands out
    // a plain pointer. It is null if no shared_ptr owns the entity.
    entityOwner = entity ? entity->weak_from_this().lock() : nullptr;
    data->Setup(entity);
}

IEntity* NodeOrbdrone::GetEntity() const
{
    return data ? data->entity : nullptr;
}

void NodeOrbdrone::Prepare()
{
    Brasswick::Engine::GameObject* object = GetGameObject();
    if (!object) return;
    // The `true` includes inactive children, so parts that are switched off at this moment are
    // found as well.
    model = object->GetComponentInChildren<Brasswick::Rendering::NodeRenderer3DModel>(true);
    seeker = object->GetComponentInChildren<Brasswick::Engine::Seeker>(true);
    traversalProvider = object->GetComponentInChildren<NodeTraversalProvider>(true);
    if (NodeTraversalProvider* provider = traversalProvider.Get()) provider->Initialize(this);
    sfxMoveEvent = std::make_unique<Brasswick::Sound::FmodEventInstance>(kMoveSoundPath, &sound);
}

void NodeOrbdrone::Initialize()
{
    RefreshSearch();
    if (data) data->Init(this);
}

void NodeOrbdrone::RefreshSearch()
{
    NodeAttachment::RefreshSearch();
    Config::Search::NodeOrbdrone.Add(this);
    Config::Search::INodeSaveables.Add(this);
}

void NodeOrbdrone::Despawn()
{
    Config::Search::NodeOrbdrone.Remove(this);
    Config::Search::INodeSaveables.Remove(this);
    NodeAttachment::Despawn();
}

void NodeOrbdrone::OnDestroy()
{
    // Takes the drone out of the search lists even if Despawn was not called beforehand.
    Despawn();
    if (!sfxMoveEvent) return;
    // The loop outlives the drone for its fade: a wrapper destroyed mid-fade cuts it short.
    std::shared_ptr<Brasswick::Sound::FmodEventInstance> fading(std::move(sfxMoveEvent));
    fading->Stop(kMoveSoundFade);
    // The tween changes nothing; its setter captures `fading`, and that keeps the sound wrapper
    // alive for the length of the fade.
    Brasswick::Engine::Tweens::To<float>([] { return 0.0f; }, [fading](const float&) {}, 1.0f, kMoveSoundFade);
}

Grids::GridNode* NodeOrbdrone::GetGridNode() const
{
    // While the drone follows a node, its cell is that node's cell, whatever its own attachment
    // says. GetPosition follows the same rule.
    if (Node* followed = data ? data->Follow() : nullptr) return followed->GetGridNode();
    return NodeAttachment::GetGridNode();
}

glm::vec3 NodeOrbdrone::GetPosition() const
{
    if (Node* followed = data ? data->Follow() : nullptr) return followed->GetPosition();
    return NodeAttachment::GetPosition();
}

void NodeOrbdrone::Update()
{
    const float deltaTime = Brasswick::Engine::Time::DeltaTime();
    if (sound.OnUpdate.Count() > 0) sound.OnUpdate.Invoke(deltaTime);
    Follow(deltaTime);
}

// Following glides to the followed node's follow point (the velocity starts from zero every
// frame, so it never overshoots and slows as it nears) and turns; parking places the drone once
// on its cell, at the battle's default point of its rank among the drones there. Otherwise it
// stays: while its own move has stopped the following, or while a loaded follow link has no
// followable yet.
void NodeOrbdrone::Follow(float deltaTime)
{
    if (!data) return;
    Brasswick::Engine::GameObject* object = GetGameObject();
    if (!object) return;
    Brasswick::Engine::Transform& transform = object->GetTransform();
    Node* followed = data->Follow();
    INodeOrbdroneFollowable* followable = data->GetFollowable();
    if (follow && followed && followable) {
        // Cleared while following, so that the drone is parked afresh once the following ends.
        notFollowCalculated = false;
        const int index = data->indexFollowPoint;
        Brasswick::Engine::GameObject* container = followable->GetContainer();
        // The container's position is preferred as the origin; the followed node's own position is
        // the fallback.
        const glm::vec3 origin = container ? container->GetTransform().Position() : followed->GetPosition();
        const glm::vec3 target = origin + followable->GetOffset(index);
        glm::vec3 velocity(0.0f);
        transform.SetPosition(Brasswick::Engine::SmoothDamp::Step(transform.Position(), target, velocity, kSmoothTime, deltaTime));

        Node* own = Get();
        Brasswick::Engine::GameObject* pivot = own ? own->GetPivot() : nullptr;
        // The position has already been updated here; a missing pivot only skips the turning.
        if (!pivot) return;
        std::optional<glm::quat> goal;
        NodePlayer* side = followable->GetNodePlayer();
        // A drone on the Cindral side copies the rotation of the node it follows. Any other drone,
        // including one whose side is not found, faces its look-at target, and with no target it
        // keeps its present rotation.
        if (side && side == Exploration::DungeonManager::GetCindral()) {
            Brasswick::Engine::GameObject* followedPivot = followed->GetPivot();
            if (!followedPivot) followedPivot = followed->GetGameObject();
            if (followedPivot) goal = followedPivot->GetTransform().Rotation();
        } else if (Brasswick::Engine::GameObject* lookAt = followable->GetLookAtTarget(index)) {
            // Uses the position just set above, so the drone aims from where it is now. If it sits
            // exactly on the target there is no direction, and the goal stays empty.
            goal = LookRotation(lookAt->GetTransform().Position() - transform.Position());
        }
        if (!goal) return;
        Brasswick::Engine::Transform& turning = pivot->GetTransform();
        // The cap matters in long frames: if the product came to 2.5, the factor would be held at
        // 1 and the turn would end exactly on the goal, not past it.
        turning.SetRotation(glm::slerp(turning.Rotation(), *goal, std::min(1.0f, kTurnRate * deltaTime)));
        return;
    }
    // A set flag means the drone is parked already, which spares the search through all drones in
    // each later frame.
    if (followed || followable || notFollowCalculated) return;
    Node* own = Get();
    Grids::GridNode* root = own ? own->GetGridNode() : nullptr;
    // Without a cell the flag stays unset, so parking is tried again in the next frame.
    if (!root) return;
    int rank = 0;
    for (NodeOrbdrone* drone : Config::SearchNodeOrbdroneFactory::GetAll()) {
        // Only drones listed before this one count, which gives drones on the same cell different
        // ranks. Three drones sharing a cell get 0, 1 and 2; if the second stands elsewhere, the
        // third gets 1.
        if (drone == this) break;
        Node* other = drone ? drone->Get() : nullptr;
        if (other && other->GetGridNode() == root) ++rank;
    }
    NodeOrbdronePoints* points = Battle::BattleManager::orbdroneDefaultPoints.Get();
    // With no default points set, the drone goes to the position of the cell itself.
    transform.SetPosition(root->Position() + (points ? points->GetOffset(rank) : glm::vec3(0.0f)));
    notFollowCalculated = true;
}

Data::AttributeModifierContainer& NodeOrbdrone::GetAttributes()
{
    // A reference cannot express "none", so a missing record throws; FindAttributes returns null
    // for callers that can do without. The reference points into the record and must not be kept
    // across a change of record.
    if (!data) throw std::logic_error("Drone " + NameOf(*this) + " has no data record");
    return data->attributes;
}

Data::AttributeModifierContainer* NodeOrbdrone::FindAttributes()
{
    return data ? &data->attributes : nullptr;
}

Data::SkillContainer& NodeOrbdrone::GetSkills()
{
    if (!data) throw std::logic_error("Drone " + NameOf(*this) + " has no data record");
    return data->skills;
}

Data::SkillContainer* NodeOrbdrone::FindSkills()
{
    return data ? &data->skills : nullptr;
}

Data::EquipmentContainer& NodeOrbdrone::GetEquipments()
{
    if (!data) throw std::logic_error("Drone " + NameOf(*this) + " has no data record");
    return data->equipments;
}

Brasswick::Engine::GameObject* NodeOrbdrone::GetDefaultSearchPoint() const
{
    const auto points = GetSearchPoints();
    return points.empty() ? GetGameObject() : points.front();
}

std::vector<Brasswick::Engine::GameObject*> NodeOrbdrone::GetSearchPoints() const
{
    // Collected on the first call and then kept, so search points added to the model later are not
    // picked up. Callers get a copy of the list.
    if (!searchPoints) {
        searchPoints.emplace();
        if (auto* object = GetGameObject()) NodeUtils::CollectSearchPoints(*object, *searchPoints);
    }
    return *searchPoints;
}

bool NodeOrbdrone::CanDoAction() const
{
    NodeForgewright* owner = data ? data->Owner() : nullptr;
    // The drone has no say of its own: it can act only if its owner exists, has a record and can
    // act.
    return owner && owner->Data() && owner->CanDoAction();
}

NodePlayer* NodeOrbdrone::GetNodePlayer() const
{
    // The asset only names the faction; the manager supplies the node that plays it. Null when
    // either the asset or its faction is missing.
    return player && player->faction ? Exploration::DungeonManager::GetPlayer(player->faction->type) : nullptr;
}

NodeTraversalProvider* NodeOrbdrone::GetTraversalProvider() const
{
    return traversalProvider.Get();
}

std::shared_ptr<Grids::ITargetResearcher> NodeOrbdrone::GetTargetResearcher() const
{
    return data ? data->lumivellRadius : nullptr;
}

float NodeOrbdrone::GetRadiusMax() const
{
    const auto researcher = GetTargetResearcher();
    const Grids::AreaRange* area = researcher ? researcher->GetAreaRange() : nullptr;
    // Without a record, researcher or area the radius reads 0.
    return area ? area->GetRange().Max() : 0.0f;
}

INodeControllable* NodeOrbdrone::GetINodeControllable()
{
    return data ? data->Owner() : nullptr;
}

bool NodeOrbdrone::CanCollect() const
{
    return data != nullptr;
}

void NodeOrbdrone::Collect(int nb)
{
    // The sum is not held to a limit here; GetMaxCollectPerTurn only reports one.
    if (data) data->nbCollectThisTurn += nb;
}

int NodeOrbdrone::GetNbCollect() const
{
    return data ? data->nbCollectThisTurn : 0;
}

void NodeOrbdrone::ResetCollect()
{
    if (data) data->nbCollectThisTurn = 0;
}

int NodeOrbdrone::GetMaxCollectPerTurn() const
{
    NodeForgewright* owner = data ? data->Owner() : nullptr;
    if (!owner) return 0;
    Data::BuffContainer* buffs = owner->FindBuffs();
    const auto extract = buffs ? buffs->Get<Data::BuffOrbdroneExtract>() : nullptr;
    // One collection per turn is the base and the buff adds to it: a buff value of 2 gives 3, no
    // buff gives 1. A drone without an owner has already returned 0.
    return extract ? extract->GetMaxCollectPerTurn() + 1 : 1;
}

std::shared_ptr<Blackbox::Tasks::ITaskLoadData> NodeOrbdrone::GetLoadTask()
{
    return std::make_shared<Buffs::Tasks::TaskLoadDataNodeOrbdrone>(this);
}

std::vector<std::shared_ptr<Saves::ISavedInjectable>> NodeOrbdrone::GetData() const
{
    // Without a record the list is empty, so no null entry reaches the caller.
    if (!data) return {};
    return NodeAttachment::GetData();
}

void NodeOrbdrone::Inject(int index, std::shared_ptr<Saves::ISavedInjectable> value)
{
    // The check below dereferences the value, so null skips it and goes straight to the base
    // class.
    if (value) {
        Node* own = Get();
        Saves::UniqueId* id = own ? own->UniqueId() : nullptr;
        const std::string guid = id ? id->GetGuid().ToString() : std::string("(none)");
        // When this returns true the incoming value is dropped and the drone goes on with the
        // record it has. The name, guid and index only make up the label passed along.
        if (KeepsHeldRecord(index, *value, "Drone " + NameOf(*this) + " (" + guid + ", record " + std::to_string(index) + ")")) return;
    }
    NodeAttachment::Inject(index, std::move(value));
}

} // namespace Cindral::Dungeon::Entities
