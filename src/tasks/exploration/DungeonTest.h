#pragma once

#include "platform/scene/Component.h"
#include "saves/GameNewSaveState.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Cindral::Dungeon::Exploration {

class DungeonTemplate;

// The developer start of an exploration scene opened directly, beside the mission's manager:
// a new mission from a template, or a saved slot loaded by the mission start.
// Scene fields: "state" (0 new game, 1 load game), "template" (a DungeonTemplate GUID),
// "profileIndex" (the slot to load).
class DungeonTest : public Brasswick::Engine::Component {
public:
    enum class STATE : std::int32_t { NEW_GAME = 0, LOAD_GAME = 1 };

    STATE state = STATE::NEW_GAME;
    std::shared_ptr<DungeonTemplate> dungeonTemplate;
    Boot::GameNewSaveState::Data extraSettings = Boot::GameNewSaveState::Data::Default();
    std::int32_t profileIndex = 0;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

    // The slots a developer may load, for the authoring tools: one (caption, slot index) per
    // save made in a mission or a battle. With none, the start goes back to a new game.
    std::vector<std::pair<std::string, std::int32_t>> GetProfileIds();
};

} // namespace Cindral::Dungeon::Exploration
