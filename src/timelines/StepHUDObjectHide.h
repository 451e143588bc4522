#pragma once

#include "timelines/StepHUDWorldMark.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

// Switches off the world HUD object placed under the id; done at once. An unknown id hides
// nothing.
class StepHUDObjectHide : public StepHUDWorldMark {
public:
    explicit StepHUDObjectHide(std::string id);

    const std::string& GetId() const { return id; }

protected:
    bool Play(Entities::NodeHUD& world) override;

private:
    std::string id;
};

} // namespace Cindral::Dungeon::Timelines
