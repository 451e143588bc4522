#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"
#include "timelines/StepSubjectMissing.h"

#include <string>
#include <string_view>

namespace Cindral::Dungeon::Entities {
class INode;
class Node;
class NodeHUD;
} // namespace Cindral::Dungeon::Entities
namespace Cindral::Dungeon::UI {
class HUDEntityLife;
}

namespace Cindral::Dungeon::Timelines {

class UnitLifeBar;

// Base of the steps that make their calls on a HUD mark when they start, of a unit's node HUD
// or of the battle's world HUD. Done in the frame they start; when the mark (or the unit) is
// missing, one error names the step and what is missing, nothing is called and the step is
// done on its next frame, so the lane goes on.
class StepHUDMark : public Blackbox::Steps::Step {
protected:
    // The unit's node HUD; null, with the error, when the unit is gone or carries none.
    Entities::NodeHUD* UnitHud(const Brasswick::Engine::ObjectRef<Entities::Node>& node, std::string_view unitName);
    // The unit's life bar; null, with the error, when the unit, its node HUD or its bar is
    // missing (none while its interface HUD still waits for a view).
    UI::HUDEntityLife* LifeBar(const UnitLifeBar& bar);
    // The battle's world HUD; null outside a battle, where there is nothing to show (no error).
    static Entities::NodeHUD* WorldHud();
    // The grid component behind a unit, or null.
    static Entities::Node* NodeOf(Entities::INode* unit);

    void Missing(std::string_view what) { missing.Report(*this, what); }
    bool IsMissing() const { return missing.IsReported(); }

    bool Update(float deltaTime) override;
    void End() override {}

private:
    StepSubjectMissing missing;
};

} // namespace Cindral::Dungeon::Timelines
