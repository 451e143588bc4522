#include "tasks/exploration/Room.h"

#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "tasks/battle/BattleManager.h"
#include "blackbox/ITask.h"
#include "platform/scene/GameObject.h"
#include "saves/UniqueObjectManager.h"
#include "tasks/exploration/RoomData.h"
#include "tasks/exploration/RoomTemplate.h"

#include <string>

namespace Cindral::Dungeon::Exploration {

Room::Room() = default;
// Also here: a room that never woke gets no OnDestroy.
Room::~Room()
{
    if (Battle::BattleManager::room == this) {
        Battle::BattleManager::room = nullptr;
    }
}

void Room::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    roomData = fields.GetAsset<RoomData>("roomData");
}

void Room::SetTemplate(RoomTemplateData::TEMPLATE value)
{
    using Brasswick::Engine::GameObject;
    GameObject* object = GetGameObject();
    const std::vector<RoomTemplate*> layouts = object->GetComponentsInChildren<RoomTemplate>(true);
    RoomTemplate* chosen = nullptr;
    for (RoomTemplate* layout : layouts) {
        if (layout->data.roomTemplate == value) {
            chosen = layout;
            break;
        }
    }
    if (!chosen) {
        Brasswick::Engine::Log::Error("[Room] '" + object->Name() + "' has no template " +
                                      std::to_string(static_cast<int>(value)) + "; every layout is kept");
        roomTemplate = nullptr;
        return;
    }
    roomTemplate = chosen;
    for (RoomTemplate* layout : layouts) {
        if (layout == chosen) continue;
        // A layout's object goes with what it holds, unless the room or the chosen layout lives
        // there too: then only the component goes.
        GameObject* holder = layout->GetGameObject();
        bool shared = holder == object;
        for (const GameObject* at = chosen->GetGameObject(); at && !shared; at = at->Parent()) {
            shared = at == holder;
        }
        if (shared) {
            GameObject::Destroy(layout);
        } else {
            GameObject::Destroy(holder);
        }
    }
}

void Room::Awake()
{
    uniqueObjectManager = GetGameObject()->GetComponent<Saves::UniqueObjectManager>();
}

void Room::OnDestroy()
{
    if (Battle::BattleManager::room == this) {
        Battle::BattleManager::room = nullptr;
    }
}

} // namespace Cindral::Dungeon::Exploration
