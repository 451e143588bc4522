#pragma once

#include "timelines/StepUIElement.h"

#include <memory>
#include <vector>

namespace Cindral::Hub {
class ObjectiveBattle;
}

namespace Cindral::Dungeon::Timelines {

// Fills the battle list of the objectives panel with the battle's objectives and shows it; done
// in its first frame.
class StepUIObjectivesShowBattle : public StepUIElement {
public:
    explicit StepUIObjectivesShowBattle(std::vector<std::shared_ptr<Hub::ObjectiveBattle>> objectives);
    ~StepUIObjectivesShowBattle() override;
    const std::vector<std::shared_ptr<Hub::ObjectiveBattle>>& GetObjectives() const { return objectives; }

protected:
    void Start() override;

private:
    std::vector<std::shared_ptr<Hub::ObjectiveBattle>> objectives;
};

} // namespace Cindral::Dungeon::Timelines
