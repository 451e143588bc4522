#include "entities/NodeOrbdroneData.h"

#include "entities/INodeOrbdroneFollowable.h"
#include "entities/Node.h"
#include "entities/NodeForgewright.h"
#include "platform/scene/GameObject.h"
#include "entities/Orbdrone.h"
#include "data/ISkill.h"
#include "platform/serialization/Archive.h"
#include "saves/UniqueId.h"

namespace Cindral::Dungeon::Entities {

namespace {

Brasswick::Engine::Guid GuidOf(Node* node)
{
    Saves::UniqueId* id = node ? node->UniqueId() : nullptr;
    return id ? id->GetGuid() : Brasswick::Engine::Guid();
}

} // namespace

void NodeOrbdroneData::Owner(NodeForgewright* commander)
{
    owner = GuidOf(commander ? commander->Get() : nullptr);
}

void NodeOrbdroneData::Follow(INode* node)
{
    followable.Reset();
    if (!node) {
        follow = Brasswick::Engine::Guid();
        return;
    }
    Node* gridNode = node->Get();
    follow = GuidOf(gridNode);
    Brasswick::Engine::GameObject* object = gridNode ? gridNode->GetGameObject() : nullptr;
    auto* target = object ? object->GetComponent<INodeOrbdroneFollowable>() : nullptr;
    followable = dynamic_cast<Brasswick::Engine::Component*>(target);
}

INodeOrbdroneFollowable* NodeOrbdroneData::GetFollowable() const
{
    return dynamic_cast<INodeOrbdroneFollowable*>(followable.Get());
}

void NodeOrbdroneData::Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded)
{
    auto* oldData = dynamic_cast<NodeOrbdroneData*>(old);
    auto* newData = dynamic_cast<NodeOrbdroneData*>(loaded);
    if (!oldData || !newData) return;
    newData->entity = oldData->entity;
    newData->skills = oldData->skills;
    newData->characterRadius = oldData->characterRadius;
    newData->movementSpeed = oldData->movementSpeed;
    if (newData->follow == oldData->follow) newData->followable = oldData->followable;
}

void NodeOrbdroneData::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("owner", owner);
    archive.Field("follow", follow);
    archive.Field("indexFollowPoint", indexFollowPoint);
}

void NodeOrbdroneData::Setup(Orbdrone* value)
{
    if (!value) return;
    entity = value;
    value->Setup();
    characterRadius = value->baseData->characterRadius;
    movementSpeed = value->baseData->movementSpeed;
    skills.Add(value->baseData->GetSkills());
    // A prop has no initialisation of its own: its skills are usable from the start.
    for (const auto& skill : skills.GetAllSkills()) {
        if (!skills.IsListed(skill)) skills.Enable(skill);
    }
}

} // namespace Cindral::Dungeon::Entities
