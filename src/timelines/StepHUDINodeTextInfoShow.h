#pragma once

#include "blackbox/Step.h"
#include "platform/util/Color.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class INode;
}

namespace Cindral::Dungeon::Timelines {

// Floating text over a unit for a duration in seconds (-1: until hidden), with up to two
// coloured lines. Here: it notes the unit, the duration and the first line
// ("StepHUDINodeTextInfoShow Aldren 2 Not enough cognition"); the world HUD comes with the
// battle interface work.
class StepHUDINodeTextInfoShow : public Blackbox::Steps::Step {
public:
    StepHUDINodeTextInfoShow(Entities::INode* node, float duration);

    StepHUDINodeTextInfoShow& SetLine1(std::string text, Brasswick::Engine::Color color);
    StepHUDINodeTextInfoShow& SetLine2(std::string text, Brasswick::Engine::Color color);

    Entities::INode* GetNode() const { return node; }
    float GetDuration() const { return duration; }
    const std::string& GetLine1() const { return line1; }
    const Brasswick::Engine::Color& GetColor1() const { return color1; }
    const std::string& GetLine2() const { return line2; }
    const Brasswick::Engine::Color& GetColor2() const { return color2; }

protected:
    void Start() override;
    void End() override {}

private:
    Entities::INode* node;
    // Taken when queued: the unit may be gone by the time the step plays.
    std::string nodeName;
    float duration;
    std::string line1;
    Brasswick::Engine::Color color1;
    std::string line2;
    Brasswick::Engine::Color color2;
};

} // namespace Cindral::Dungeon::Timelines
