#pragma once

#include "blackbox/Action.h"

#include <string>
#include <vector>

namespace Cindral::Hub {
class ObjectiveBattle;
class ObjectiveBattleMarks;
} // namespace Cindral::Hub
namespace Cindral::Dungeon::Entities {
class IAreaTrigger;
class INode;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Battle::Actions {

// The marks an objective puts on the battlefield while the player can act: highlights on the
// targets to destroy, floating labels on the props to scan, outlines and labels on the zones to
// reach. The "active" actions put marks up and note each in the objective's marks; the
// "deactive" ones take down every noted mark (and those of the targets still standing), then
// forget them. No game state changes: only steps, on the default lane.
class ActionBattleObjectiveMarks : public Blackbox::Actions::Action {
public:
    void ManageGameEffects() override {}

protected:
    explicit ActionBattleObjectiveMarks(Hub::ObjectiveBattle* objective);

    // One highlight per target at its centre, scaled by its footprint; the target keeps the effect.
    void Highlight(const std::vector<Entities::INode*>& targets);
    // The text over each noted or standing target hidden, each noted highlight destroyed.
    void Unhighlight(const std::vector<Entities::INode*>& standing);
    // A label (second line) over each target, keyed by the target.
    void Label(const std::vector<Entities::INode*>& targets, const std::string& text);
    // Every noted label and those of the standing targets removed.
    void Unlabel(const std::vector<Entities::INode*>& standing);
    // Each zone outlined, blocked cells included and even when not shown, with the label (first
    // line) at the centre of its cells.
    void Outline(const std::vector<Entities::IAreaTrigger*>& triggers, const std::string& text);
    // Every noted zone and the given ones lose their outline and label.
    void Unoutline(const std::vector<Entities::IAreaTrigger*>& triggers);

private:
    Hub::ObjectiveBattleMarks* marks = nullptr;
};

} // namespace Cindral::Dungeon::Battle::Actions
