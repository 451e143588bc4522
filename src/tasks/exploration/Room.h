#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "tasks/exploration/RoomTemplateData.h"
#include "tasks/interactive/AreaSpawnDataMb.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class Camera;
class PlayableDirector;
}
namespace Cindral::Dungeon::Battle::Tasks {
class ITaskBattleCustomDespawn;
class ITaskBattleCustomSpawn;
class ITaskTriggerable;
}
namespace Cindral::Dungeon::Interactive {
class Cinematic;
}
namespace Cindral::Saves {
class UniqueObjectManager;
}

namespace Cindral::Dungeon::Exploration {

class RoomCameraBounds;
class RoomData;
class RoomDefaultEntityContainer;
class RoomTemplate;

// A battle room: the component at the root of a room's scene, which is named after the room's
// asset. It knows the room's tileset and kind, the map cells it covers (each one 10 x 10 cells
// of the battle grid), its layouts (templates) and the hooks the battle launch runs.
//
// Scene fields: "tileset" (0 to 7), "type" (0 to 3), "roomData" (the room asset's GUID; the
// scene must carry the asset's name), "cells" ([[x, y], ...] whole numbers, at least one), and
// the paths below the room's object of "defaultEntityContainer", "cameraFloorPositionBounds",
// "cinematic", "timelineVelkhorAwake", "timelineStart" and "dlcSchismarCinematicCamera".
// The task hooks may be written as triggerable tasks, {"class": ..., its fields} (see
// TriggerableTasks); a hook left out stays as the code that authors it sets it.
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
    using START_POSITION = Interactive::AreaSpawnDataMb::START_POSITION;

    Room();
    ~Room() override;

    TILESET tileset = TILESET::TEST;
    TYPE type = TYPE::FIGHT;
    std::shared_ptr<RoomData> roomData;
    std::vector<glm::vec2> cells;
    // The room's default entities stand under it; the room's initialisation sets them up.
    Brasswick::Engine::ObjectRef<RoomDefaultEntityContainer> defaultEntityContainer;
    // The chosen template ("template"); none until one is chosen.
    RoomTemplate* roomTemplate = nullptr;
    // The floor area the tactical camera may move over.
    Brasswick::Engine::ObjectRef<RoomCameraBounds> cameraFloorPositionBounds;
    std::shared_ptr<Battle::Tasks::ITaskBattleCustomSpawn> taskCustomSpawn;
    std::shared_ptr<Battle::Tasks::ITaskBattleCustomDespawn> taskCustomDespawn;
    Brasswick::Engine::ObjectRef<Interactive::Cinematic> cinematic;
    // The room's objects by GUID, found on the room's object when it wakes.
    Saves::UniqueObjectManager* uniqueObjectManager = nullptr;
    // The overlord's awakening cinematic of the final room, and the task run after it.
    Brasswick::Engine::ObjectRef<Brasswick::Engine::PlayableDirector> timelineVelkhorAwake;
    std::shared_ptr<Battle::Tasks::ITaskTriggerable> aftertimelineVelkhorAwake;
    // Each optional and reset before it runs: a fresh battle runs the first, then the second,
    // then the opening cinematic; a restored one the first and then the third.
    std::shared_ptr<Battle::Tasks::ITaskTriggerable> taskAfterInitialization;
    std::shared_ptr<Battle::Tasks::ITaskTriggerable> taskAfterInitializationOnlyOnStart;
    std::shared_ptr<Battle::Tasks::ITaskTriggerable> taskAfterLoading;
    // The opening cinematic and the task run after it.
    Brasswick::Engine::ObjectRef<Brasswick::Engine::PlayableDirector> timelineStart;
    std::shared_ptr<Battle::Tasks::ITaskTriggerable> afterTimelineStart;
    // The camera of the expansion campaign's opening of a battle.
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Camera> dlcSchismarCinematicCamera;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    // Keeps the last layout in child order with that number as the room's template and
    // destroys the others with their objects. Without such a layout the first one is kept, and
    // an error names the room and the number.
    void SetTemplate(RoomTemplateData::TEMPLATE value);
    // The same choice for the expansion campaign's rooms, whose layouts share their objects:
    // the others lose only their component. Then every spawn area of another start position is
    // destroyed with its object.
    void SetTemplateDlc(RoomTemplateData::TEMPLATE value, START_POSITION startPosition);

    // The extent over the cells, max - min + 1 on each axis; (0, 0) without cells.
    glm::vec2 GetSize() const;
    // The smallest and the largest coordinate on each axis, taken separately; (0, 0) without cells.
    glm::vec2 GetMinCoord() const;
    glm::vec2 GetMaxCoord() const;

    // The developer start of a room scene opened directly: only with the developer switch set
    // (by the developer launch or a test) and no test start made yet. Opens the room's test
    // battle from the scene's RoomTest: the mission state, the battle and exploration scenes,
    // the test team and mission, and the test's template.
    void InitTesting();

    // The name errors give the room: its asset's, else its object's.
    std::string Describe() const;

    static bool IsValid(TILESET tileset) { return tileset >= TILESET::TEST && tileset <= TILESET::STARHOLD; }
    static bool IsValid(TYPE type) { return type >= TYPE::FIGHT && type <= TYPE::BOSS; }

protected:
    // Finds its parts, runs the developer start, clears the developer switch, destroys the
    // authoring-only objects (last found first) and holds back the cinematics and their camera.
    void Awake() override;
    // The battle in progress never keeps a room that is gone.
    void OnDestroy() override;

private:
    void ChooseTemplate(RoomTemplateData::TEMPLATE value, bool keepObjects);
    // Destroys the component's object, or only the component where the object also holds the
    // room or the chosen template.
    void RemoveWithObject(Brasswick::Engine::Component* component) const;

    struct Paths {
        std::string defaultEntityContainer;
        std::string cameraFloorPositionBounds;
        std::string cinematic;
        std::string timelineVelkhorAwake;
        std::string timelineStart;
        std::string dlcSchismarCinematicCamera;
    } paths;
};

} // namespace Cindral::Dungeon::Exploration
