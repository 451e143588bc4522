#pragma once

#include "timelines/StepHUDWorldMark.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

// Hides the world shape drawn under the id; done at once. An unknown id hides nothing.
class StepHUDShapeHide : public StepHUDWorldMark {
public:
    explicit StepHUDShapeHide(std::string id);

    const std::string& GetId() const { return id; }

protected:
    bool Play(Entities::NodeHUD& world) override;

private:
    std::string id;
};

} // namespace Cindral::Dungeon::Timelines
