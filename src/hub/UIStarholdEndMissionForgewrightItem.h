#pragma once

#include "hub/Deployment.h"
#include "hub/UIStarholdEndMissionUnitItem.h"

#include <string>

namespace Cindral::Hub {

class ForgewrightData;

// One commander of a finished run in the report: its portrait (the disabled one in the disabled
// border when it died), its life bar at the end of the run and what its wounds cost, in red
// whenever it lost life. Hidden until shown.
// Scene fields: those of UIStarholdEndMissionUnitItem, "border" (child path of an image,
// optional) and "disabledBorder" (sprite name, optional).
class UIStarholdEndMissionForgewrightItem : public UIStarholdEndMissionUnitItem {
public:
    static constexpr glm::vec2 kLifeMouse{0.0f, -100.0f};
    static constexpr glm::vec2 kLifeOther{0.0f, -88.0f};
    static constexpr float kLifeScaleOther = 0.8f;

    // The life bar, placed for the input device.
    void Initialize();
    // A commander without record or identity warns and stays hidden.
    void Populate(ForgewrightData* forgewright, const Deployment::ForgewrightDataResult& result);
    void DeadEffect(ForgewrightData& forgewright);

    int Life() const { return life; }
    int LifeMax() const { return lifeMax; }
    bool Dead() const { return dead; }
    // The currency its wounds cost: zero or less.
    int Malus() const { return malus; }
    Brasswick::Engine::Image* Border() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    const char* LogName() const override { return "UIStarholdEndMissionForgewrightItem"; }

private:
    int life = 0;
    int lifeMax = 0;
    bool dead = false;
    int malus = 0;
    std::string border;
    std::string disabledBorder;
};

} // namespace Cindral::Hub
