#pragma once

#include "blackbox/Step.h"
#include "grid/DamageConstant.h"
#include "platform/scene/ObjectRef.h"
#include "platform/util/Color.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class INode;
class Node;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::UI {
class HUDTextInfo;
}

namespace Cindral::Dungeon::Timelines {

// Floating text over a unit for a duration in seconds (-1: until hidden), with up to three coloured
// lines and three damage lines (health, energetic and physical armour) drawn in line 1's colour, on
// the unit's floating text panel. It sets and shows the lines at start and is done in that frame:
// the texts play out on the panel by themselves. A unit without a floating text panel (none on
// its world HUD, or no world HUD at all) is an error; the step then completes on its next frame.
class StepHUDINodeTextInfoShow : public Blackbox::Steps::Step {
public:
    StepHUDINodeTextInfoShow(Entities::INode* node, float duration);

    StepHUDINodeTextInfoShow& SetLine1(std::string text, Brasswick::Engine::Color color);
    StepHUDINodeTextInfoShow& SetLine2(std::string text, Brasswick::Engine::Color color);
    StepHUDINodeTextInfoShow& SetLine3(std::string text, Brasswick::Engine::Color color);
    // The next free line: line 1 while neither it nor a damage line is set, else line 2, else
    // line 3; a text past line 3 is dropped.
    StepHUDINodeTextInfoShow& SetLine(std::string text, Brasswick::Engine::Color color);
    // The damage line of the type: health, energetic or physical armour, line 1's colour then
    // theirs; any other type goes to line 1 in white. An empty text leaves its line unused
    // and still sets the colour.
    StepHUDINodeTextInfoShow& SetLineDamage(std::string text, Grids::DamageConstant::DAMAGE_TYPE type);
    // The marks that the previewed blow would kill the unit, and that it strikes a unit of the
    // attacker's own side.
    StepHUDINodeTextInfoShow& SetDead(bool value);
    StepHUDINodeTextInfoShow& SetFriendlyFire(bool value);

    Entities::INode* GetNode() const { return node; }
    const std::string& GetNodeName() const { return nodeName; }
    float GetDuration() const { return duration; }
    const std::string& GetLine1() const { return line1; }
    const Brasswick::Engine::Color& GetColor1() const { return color1; }
    const std::string& GetLine2() const { return line2; }
    const Brasswick::Engine::Color& GetColor2() const { return color2; }
    const std::string& GetLine3() const { return line3; }
    const Brasswick::Engine::Color& GetColor3() const { return color3; }
    const std::string& GetLineHealth() const { return lineHealth; }
    const std::string& GetLineEnergetic() const { return lineEnergetic; }
    const std::string& GetLinePhysical() const { return linePhysical; }
    bool GetDead() const { return dead; }
    bool GetFriendlyFire() const { return friendlyFire; }
    // The panel found at start, or null.
    Cindral::Dungeon::UI::HUDTextInfo* GetHud() const;

protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override {}

private:
    Entities::INode* node;
    // Whether the unit is still there when the step plays.
    Brasswick::Engine::ObjectRef<Entities::Node> nodeComponent;
    Brasswick::Engine::ObjectRef<Cindral::Dungeon::UI::HUDTextInfo> hud;
    bool missingPanel = false;
    // Taken when queued: the unit may be gone by the time the step plays.
    std::string nodeName;
    float duration;
    std::string line1;
    Brasswick::Engine::Color color1;
    std::string line2;
    Brasswick::Engine::Color color2;
    std::string line3;
    Brasswick::Engine::Color color3;
    std::string lineHealth;
    std::string lineEnergetic;
    std::string linePhysical;
    bool dead = false;
    bool friendlyFire = false;
};

} // namespace Cindral::Dungeon::Timelines
