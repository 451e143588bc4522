#pragma once

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

#include <filesystem>
#include <string>

namespace Cindral::Tools {

// The prop viewer's camera shutter. Space takes "Screenshot.png" at twice the screen size (in
// the capture's folder, the data folder); TakeScreenShotCo writes the screen at screen size to
// <data folder>/PropsApproval/<subfolder>/<name>.png, creating the folders.
class ScreenshotRenderer : public Brasswick::Engine::Component {
public:
    static constexpr const char* kFolder = "PropsApproval";

    static Brasswick::Engine::Routine TakeScreenShotCo(std::string name, std::string subfolder);
    static Brasswick::Engine::Routine TakeScreenShot(std::string name);
    // Where TakeScreenShotCo writes; empty when there is no data folder.
    static std::filesystem::path ShotPath(const std::string& name, const std::string& subfolder);

protected:
    void LateUpdate() override;
};

} // namespace Cindral::Tools
