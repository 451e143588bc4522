#include "entities/NodePlayer.h"

#include "entities/NodePlayerData.h"
#include "entities/Player.h"
#include "tasks/exploration/DungeonManager.h"

#include <algorithm>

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

int NodePlayer::GetFactionType() const
{
    const auto record = GetNodePlayerData();
    return record && record->player ? record->player->factionType : 0;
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
