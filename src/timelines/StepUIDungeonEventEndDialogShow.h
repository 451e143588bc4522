#pragma once

#include "timelines/StepUIElement.h"

#include <memory>
#include <string>

namespace Cindral::Hub {
class Mission;
}

namespace Cindral::Dungeon::Timelines {

// Fills the mission-end dialog with the mission's page: its illustration, the success or
// failure title and the message. Done in its first frame; without the dialog, one error and done
// on the next frame.
class StepUIDungeonEventEndDialogShow : public StepUIElement {
public:
    StepUIDungeonEventEndDialogShow(std::shared_ptr<Hub::Mission> mission, std::string message, bool success);
    ~StepUIDungeonEventEndDialogShow() override;

    const std::string& GetMessage() const { return message; }
    bool IsSuccess() const { return success; }

protected:
    void Start() override;

private:
    std::shared_ptr<Hub::Mission> mission;
    std::string message;
    bool success;
};

} // namespace Cindral::Dungeon::Timelines
