#pragma once

#include "entities/NodeMapObject.inl"
#include "entities/NodeSpawner.h"
#include "entities/Player.h"
#include "grid/Grid.h"
#include "grid/GridRoom.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "helpers/Search.h"
#include "helpers/SearchINodeInteractiveConstraints.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/DungeonManager.h"

#include <cmath>
#include <string>

namespace Cindral::Dungeon::Entities {

template <class Self, class Record, class Entity>
std::string NodeSpawner<Self, Record, Entity>::Describe() const
{
    const auto* object = this->GetGameObject();
    return std::string(KindName()) + " " + (object ? "'" + object->Name() + "'" : std::string("(no object)"));
}

template <class Self, class Record, class Entity>
void NodeSpawner<Self, Record, Entity>::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    NodeMapObject<Self, Record, Entity>::LoadFields(fields);
    if (fields.Has("player")) player = fields.GetAsset<Player>("player");
    anchorPath = fields.GetString(AnchorField(), anchorPath);
}

template <class Self, class Record, class Entity>
void NodeSpawner<Self, Record, Entity>::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    NodeMapObject<Self, Record, Entity>::CheckFieldPaths(fields);
    if (anchorPath.empty()) {
        fields.Fail(AnchorField(), Describe() + " needs its anchor");
    } else if (!this->GetGameObject()->FindChild(anchorPath)) {
        fields.Fail(AnchorField(), Describe() + ": no object '" + anchorPath + "' below it");
    }
}

template <class Self, class Record, class Entity>
void NodeSpawner<Self, Record, Entity>::Prepare()
{
    Brasswick::Engine::GameObject* found = anchorPath.empty() ? nullptr : this->GetGameObject()->FindChild(anchorPath);
    if (found) {
        anchor = &found->GetTransform();
    } else if (!anchor.Get()) {
        Brasswick::Engine::Log::Error(Describe() + ": no '" + AnchorField() + "' anchor; it never releases a unit");
    }
}

template <class Self, class Record, class Entity>
Grids::GridNode* NodeSpawner<Self, Record, Entity>::GetSpawnGridNode() const
{
    const Brasswick::Engine::Transform* at = anchor.Get();
    const Grids::GridManager* grids = Battle::BattleManager::gridManager;
    const auto* grid = grids ? grids->GetGrid(Grids::GridManager::GRID::Grid_1x1) : nullptr;
    if (!at || !grid) return nullptr;
    const glm::vec3 point = at->Position();
    Grids::GridNode* cell = grid->GetNode(point);
    // The grid answers its nearest cell: an anchor beyond its edge is under none.
    constexpr float kHalfCell = 0.5f + 1e-3f;
    if (cell && std::abs(cell->Position().x - point.x) <= kHalfCell && std::abs(cell->Position().z - point.z) <= kHalfCell) {
        return cell;
    }
    if (!offGridReported) {
        offGridReported = true;
        Brasswick::Engine::Log::Error(Describe() + ": its '" + AnchorField() + "' anchor is off the grid; it never releases a unit");
    }
    return nullptr;
}

template <class Self, class Record, class Entity>
void NodeSpawner<Self, Record, Entity>::Initialize()
{
    RefreshSearch();
}

template <class Self, class Record, class Entity>
void NodeSpawner<Self, Record, Entity>::RefreshSearch()
{
    NodeAttachment::RefreshSearch();
    Config::Search::INodeInteractives.Add(this);
    Config::Search::INodeAwakables.Add(this);
    Config::Search::INodeSaveables.Add(this);
}

template <class Self, class Record, class Entity>
void NodeSpawner<Self, Record, Entity>::Despawn()
{
    Config::Search::INodeInteractives.Remove(this);
    Config::Search::INodeAwakables.Remove(this);
    Config::Search::INodeSaveables.Remove(this);
    NodeAttachment::Despawn();
}

template <class Self, class Record, class Entity>
void NodeSpawner<Self, Record, Entity>::Inject(int index, std::shared_ptr<Saves::ISavedInjectable> value)
{
    if (!value || this->KeepsHeldRecord(index, *value, Describe())) return;
    // A saved alarm level no gauge has would leave the object asleep for good: the placed one stays.
    auto* loaded = index == 0 ? dynamic_cast<Record*>(value.get()) : nullptr;
    const int level = loaded ? static_cast<int>(loaded->awakeLevel) : 0;
    if (loaded && this->data && (level < 0 || level > 7)) {
        Brasswick::Engine::Log::Error(Describe() + ": saved field 'awakeLevel' is " + std::to_string(level) +
                                      ", not 0 to 7; the placed level " +
                                      std::to_string(static_cast<int>(this->data->awakeLevel)) + " stays");
        loaded->awakeLevel = this->data->awakeLevel;
    }
    NodeAttachment::Inject(index, std::move(value));
}

template <class Self, class Record, class Entity>
bool NodeSpawner<Self, Record, Entity>::IsActive() const
{
    if (!this->data || this->data->interactiveIsDisable || !this->data->isAwake) return false;
    return this->data->maxExecution < 0 || this->data->currentExecution < this->data->maxExecution;
}

template <class Self, class Record, class Entity>
NodePlayer* NodeSpawner<Self, Record, Entity>::GetNodePlayer() const
{
    return player ? Exploration::DungeonManager::GetPlayer(*player) : nullptr;
}

} // namespace Cindral::Dungeon::Entities
