#pragma once

#include "hub/Deployment.h"
#include "platform/scene/Component.h"

#include <string>

namespace Cindral::Hub {

class ForgewrightData;

// One commander of a finished run in the report: its name, its life at the end out of its
// maximum (greyed when it died) and what its wounds cost. Writes into the label on its own
// object; hidden until shown.
class UIStarholdEndMissionForgewrightItem : public Brasswick::Engine::Component {
public:
    static constexpr const char* kSoundShow = "event:/UI/UI_MissionRewards/M_UI_MissionR_Apparition_Portrait";

    void Populate(ForgewrightData& forgewright, const Deployment::ForgewrightDataResult& result);
    // Shows the item with its sound.
    void Show();

    int Life() const { return life; }
    int LifeMax() const { return lifeMax; }
    bool Dead() const { return dead; }
    // The currency its wounds cost: zero or less.
    int Malus() const { return malus; }
    const std::string& Text() const { return text; }

private:
    int life = 0;
    int lifeMax = 0;
    bool dead = false;
    int malus = 0;
    std::string text;
};

} // namespace Cindral::Hub
