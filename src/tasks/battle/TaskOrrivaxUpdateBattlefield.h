#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilOrrivax;
}

namespace Cindral::Dungeon::Battle::Tasks {

// The update of the star-god's battlefield: which lift of its room stands, and the area outside
// the map closed once the first lift has risen.
// - Not loading: once the boss is woken, its health ratio picks the lift step (1 above 66 %,
//   2 above 33 %, else 3); a step above the current one swaps the lifts, animated (raising the
//   intro lift first when leaving step 0, with the lift's falling ambience and its detach
//   sound), and becomes the boss's step. The step never goes down.
// - Loading: the intro lift is raised and lowered and the saved step's lift raised, all at once.
// Then, at any step above 0, every cell of the outside area is made unwalkable.
class TaskOrrivaxUpdateBattlefield : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    static constexpr float THRESHOLD_STEP_2 = 0.66f;
    static constexpr float THRESHOLD_STEP_3 = 0.33f;
    static constexpr const char* DETACH_EVENT = "event:/Ambiance/M_Amb_ORRIVAX_Ascenceur_Decroche";

    explicit TaskOrrivaxUpdateBattlefield(bool loading) : loading(loading) {}

    bool GetLoading() const { return loading; }
    // The lift step a health ratio asks for: 1, 2 or 3.
    static int TargetStep(float ratio);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    void ChooseLift(Entities::NodeVexilOrrivax& boss);
    void RestoreLifts(Entities::NodeVexilOrrivax& boss);
    void CloseOutsideArea(Entities::NodeVexilOrrivax& boss);

    bool loading = false;
};

} // namespace Cindral::Dungeon::Battle::Tasks
