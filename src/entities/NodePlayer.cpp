#include "entities/NodePlayer.h"

#include "entities/NodePlayerData.h"
#include "entities/Player.h"
#include "helpers/Search.h"
#include "platform/scene/GameObject.h"
#include "tasks/exploration/DungeonManager.h"

#include <algorithm>
#include <stdexcept>

namespace Cindral::Dungeon::Entities {

NodePlayer::NodePlayer()
{
    Node::Data(std::make_shared<NodePlayerData>());
}

NodePlayer::~NodePlayer()
{
    auto& players = Exploration::DungeonManager::players;
    players.erase(std::remove(players.begin(), players.end(), this), players.end());
}

std::shared_ptr<NodePlayerData> NodePlayer::GetNodePlayerData() const
{
    return std::dynamic_pointer_cast<NodePlayerData>(GetNodeData());
}

Faction::TYPE NodePlayer::GetFactionType() const
{
    const auto record = GetNodePlayerData();
    return record && record->player && record->player->Faction() ? record->player->Faction()->type : Faction::TYPE::NEUTRAL;
}

void NodePlayer::Data(std::shared_ptr<Saves::ISavedInjectable> value)
{
    Node::Data(std::dynamic_pointer_cast<NodePlayerData>(std::move(value)));
}

void NodePlayer::RefreshSearch()
{
    Node::RefreshSearch();
    Config::Search::INodeBuffables.Add(this);
}

void NodePlayer::Despawn()
{
    Config::Search::INodeBuffables.Remove(this);
    Node::Despawn();
}

std::shared_ptr<Player> NodePlayer::GetPlayer() const
{
    const auto record = GetNodePlayerData();
    return record ? record->player : nullptr;
}

static NodePlayerData& RequireRecord(const NodePlayer& side)
{
    const auto record = side.GetNodePlayerData();
    if (!record) {
        const auto* object = side.GetGameObject();
        throw std::logic_error("Side '" + (object ? object->Name() : std::string("(no object)")) + "' has no record");
    }
    return *record;
}

Data::AttributeModifierContainer& NodePlayer::GetAttributes()
{
    return RequireRecord(*this).attributes;
}

Data::BuffContainer& NodePlayer::GetBuffs()
{
    return RequireRecord(*this).buffs;
}

void NodePlayer::Initialize()
{
    Node::Initialize();
    if (const auto record = GetNodePlayerData()) record->Init(this);
}

std::vector<std::shared_ptr<Saves::ISavedInjectable>> NodePlayer::GetData() const
{
    return {Node::Data()};
}

void NodePlayer::Inject(int index, std::shared_ptr<Saves::ISavedInjectable> value)
{
    if (index != 0 || !std::dynamic_pointer_cast<NodePlayerData>(value)) return;
    value->Inject(Node::Data().get(), value.get());
    Node::Data(std::move(value));
}

} // namespace Cindral::Dungeon::Entities
