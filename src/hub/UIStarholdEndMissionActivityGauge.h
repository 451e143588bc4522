#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Brasswick::Engine {
class Image;
class Label;
class Routine;
}
namespace Cindral::Dungeon::Exploration {
class DungeonAwakeGauge;
}

namespace Cindral::Hub {

// The run's own awakening in the report: the alarm level it ended on and the fill of the level
// under way, drained level by level as it joins the campaign's overall gauge.
// Scene fields: "gaugeImage" (child path of the filled image) and "awakeLevel" (child path of
// the level's label), both optional.
class UIStarholdEndMissionActivityGauge : public Brasswick::Engine::Component {
public:
    static constexpr float kDrainSeconds = 0.5f;

    // A run without gauge reads as level 0, empty.
    void Populate(const Dungeon::Exploration::DungeonAwakeGauge* gauge);
    // One drain of the fill per level, the level shown counting down to 0.
    Brasswick::Engine::Routine Unfill(const Dungeon::Exploration::DungeonAwakeGauge* gauge);

    // The level shown.
    int Level() const { return level; }
    Brasswick::Engine::Image* GaugeImage() const;
    Brasswick::Engine::Label* AwakeLevel() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    void ShowLevel(int value);

    int level = 0;
    std::string gaugeImage;
    std::string awakeLevel;
};

} // namespace Cindral::Hub
