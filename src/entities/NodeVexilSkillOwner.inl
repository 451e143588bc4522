#pragma once

// Member definitions of NodeVexilSkillOwner; include where Self, Record and Entity are complete,
// then instantiate the kind's bases explicitly.

#include "entities/NodeSkilledMapObject.inl"
#include "entities/NodeUtils.h"
#include "entities/NodeVexilSkillOwner.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "helpers/Search.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Entities {

template <class Self, class Record, class Entity>
void NodeVexilSkillOwner<Self, Record, Entity>::Prepare()
{
    model = this->GetGameObject()->template GetComponentInChildren<Brasswick::Rendering::NodeRenderer3DModel>(true);
}

template <class Self, class Record, class Entity>
void NodeVexilSkillOwner<Self, Record, Entity>::Initialize()
{
    if (!this->data || !this->data->isSetuped) {
        Brasswick::Engine::GameObject* object = this->GetGameObject();
        Brasswick::Rendering::NodeRenderer3DModel* kept = model.Get();
        NodeUtils::RemoveNode(kept ? kept->GetGameObject() : nullptr, object, object->Parent());
        return;
    }
    RefreshSearch();
    OnInitialize();
    this->data->Init(static_cast<Self*>(this));
}

template <class Self, class Record, class Entity>
void NodeVexilSkillOwner<Self, Record, Entity>::RefreshSearch()
{
    NodeAttachment::RefreshSearch();
    Config::Search::INodeSkillables.Add(this);
    Config::Search::INodeSaveables.Add(this);
}

template <class Self, class Record, class Entity>
void NodeVexilSkillOwner<Self, Record, Entity>::Despawn()
{
    Config::Search::INodeSkillables.Remove(this);
    Config::Search::INodeSaveables.Remove(this);
    NodeAttachment::Despawn();
}

} // namespace Cindral::Dungeon::Entities
