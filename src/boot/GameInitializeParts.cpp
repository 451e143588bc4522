/*
 * Looks up the boot's objects by path and logs what is missing in one message form, built by
 * Where. A failed lookup gives null rather than stopping the boot, so callers must test the
 * result. TapDown merges mouse and touch into a single test for skipping.
 */
#include "boot/GameInitializeParts.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/Component.h"
#include "platform/ui/UIObjectPath.h"


namespace Cindral::Boot {

using namespace Brasswick::Engine;

namespace {

// Gives text such as [Boot] field "logo" ("UI/Logo"). The path is cut to its first 256 characters,
// which bounds the log line.
std::string Where(const Component& owner, std::string_view field, const std::string& path)
{
    std::string text = "[";
    const GameObject* object = owner.GetGameObject();
    text += object ? object->Name() : std::string("?");
    text += "] field \"";
    text += field;
    text += "\" (\"";
    text += path.substr(0, 256);
    text += "\")";
    return text;
}

} // namespace

GameObject* GameInitializeParts::FindObject(const Component& owner, std::string_view field, const std::string& path)
{
    const GameObject* self = owner.GetGameObject();
    // An empty path is not searched for; it is reported like one that leads nowhere.
    GameObject* found = self && !path.empty() ? UIObjectPath::Find(*self, path) : nullptr;
    if (!found) Log::Error(Where(owner, field, path) + ": no object there; that part is left out");
    return found;
}

void GameInitializeParts::NoComponent(const Component& owner, std::string_view field, const std::string& path)
{
    Log::Error(Where(owner, field, path) + ": the object lacks the component; that part is left out");
}

bool GameInitializeParts::TapDown()
{
    Application* app = Application::Current();
    if (!app) return false;
    const InputSystem& input = app->Input();
    return input.GetMouse().GetButtonDown(0) || input.GetTouchscreen().PrimaryTap();
}

} // namespace Cindral::Boot
