/*
 * Makes one list row from a named template under a container, and lets the container's layout
 * place it. A failure gives a logged warning and null, so callers must test the result before
 * filling the row.
 */
#include "ui/mission/UIRowTemplate.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

GameObject* MakeRow(const GameObject& screen, const std::string& templateName, GameObject* container)
{
    Application* app = Application::Current();
    // A missing running application takes the same exit as a missing container or an empty name,
    // so the instantiation below has all three.
    if (!container || templateName.empty() || !app) {
        Log::Warning("[" + screen.Name() + "] no container or no row template; the row is not shown");
        return nullptr;
    }
    std::string error;
    GameObject* row = app->Scenes().Instantiate(templateName, container, &error);
    if (!row) {
        Log::Warning("[" + screen.Name() + "] the row template \"" + templateName + "\" cannot be made" +
                     (error.empty() ? "" : " (" + error + ")"));
        return nullptr;
    }
    // Reset first, rebuild last: in the reverse order the zero position would overwrite the place
    // the layout gave the row.
    row->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    row->GetTransform().SetLocalScale(glm::vec3(1.0f));
    RebuildRows(container);
    return row;
}

// Does nothing for a null container or one that has no RectTransform.
void RebuildRows(GameObject* container)
{
    if (auto* rect = container ? container->GetComponent<RectTransform>() : nullptr) {
        LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
}

} // namespace Cindral::Dungeon::UI
