#pragma once

#include "entities/EntityDataBase.h"
#include "platform/scene/Component.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class EntityControllableDataBase;
}

namespace Cindral::Hub {

// One enemy kind killed in a finished run: its name, how many were killed and what they pay
// (score times kills). Writes into the label on its own object; hidden until first shown.
class UIStarholdEndMissionVexilItem : public Brasswick::Engine::Component {
public:
    using TYPE = Dungeon::Entities::EntityDataBase::TYPE;
    static constexpr const char* kSoundShow = "event:/UI/UI_MissionRewards/M_UI_MissionR_Apparition_PortraitVexil";

    // One more kill of the kind.
    void Populate(const Dungeon::Entities::EntityControllableDataBase& definition, TYPE kind);
    // The first show makes the item appear with its sound; later ones only update its count.
    void Show(const Dungeon::Entities::EntityControllableDataBase& definition);

    TYPE Kind() const { return kind; }
    int Kills() const { return kills; }
    int Counter() const { return counter; }
    const std::string& Text() const { return text; }

private:
    TYPE kind = TYPE::NONE;
    int kills = 0;
    int counter = 0;
    bool shown = false;
    std::string text;
};

} // namespace Cindral::Hub
