#include "tasks/exploration/Room.h"

#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "tasks/battle/BattleManager.h"
#include "blackbox/ITask.h"
#include "platform/scene/GameObject.h"
#include "saves/UniqueObjectManager.h"
#include "tasks/exploration/RoomData.h"
#include "tasks/exploration/RoomTemplate.h"

#include <nlohmann/json.hpp>

#include <algorithm>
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
    if (fields.Has("cells")) {
        const nlohmann::json& list = fields.Json().at("cells");
        if (!list.is_array()) fields.Fail("cells", "expected a list of [x, y] cells");
        std::vector<glm::vec2> read;
        for (const nlohmann::json& cell : list) {
            const bool whole = cell.is_array() && cell.size() == 2 && cell[0].is_number_integer() &&
                               cell[1].is_number_integer();
            if (!whole) fields.Fail("cells", "expected [x, y] whole numbers, got " + cell.dump());
            read.emplace_back(cell[0].get<int>(), cell[1].get<int>());
        }
        cells = std::move(read);
    }
}

glm::vec2 Room::GetSize() const
{
    if (cells.empty()) return glm::vec2(0.0f);
    return GetMaxCoord() - GetMinCoord() + glm::vec2(1.0f);
}

glm::vec2 Room::GetMinCoord() const
{
    if (cells.empty()) return glm::vec2(0.0f);
    glm::vec2 low = cells.front();
    for (const glm::vec2& cell : cells) low = glm::vec2(std::min(low.x, cell.x), std::min(low.y, cell.y));
    return low;
}

glm::vec2 Room::GetMaxCoord() const
{
    if (cells.empty()) return glm::vec2(0.0f);
    glm::vec2 high = cells.front();
    for (const glm::vec2& cell : cells) high = glm::vec2(std::max(high.x, cell.x), std::max(high.y, cell.y));
    return high;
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
