#pragma once

#include "platform/scene/Component.h"
#include "tasks/exploration/RoomTemplateData.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace Cindral::Dungeon::Blackbox::Tasks {
class ITask;
}
namespace Cindral::Dungeon::Interactive {
class Cinematic;
}
namespace Cindral::Saves {
class UniqueObjectManager;
}

namespace Cindral::Dungeon::Exploration {

class RoomData;
class RoomTemplate;

// A battle room of a mission: the component at the root of a room's scene. Here: the tilesets
// and the kinds of room, as content and saves store them (integers), the room's data and the
// map cells it covers (each one 10 x 10 cells of the battle grid).
// Scene fields: "roomData" (the room data's GUID), "cells" ([[x, y], ...], whole numbers).
class Room : public Brasswick::Engine::Component {
public:
    enum class TILESET : std::int32_t {
        TEST = 0,
        SETHNAR = 1,
        MORKHAL = 2,
        TIRZHEL = 3,
        QUTHRAN = 4,
        ASHBARAD = 5,
        VELKHOR = 6,  // the final tomb
        STARHOLD = 7,
    };
    enum class TYPE : std::int32_t { FIGHT = 0, TUTO = 1, LORD = 2, BOSS = 3 };

    Room();
    ~Room() override;

    std::shared_ptr<RoomData> roomData;
    std::vector<glm::vec2> cells;
    // The chosen template ("template"); none until one is chosen.
    RoomTemplate* roomTemplate = nullptr;
    // The room's objects by GUID, found on the room's object when it wakes.
    Saves::UniqueObjectManager* uniqueObjectManager = nullptr;
    Interactive::Cinematic* cinematic = nullptr;
    // Authored on the room, each optional and reset before it runs: a fresh battle runs the
    // first, a restored one the first and then the second.
    std::shared_ptr<Blackbox::Tasks::ITask> taskAfterInitialization;
    std::shared_ptr<Blackbox::Tasks::ITask> taskAfterLoading;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

    // Keeps the room's layout of that number as its template and removes the others. Without a
    // layout of that number the room keeps every layout and has no template, and the error names
    // the room and the number.
    void SetTemplate(RoomTemplateData::TEMPLATE value);

    // The extent over the cells, max - min + 1 on each axis; (0, 0) without cells.
    glm::vec2 GetSize() const;
    // The smallest and the largest coordinate on each axis, taken separately; (0, 0) without cells.
    glm::vec2 GetMinCoord() const;
    glm::vec2 GetMaxCoord() const;

protected:
    void Awake() override;
    // The battle in progress never keeps a room that is gone.
    void OnDestroy() override;

public:

    static bool IsValid(TILESET tileset) { return tileset >= TILESET::TEST && tileset <= TILESET::STARHOLD; }
    static bool IsValid(TYPE type) { return type >= TYPE::FIGHT && type <= TYPE::BOSS; }
};

} // namespace Cindral::Dungeon::Exploration
