#include "entities/NodeForgewright.h"

#include "data/BuffContainer.h"
#include "data/BuffReanimationProtocolBeginTurn.h"
#include "entities/Forgewright.h"
#include "entities/NodeForgewrightData.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"

#include <stdexcept>

namespace Cindral::Dungeon::Entities {

NodeForgewright::NodeForgewright()
{
    data = std::make_shared<NodeForgewrightData>();
}

void NodeForgewright::Setup(Forgewright* entity)
{
    auto record = GetNodeForgewrightData();
    if (!record) throw std::logic_error("NodeForgewright: no commander data record to set up");
    SetupFrom(entity, "NodeForgewright");
    if (entity && entity->baseData) record->Setup(*entity->baseData);
}

std::string NodeForgewright::GetName() const
{
    const auto record = GetNodeForgewrightData();
    return record ? record->GetName() : std::string();
}

std::shared_ptr<NodeForgewrightData> NodeForgewright::GetNodeForgewrightData() const
{
    return std::dynamic_pointer_cast<NodeForgewrightData>(data);
}

bool NodeForgewright::CanUseTacticalPoint() const
{
    Saves::SaveState* state = Saves::SaveManager::Get();
    Saves::SaveDataStarholdSettings* settings =
        state && state->dataStarhold ? state->dataStarhold->settings.get() : nullptr;
    return !settings || settings->ExtraMovement() != 0;
}

bool NodeForgewright::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeForgewrightData*>(&record) != nullptr;
}

bool NodeForgewright::IsReviveable() const
{
    // The buff container is only read here.
    const auto protocol = const_cast<NodeForgewright*>(this)->GetBuffs().Get<Data::BuffReanimationProtocolBeginTurn>();
    return protocol && protocol->reanimationCount < protocol->reanimationMax;
}

} // namespace Cindral::Dungeon::Entities
