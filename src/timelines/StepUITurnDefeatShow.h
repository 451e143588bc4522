#pragma once

#include "timelines/StepUIBattleResult.h"

namespace Cindral::Dungeon::Timelines {

// A lost battle: the defeat post effect for 3 s, deforming from its second second on, the defeat
// camera under the battle's main camera, the defeat panel and the defeat jingle. Holds its lane
// 3 s; the camera and the panel go when it ends.
class StepUITurnDefeatShow : public StepUIBattleResult {
public:
    static constexpr float kDuration = DURATION;
    static constexpr const char* kJingle = "event:/UI/M_UI_Jingle_Connection_Lost";
    // The post effect's material property that grows from 0 at 1 s to 1 at 3 s.
    static constexpr const char* kDeformation = "_Deformation";

    StepUITurnDefeatShow() = default;
    ~StepUITurnDefeatShow() override;

protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void HidePanel() override;

private:
    void PlayPostEffect();
};

} // namespace Cindral::Dungeon::Timelines
