/*
 * Builds a drone's record, binds it to the live drone and carries it across a load. Setup fills
 * the containers from an entity and Init then ties them to the drone, so Init has to come second;
 * for a loaded record, Inject does the tying instead. The owner and the followed node are kept as
 * GUIDs and looked up on each read, while the followable is a handle that Follow finds on the
 * node's object. The researcher calls back into the record for its range, so each record makes its
 * own.
 */
#include "entities/NodeOrbdroneData.h"

#include "data/AttributeLumivellRadius.h"
#include "data/AttributeMovementSpeed.h"
#include "data/EquipmentBehaviourOrbdrone.h"
#include "data/EquipmentBehaviourOrbdroneData.h"
#include "data/IEquipment.h"
#include "data/ISkill.h"
#include "entities/INodeOrbdroneFollowable.h"
#include "entities/Node.h"
#include "entities/NodeControllableData.h"
#include "entities/NodeForgewright.h"
#include "entities/NodeOrbdrone.h"
#include "entities/Orbdrone.h"
#include "grid/TargetResearcherLumivell.h"
#include "helpers/SearchNodeFactory.h"
#include "platform/scene/GameObject.h"
#include "platform/serialization/Archive.h"
#include "saves/UniqueId.h"

namespace Cindral::Dungeon::Entities {

namespace {

// A null node and a node without a UniqueId both give the default Guid, so a target that cannot be
// identified is stored the same way as no target.
Brasswick::Engine::Guid GuidOf(Node* node)
{
    Saves::UniqueId* id = node ? node->UniqueId() : nullptr;
    return id ? id->GetGuid() : Brasswick::Engine::Guid();
}

} // namespace

// A record made before any set-up (a drone placed by hand, a record being read) already has its
// data-net researcher, reaching as far as its radius attribute.
NodeOrbdroneData::NodeOrbdroneData()
{
    lumivellRadius = MakeResearcher();
}
NodeOrbdroneData::~NodeOrbdroneData() = default;

// A copy is a record of its own: its researcher must read the copy, not the original.
NodeOrbdroneData::NodeOrbdroneData(const NodeOrbdroneData& other)
    : Saves::ISavedInjectable(other), entity(other.entity), attributes(other.attributes),
      characterRadius(other.characterRadius), equipments(other.equipments), skills(other.skills),
      movementSpeed(other.movementSpeed), nbCollectThisTurn(other.nbCollectThisTurn), ownerGuid(other.ownerGuid),
      followGuid(other.followGuid), indexFollowPoint(other.indexFollowPoint), node(other.node),
      nodeOrbdroneFollowable(other.nodeOrbdroneFollowable)
{
    // The body runs after the members are built, so the token captured here is the copy's own:
    // alive is not in the list above and gets a fresh value from its default initialiser.
    lumivellRadius = MakeResearcher();
}

NodeForgewright* NodeOrbdroneData::Owner() const
{
    return Config::SearchNodeFactory::GetNode<NodeForgewright>(ownerGuid);
}

void NodeOrbdroneData::Owner(NodeForgewright* commander)
{
    ownerGuid = GuidOf(commander ? commander->Get() : nullptr);
}

Node* NodeOrbdroneData::Follow() const
{
    if (followGuid.IsEmpty()) return nullptr;
    return Config::SearchNodeFactory::GetNode(followGuid);
}

// Only the GUID is saved. The followable handle lasts for this session, so after a load Follow has
// to be called again with the node before GetFollowable can answer.
void NodeOrbdroneData::Follow(INode* target)
{
    // Cleared before anything else, so that the early return for null cannot leave the handle on
    // the previous target.
    nodeOrbdroneFollowable.Reset();
    if (!target) {
        followGuid = Brasswick::Engine::Guid();
        return;
    }
    Node* gridNode = target->Get();
    followGuid = GuidOf(gridNode);
    Brasswick::Engine::GameObject* object = gridNode ? gridNode->GetGameObject() : nullptr;
    auto* followable = object ? object->GetComponent<INodeOrbdroneFollowable>() : nullptr;
    // The handle holds a Component, not the interface, hence this cross-cast; GetFollowable casts
    // back the other way. A null followable stays null through the cast.
    nodeOrbdroneFollowable = dynamic_cast<Brasswick::Engine::Component*>(followable);
}

INodeOrbdroneFollowable* NodeOrbdroneData::GetFollowable() const
{
    return dynamic_cast<INodeOrbdroneFollowable*>(nodeOrbdroneFollowable.Get());
}

std::shared_ptr<Data::IEquipment> NodeOrbdroneData::GetEquipment() const
{
    NodeForgewright* owner = Owner();
    // Without the test on node, a record not yet bound by Init would match an item whose drone is
    // null as well.
    if (!owner || !node) return nullptr;
    auto* record = dynamic_cast<NodeControllableData*>(owner->Data().get());
    if (!record) return nullptr;
    for (const auto& item : record->equipments.Gets<Data::EquipmentBehaviourOrbdrone>()) {
        const auto itemData = item->GetData<Data::EquipmentBehaviourOrbdroneData>();
        if (itemData && itemData->Orbdrone() == node) return item;
    }
    return nullptr;
}

Brasswick::Utils::ValueRangeFloat NodeOrbdroneData::GetLumivellRange(const Brasswick::Utils::ValueRangeFloat& /*ignored*/)
{
    // With a radius attribute of 8 the result is 0 to 8, whatever range was passed in. The
    // attribute is read on each call, so a change to it needs no new researcher.
    return Brasswick::Utils::ValueRangeFloat(0.0f, attributes.GetValue<Data::AttributeLumivellRadius>());
}

std::shared_ptr<Grids::TargetResearcherLumivell> NodeOrbdroneData::MakeResearcher()
{
    // The token is captured weakly, because a strong copy inside the function would keep it from
    // ever expiring. It is the last member declared and so the first destroyed: the function stops
    // using this before the attributes go.
    std::weak_ptr<char> token = alive;
    return std::make_shared<Grids::TargetResearcherLumivell>([this, token](const Brasswick::Utils::ValueRangeFloat& range) {
        if (token.expired()) return Brasswick::Utils::ValueRangeFloat(0.0f, 0.0f);
        return GetLumivellRange(range);
    });
}

// Owner, followed node, collect count and drone link are left as they were. The speed is only
// stored here and becomes an attribute in Init, so running Setup after Init would drop that
// attribute along with the old container.
void NodeOrbdroneData::Setup(Orbdrone* value)
{
    if (!value) return;
    entity = value;
    // The entity's own setup runs before its baseData is read below.
    value->Setup();
    attributes = Data::AttributeModifierContainer();
    characterRadius = value->baseData->characterRadius;
    movementSpeed = value->baseData->movementSpeed;
    equipments = Data::EquipmentContainer();
    skills = Data::SkillContainer();
    skills.Add(value->baseData->GetSkills());
    // A drone has no turn of its own to enable them: its skills are usable from the start.
    for (const auto& skill : skills.GetAllSkills()) {
        if (!skills.IsListed(skill)) skills.Enable(skill);
    }
    lumivellRadius = MakeResearcher();
}

void NodeOrbdroneData::Init(NodeOrbdrone* drone)
{
    node = drone;
    attributes.CacheData();
    Data::AttributeMovementSpeed speed(movementSpeed);
    attributes.Add(speed);
    for (const auto& item : equipments.Gets()) {
        if (item) item->Initialize(drone);
    }
    for (const auto& skill : skills.GetAllSkills()) {
        if (skill) skill->Initialize(nullptr, drone);
    }
}

// Works on the two arguments and not on this record. A failed cast returns before anything is
// changed.
void NodeOrbdroneData::Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded)
{
    auto* oldData = dynamic_cast<NodeOrbdroneData*>(old);
    auto* newData = dynamic_cast<NodeOrbdroneData*>(loaded);
    if (!oldData || !newData) return;
    newData->entity = oldData->entity;
    newData->node = oldData->node;
    // Called through newData so that the range function captures the loaded record; a plain call
    // would bind it to the record this method was called on.
    newData->lumivellRadius = newData->MakeResearcher();
    newData->nodeOrbdroneFollowable.Reset();
    NodeOrbdrone* drone = newData->node;
    for (const auto& item : newData->equipments.Gets()) {
        if (item) item->Load(drone);
    }
    for (const auto& skill : newData->skills.GetAllSkills()) {
        // Each skill is loaded with the item it already names, whereas Init passes null in that
        // place.
        if (skill) skill->Load(skill->GetEquipment(), drone);
    }
}

void NodeOrbdroneData::Serialize(Brasswick::Engine::Archive& archive)
{
    // The entity, the drone, the researcher and the followable are not written: they are run-time
    // links, which Setup, Init, Inject or Follow provide again.
    archive.Field("attributes", attributes);
    archive.Field("characterRadius", characterRadius);
    archive.Field("equipments", equipments);
    archive.Field("skills", skills);
    archive.Field("movementSpeed", movementSpeed);
    archive.Field("nbCollectThisTurn", nbCollectThisTurn);
    archive.Field("ownerGuid", ownerGuid);
    archive.Field("followGuid", followGuid);
    archive.Field("indexFollowPoint", indexFollowPoint);
}

} // namespace Cindral::Dungeon::Entities
