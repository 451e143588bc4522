/*
 * Takes one screenshot for each child of a container, named after the child's text label. Awake
 * resolves the container, and the routine begun in Start hides all children, then shows, captures
 * and hides them in turn. The work is spread over frames, so children are held by references that
 * are tested again after waiting.
 */
#include "tools/ForgewrightLineUpModelScreenshot.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/render/RenderSystem.h"
#include "platform/routines/WaitForNextFrame.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/WorldText.h"
#include "scene/ScenePath.h"
#include "tools/ToolFileName.h"

#include <vector>

namespace Cindral::Tools {

using Brasswick::Engine::GameObject;

std::string ForgewrightLineUpModelScreenshot::Trim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    // Blank or empty text ends here, so the second search below is sure to find a character.
    if (first == std::string::npos) return {};
    // For "  Axe " the first kept index is 2 and the last is 4, which gives a length of 3.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::filesystem::path ForgewrightLineUpModelScreenshot::ShotPath(const std::string& label)
{
    const auto data = Brasswick::Engine::Paths::DataDir();
    if (!data) return {};
    return data.path / kFolder / ToolFileName::Safe("forgewright" + label + ".png");
}

void ForgewrightLineUpModelScreenshot::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    containerPath = fields.GetString("container", "");
}

void ForgewrightLineUpModelScreenshot::Awake()
{
    container = Scene::ScenePath::Find(*GetGameObject(), containerPath);
    if (!container) Scene::ScenePath::ReportMissing(*GetGameObject(), "container", containerPath);
}

Brasswick::Engine::Routine ForgewrightLineUpModelScreenshot::ShootAll()
{
    if (!container) co_return;
    std::vector<Brasswick::Engine::ObjectRef<GameObject>> children;
    for (std::size_t i = 0; i < container->ChildCount(); ++i) {
        children.emplace_back(container->GetChild(i));
        // All children are switched off before the first shot, otherwise the later ones would
        // stand in the earlier pictures.
        container->GetChild(i)->SetActive(false);
    }
    for (const auto& child : children) {
        // A child may have been destroyed while the routine waited on an earlier one.
        if (!child) continue;
        child->SetActive(true);
        const auto* label = child->GetComponentInChildren<Brasswick::Engine::WorldText>(true);
        const std::string name = label ? Trim(label->Text()) : std::string();
        const std::filesystem::path path = ShotPath(name);
        std::string error;
        const bool ready = !path.empty() && ToolFileName::PrepareFolder(path.parent_path(), error);
        // An empty error means PrepareFolder gave no reason or was not reached because the path is
        // empty. The child is still shown for its full time, only without a capture.
        if (!ready) Brasswick::Engine::Log::Error("Line-up shot '" + name + "': " + (error.empty() ? "no data folder" : error));
        Brasswick::Engine::WaitForSeconds settle(kSettle);
        co_yield settle;
        auto* app = Brasswick::Engine::Application::Current();
        if (ready && app) app->Render().CaptureScreenshotTo(path);
        Brasswick::Engine::WaitForNextFrame nextFrame;
        // The child stays visible until the next frame instead of being hidden in the same step as
        // the capture request.
        co_yield nextFrame;
        if (child) child->SetActive(false);
    }
}

} // namespace Cindral::Tools
