/*
 * Builds an empty popup frame in code: a child of the given parent whose layout group and fitter
 * let it take its size from the items that callers put into it.
 */
#include "ui/UIPopupBuilder.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/UIWorldPlacement.h"

namespace Cindral::Dungeon::UI {

namespace Engine = Brasswick::Engine;

Engine::GameObject& BuildPopupObject(Engine::Transform& parent, glm::vec3 worldPosition, const char* name,
                                     bool vertical)
{
    Engine::GameObject& object = *parent.GetGameObject()->CreateChild(name);
    object.AddComponent<Engine::RectTransform>();
    // The base-class pointer lets both directions share the sizing setup below.
    Engine::HorizontalOrVerticalLayoutGroup* group = nullptr;
    if (vertical) {
        group = object.AddComponent<Engine::VerticalLayoutGroup>();
    } else {
        group = object.AddComponent<Engine::HorizontalLayoutGroup>();
    }
    group->SetChildControl(true, true);
    group->SetChildForceExpand(false, false);
    auto* fitter = object.AddComponent<Engine::ContentSizeFitter>();
    fitter->SetHorizontalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    PlaceAtWorldPoint(object, worldPosition);
    // The scale is set last, after the placement, so whatever scale the object has by then ends up
    // as 1.
    object.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    return object;
}

} // namespace Cindral::Dungeon::UI
