#pragma once

#include "ai/ConditionalINodeSkillable.h"
#include "ai/SharedListTargetAction.h"
#include "ai/SharedTargetAction.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Cindral::Dungeon::Entities {
class INode;
}
namespace Cindral::Dungeon::Grids {
class TargetAction;
}

namespace Cindral::Dungeon::AI {

// Picks one plan of the shared list by the criterion of ChooseTarget and stores it in
// `sharedTargetActionSelected`, which the tree file must bind. The choice is cleared at every
// evaluation, so a criterion that finds nothing fails rather than handing on a plan of an
// earlier run (or of another unit).
class SelectTarget : public ConditionalINodeSkillable {
public:
    using Plan = std::shared_ptr<Grids::TargetAction>;
    using Plans = std::vector<Plan>;
    // An entry's value under a criterion; none skips the entry.
    using Value = std::function<std::optional<double>(const Grids::TargetAction&)>;
    enum class Better { Smaller, Larger };
    enum class Ties { LastWins, FirstWins };

    SelectTarget();
    ~SelectTarget() override;

    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;

    const Plan& GetTargetActionSelected() const { return targetActionSelected; }

    // Walks the plans first to last from `start`, keeping the best value: a better one replaces
    // the kept one, an equal one too when the last wins. Null when no entry beat `start`.
    static Plan BestOf(const Plans& plans, const Value& value, double start, Better better, Ties ties);

protected:
    Brasswick::Engine::TaskStatus OnUpdate() override;
    // Sets targetActionSelected when the criterion finds a plan.
    virtual void ChooseTarget() {}

    const Plans& GetPlans() const { return sharedTargetActions->Value(); }
    // The plan an earlier select node of the tree stored, as it was when this choice began.
    const Grids::TargetAction* HeldPlan() const { return sharedTargetActionSelected->Value().get(); }

    // The second pass of the two-pass selectors, over the plans on `target` that have a move
    // destination (last wins): the destination nearest the unit's centre, or the one farthest
    // from the target's nearest cell. Null when no such plan.
    Plan ClosestMoveOn(const Entities::INode* target) const;
    Plan MaxMoveRangeOn(const Entities::INode* target) const;

    // The plan whose destroyable target's centre lies nearest (Smaller) or farthest (Larger)
    // from the unit's centre, last wins; null without a unit or a candidate.
    Plan ByTargetDistance(Better better) const;
    // The plan whose destroyable target has the least (Smaller) or most (Larger) health, last wins.
    Plan ByTargetHealth(Better better) const;

    std::shared_ptr<SharedListTargetAction> sharedTargetActions;
    std::shared_ptr<SharedTargetAction> sharedTargetActionSelected;
    Plan targetActionSelected;
};

} // namespace Cindral::Dungeon::AI
