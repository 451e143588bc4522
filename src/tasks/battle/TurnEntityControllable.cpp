#include "tasks/battle/TurnEntityControllable.h"

#include "data/AttributeInitiative.h"
#include "data/AttributeModifierContainer.h"
#include "entities/INodeControllable.h"
#include "entities/Node.h"
#include "helpers/SearchNodeFactory.h"
#include "helpers/SearchNodePlayerConstraints.h"
#include "platform/scene/GameObject.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"
#include "saves/UniqueId.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/exploration/DungeonManager.h"

#include <cmath>

namespace Cindral::Dungeon::Battle {

namespace {

std::string GuidText(Entities::INodeControllable* unit)
{
    Entities::Node* node = unit ? unit->Get() : nullptr;
    Saves::UniqueId* id = node ? node->UniqueId() : nullptr;
    return id ? id->GetGuid().ToString() : Brasswick::Engine::Guid().ToString();
}

} // namespace

TurnEntityControllable::TurnEntityControllable(Entities::INodeControllable* unit)
    : TurnEntity(unit ? static_cast<std::int32_t>(std::trunc(unit->GetAttributes().GetValue<Data::AttributeInitiative>())) * 100 : 0)
{
    NodeControllable(unit);
}

void TurnEntityControllable::NodeControllable(Entities::INodeControllable* unit)
{
    nodeControllable = unit;
    nodeControllableGuid = GuidText(unit);
}

int TurnEntityControllable::GetInitiative(int nbExecution) const
{
    constexpr int kFirstStrike = 50000;
    if (nbExecution != 0 || !nodeControllable) return initiative;
    if (nodeControllable->GetNodePlayer() == Exploration::DungeonManager::GetCindral()) return initiative;
    const int level = Config::SearchNodePlayerConstraints::GetInitiative();
    const TurnManager* manager = BattleManager::turnManager;
    if (level == 0 || !manager || manager->GetTurnNumber() > 1) return initiative;
    return initiative + level * kFirstStrike;
}

void TurnEntityControllable::Load()
{
    // A text that is no GUID is looked up as the empty GUID.
    Brasswick::Engine::Guid wanted;
    if (!Brasswick::Engine::Guid::TryParse(nodeControllableGuid, wanted)) wanted = Brasswick::Engine::Guid();
    nodeControllable = Config::SearchNodeFactory::GetNode<Entities::INodeControllable>(wanted);
}

void TurnEntityControllable::Serialize(Brasswick::Engine::Archive& archive)
{
    TurnEntity::Serialize(archive);
    archive.Field("nodeControllableGuid", nodeControllableGuid);
    // Any GUID is accepted (the unit may be gone), but the game only ever writes GUID texts.
    Brasswick::Engine::Guid parsed;
    if (archive.IsReading() && !Brasswick::Engine::Guid::TryParse(nodeControllableGuid, parsed)) {
        archive.Fail("nodeControllableGuid: " + Saves::SaveChecks::Show(nodeControllableGuid) + " is not a GUID");
    }
}

} // namespace Cindral::Dungeon::Battle
