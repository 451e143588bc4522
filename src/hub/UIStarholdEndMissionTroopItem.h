#pragma once

#include "hub/UIStarholdEndMissionUnitItem.h"

namespace Cindral::Hub {

class EntityData;

// One troop unit of a finished run in the report: its portrait, its life bar at the end of the
// run and the part of its cost it gives back. Hidden until shown.
// Scene fields: those of UIStarholdEndMissionUnitItem.
class UIStarholdEndMissionTroopItem : public UIStarholdEndMissionUnitItem {
public:
    static constexpr glm::vec2 kLifePosition{0.0f, -100.0f};
    static constexpr float kLifeScaleOther = 0.8f;

    // The life bar, scaled down off the mouse.
    void Initialize();
    // A troop without record or definition warns and stays hidden.
    void Populate(const EntityData* troop, int lifeCurrent);

    int Life() const { return life; }
    int Refund() const { return refund; }

protected:
    const char* LogName() const override { return "UIStarholdEndMissionTroopItem"; }

private:
    int life = 0;
    int refund = 0;
};

} // namespace Cindral::Hub
