#pragma once

#include "timelines/StepHUDWorldMark.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

// Hides the world line drawn under the id and stops it following its unit; done at once. An
// unknown id hides nothing.
class StepHUDLineHide : public StepHUDWorldMark {
public:
    explicit StepHUDLineHide(std::string id);

    const std::string& GetId() const { return id; }

protected:
    bool Play(Entities::NodeHUD& world) override;

private:
    std::string id;
};

} // namespace Cindral::Dungeon::Timelines
