#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Cindral::Dungeon::Interactive {

class CinematicData;
class CinematicStep;

// The scripted cinematic of a mission or a battle room: its steps in play order and its saved
// state; nothing plays them here.
class Cinematic : public Brasswick::Engine::Component {
public:
    // The moment a step answers.
    enum class TRIGGERS : std::int32_t {
        BATTLE_LAUNCH = 2,
        BATTLE_TURN_BEGIN = 5,
        BATTLE_BEFORE_PLAYING = 10,
        BATTLE_WIN = 50,
        DUNGEON_START = 90,
        DUNGEON_IDLE = 100,
    };

    Cinematic();
    ~Cinematic() override;

    std::vector<std::shared_ptr<CinematicStep>> steps;
    std::shared_ptr<CinematicData> data;
};

} // namespace Cindral::Dungeon::Interactive
