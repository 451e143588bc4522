#pragma once

#include "blackbox/StepItem.h"
#include "timelines/StepSubjectMissing.h"

namespace Cindral::Dungeon::Timelines {

// Shows the number of canticles left on the battle screen's canticle button (none left: the
// button is disabled); done at once. The count is the step's item.
class StepUIBtnCanticleRefresh : public Blackbox::Steps::StepItem<int> {
public:
    explicit StepUIBtnCanticleRefresh(int canticlesLeft) : StepItem(canticlesLeft) {}

protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override {}

private:
    StepSubjectMissing missing;
};

} // namespace Cindral::Dungeon::Timelines
