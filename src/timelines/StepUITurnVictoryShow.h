#pragma once

#include "timelines/StepUIBattleResult.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

// A won battle: the victory camera under the battle's main camera, the victory banner with its
// title (a localisation term) and the victory jingle. Holds its lane 3 s; the camera and the
// banner go when it ends.
class StepUITurnVictoryShow : public StepUIBattleResult {
public:
    static constexpr float kDuration = DURATION;
    static constexpr const char* kJingle = "event:/UI/M_UI_Jingle_Victory";

    explicit StepUITurnVictoryShow(std::string title);
    ~StepUITurnVictoryShow() override;
    const std::string& GetTitle() const { return title; }

protected:
    void Start() override;
    void HidePanel() override;

private:
    std::string title;
};

} // namespace Cindral::Dungeon::Timelines
