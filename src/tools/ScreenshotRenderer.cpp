/*
 * Takes pictures of the screen from routines that wait for the end of a frame, so that the frame
 * is fully drawn when it is read. One route reads the pixels, encodes them as PNG and writes them
 * through ToolFileName; the other, started by the Space key, leaves the capture and the file to
 * the render system.
 */
#include "tools/ScreenshotRenderer.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SoftwarePainter.h"
#include "platform/render/Texture.h"
#include "platform/routines/WaitForEndOfFrame.h"
#include "platform/routines/WaitForNextFrame.h"
#include "tools/ToolFileName.h"

namespace Cindral::Tools {

using Brasswick::Engine::Routine;

std::filesystem::path ScreenshotRenderer::ShotPath(const std::string& name, const std::string& subfolder)
{
    const auto data = Brasswick::Engine::Paths::DataDir();
    if (!data) return {};
    // Folder and file name are cleaned separately, so a separator inside either cannot add a
    // level: the name "Crate/01" gives "Crate_01.png".
    return data.path / kFolder / ToolFileName::Safe(subfolder) / ToolFileName::Safe(name + ".png");
}

// The strings are taken by value because the routine outlives the call; references could dangle
// after the first yield.
Routine ScreenshotRenderer::TakeScreenShotCo(std::string name, std::string subfolder)
{
    Brasswick::Engine::WaitForEndOfFrame endOfFrame;
    co_yield endOfFrame;
    const std::filesystem::path path = ShotPath(name, subfolder);
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    if (path.empty() || !app) {
        Brasswick::Engine::Log::Error("Prop screenshot '" + name + "': no data folder");
    } else if (auto screen = app->Render().ReadScreen()) {
        std::string bytes;
        std::string error;
        if (Brasswick::Engine::SoftwarePainter::EncodePng(*screen, bytes, error)) {
            // Write cleans the file name again, which changes nothing: a name that has been
            // through Safe comes out the same.
            ToolFileName::Write(path.parent_path(), path.filename().string(), bytes);
        } else {
            Brasswick::Engine::Log::Error("Prop screenshot " + path.string() + ": " + error);
        }
    }
    Brasswick::Engine::WaitForNextFrame nextFrame;
    co_yield nextFrame;
}

Routine ScreenshotRenderer::TakeScreenShot(std::string name)
{
    // Skips the rest of the frame the key was pressed in, so the picture shows a later one.
    Brasswick::Engine::WaitForNextFrame nextFrame;
    co_yield nextFrame;
    Brasswick::Engine::WaitForEndOfFrame endOfFrame;
    co_yield endOfFrame;
    if (auto* app = Brasswick::Engine::Application::Current()) app->Render().CaptureScreenshot(name, 2);
}

void ScreenshotRenderer::LateUpdate()
{
    const auto* input = Brasswick::Engine::InputSystem::Current();
    if (input && input->GetKeyboard().GetKeyDown(Brasswick::Engine::KeyCode::Space)) {
        StartRoutine(TakeScreenShot("Screenshot.png"));
    }
}

} // namespace Cindral::Tools
