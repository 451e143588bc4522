#pragma once

#include "timelines/StepHUDWorldMark.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

// Hides the outline pieces drawn under the id; done at once. An unknown id hides nothing.
class StepHUDLinesHide : public StepHUDWorldMark {
public:
    explicit StepHUDLinesHide(std::string id);

    const std::string& GetId() const { return id; }

protected:
    bool Play(Entities::NodeHUD& world) override;

private:
    std::string id;
};

} // namespace Cindral::Dungeon::Timelines
