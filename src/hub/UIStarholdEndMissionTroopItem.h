#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Cindral::Hub {

class EntityData;

// One troop unit of a finished run in the report: its kind, its life at the end out of its
// maximum (greyed when lost) and the part of its cost it gives back. Writes into the label on
// its own object; hidden until shown.
class UIStarholdEndMissionTroopItem : public Brasswick::Engine::Component {
public:
    static constexpr const char* kSoundShow = "event:/UI/UI_MissionRewards/M_UI_MissionR_Apparition_Portrait";

    void Populate(const EntityData& troop, int lifeCurrent);
    void Show();

    int Life() const { return life; }
    int Refund() const { return refund; }
    const std::string& Text() const { return text; }

private:
    int life = 0;
    int refund = 0;
    std::string text;
};

} // namespace Cindral::Hub
