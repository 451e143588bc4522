/*
 * Ties one side's record to the scene: it registers the side as a buffable, starts the record and
 * drives its statistics. Prepare enters the registry, Initialize lets the record create its
 * statistics, and Update then runs them each frame. Replacing the record or destroying the object
 * stops the listening again.
 */
#include "entities/NodePlayer.h"

#include "entities/NodePlayerData.h"
#include "entities/Player.h"
#include "helpers/Search.h"
#include "hub/StatsContainer.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "tasks/exploration/DungeonManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Cindral::Dungeon::Entities {

NodePlayer::NodePlayer() : data(std::make_shared<NodePlayerData>()) {}

NodePlayer::~NodePlayer()
{
    auto& players = Exploration::DungeonManager::players;
    // Removes each occurrence of this side and does nothing when it is not in the list.
    players.erase(std::remove(players.begin(), players.end(), this), players.end());
}

void NodePlayer::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    if (const auto record = fields.Nested("data")) data->player = record->GetAsset<Player>("player");
}

Faction::TYPE NodePlayer::GetFactionType() const
{
    // A missing record, definition or faction each ends in NEUTRAL, so callers can compare the
    // type without testing first.
    return data && data->player && data->player->Faction() ? data->player->Faction()->type : Faction::TYPE::NEUTRAL;
}

std::shared_ptr<Saves::ISavedInjectable> NodePlayer::Data() const
{
    return data;
}

void NodePlayer::Data(std::shared_ptr<Saves::ISavedInjectable> value)
{
    // The old statistics must stop before the pointer is replaced, as this side cannot reach them
    // afterwards. A value of another class leaves the side without a record.
    if (data) data->EndListen();
    data = std::dynamic_pointer_cast<NodePlayerData>(std::move(value));
}

Brasswick::Engine::GameObject* NodePlayer::GetPoint(const std::string& /*name*/) const
{
    return GetGameObject();
}

void NodePlayer::RefreshSearch()
{
    Config::Search::INodeBuffables.Add(this);
}

void NodePlayer::Despawn()
{
    Config::Search::INodeBuffables.Remove(this);
}

std::shared_ptr<Player> NodePlayer::GetPlayer() const
{
    return data ? data->player : nullptr;
}

static std::string Describe(const NodePlayer& side)
{
    const auto* object = side.GetGameObject();
    return "'" + (object ? object->Name() : std::string("(no object)")) + "'";
}

static NodePlayerData& RequireRecord(const NodePlayer& side)
{
    const auto record = side.GetNodePlayerData();
    if (!record) throw std::logic_error("Side " + Describe(side) + " has no record");
    // The local pointer ends here, so the reference is valid only as long as the side keeps this
    // record.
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

void NodePlayer::Inject(int index, std::shared_ptr<Saves::ISavedInjectable> value)
{
    // The null test comes first because the value is dereferenced in the second one.
    if (!value || KeepsHeldRecord(index, *value, "Side " + Describe(*this))) return;
    NodeAttachment::Inject(index, std::move(value));
}

void NodePlayer::Prepare()
{
    RefreshSearch();
}

void NodePlayer::Initialize()
{
    if (data) data->Init(this);
}

void NodePlayer::Update()
{
    // Before Initialize has run there may be no statistics yet, hence the test.
    if (data && data->statistics && GetFactionType() == Faction::TYPE::CINDRAL) data->statistics->Update();
}

void NodePlayer::OnDestroy()
{
    Despawn();
    // The faction test matches the one in NodePlayerData::Init, where only a CINDRAL side starts
    // listening.
    if (data && GetFactionType() == Faction::TYPE::CINDRAL) data->EndListen();
}

} // namespace Cindral::Dungeon::Entities
