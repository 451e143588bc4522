#pragma once

#include "hub/CANTICLE.h"
#include "hub/CANTICLE_LEVEL.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
enum class SystemLanguage;
}
namespace Cindral::Dungeon::Entities {
class EntityControllableDataBase;
}
namespace Cindral::Hub {
class Blueprint;
class MissionConfig;
class ShipSkill;
class TroopBlueprint;
}

namespace Cindral::Boot {

// The build's constants and switches, and the content a new campaign starts with.
class GameConfig {
public:
    static constexpr const char* VERSION = "1.4.4.4";
    static constexpr const char* SAVE_FOLDER = "Saves";
    static constexpr int START_COGNITION_POINT = 0;
    static constexpr float RAGDOLL_BASE_PUSH_STRENGTH = 27.0f;
    static constexpr float STEP_WAIT_NODE_AUTO_SKIP_SECURITY_DURATION = 10.0f;

    // The engine's log output is off in the shipped game.
    static constexpr bool DISABLE_LOG = true;
    static constexpr bool ACTIVE_CONSOLE_UI_ON_PC = false;

    // Switches: fixed at start, static so that development builds can flip them.
    static inline bool OVERRIDE_CONTROLLER_TYPE = true;
    // Device types: mouse 0, gamepad 1, touch 2.
    static inline int OVERRIDED_CONTROLLER_TYPE = 2;
    static inline bool OVERRIDE_FIRST_LOADED_SCENE = false;
    // A developer run (a scene opened directly at launch): unlike the override above, which the
    // first state to start clears, it holds for the whole run. Developer aids check it.
    static inline bool DEVELOPER_RUN = false;
    // The canticles every new campaign owns, by kind and level.
    static inline std::map<Hub::CANTICLE, Hub::CANTICLE_LEVEL> DEFAULT_CANTICLES = {
        {Hub::CANTICLE::YSSALUNE, Hub::CANTICLE_LEVEL::LVL_1},
    };
    static inline bool UNLOCK_ALL_SECTORS = false;
    static inline bool USE_FORGEWRIGHT_TEST_DATA = false;
    static inline bool USE_BLUEPRINT_TEST_DATA = false;
    static inline bool USE_SHIP_SKILL_TEST_DATA = false;
    static inline bool USE_TROOP_TEST_DATA = false;

    // Pixels a touch must move before it counts as a drag, by the quality setting.
    static int GetTouchDragThreshold();
    static Brasswick::Engine::SystemLanguage GetLanguage();

    static std::vector<std::shared_ptr<Dungeon::Entities::EntityControllableDataBase>> GetDefaultForgewrights();
    static std::vector<std::shared_ptr<Hub::Blueprint>> GetDefaultBlueprints();
    static std::vector<std::shared_ptr<Hub::ShipSkill>> GetDefaultShipSkills();
    static std::vector<std::shared_ptr<Hub::TroopBlueprint>> GetDefaultTroops();
    static std::shared_ptr<Hub::MissionConfig> GetMissionConfig();

    // The game version, referenced save objects and device facts (the "DefaultInfo" dump).
    static std::string ReportDefaultInfo();
};

} // namespace Cindral::Boot
