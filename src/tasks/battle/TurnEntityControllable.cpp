#include "tasks/battle/TurnEntityControllable.h"

#include "entities/INodeControllable.h"
#include "entities/Node.h"
#include "helpers/Search.h"
#include "platform/scene/GameObject.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"
#include "saves/UniqueId.h"

namespace Cindral::Dungeon::Battle {

namespace {

std::string GuidText(Entities::INodeControllable* unit)
{
    Entities::Node* node = unit ? unit->Get() : nullptr;
    Saves::UniqueId* id = node ? node->UniqueId() : nullptr;
    return id ? id->GetGuid().ToString() : Brasswick::Engine::Guid().ToString();
}

} // namespace

TurnEntityControllable::TurnEntityControllable(Entities::INodeControllable* unit, std::int32_t value)
    : TurnEntity(value)
{
    NodeControllable(unit);
}

void TurnEntityControllable::NodeControllable(Entities::INodeControllable* unit)
{
    nodeControllable = unit;
    nodeControllableGuid = GuidText(unit);
}

void TurnEntityControllable::Load()
{
    Brasswick::Engine::Guid wanted;
    Brasswick::Engine::Guid::TryParse(nodeControllableGuid, wanted);
    nodeControllable = nullptr;
    for (Entities::Node* node : Config::Search::Nodes.GetAll()) {
        Saves::UniqueId* id = node ? node->UniqueId() : nullptr;
        if (!id || !(id->GetGuid() == wanted)) continue;
        if (auto* unit = node->GetGameObject()->GetComponent<Entities::INodeControllable>()) {
            nodeControllable = unit;
            return;
        }
    }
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
