#include "ui/UIExtensions.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "data/SkillBehaviourIcons.h"

#include <optional>
#include <string>

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

void UIExtensions::DetachToCanvas(Transform& transform)
{
    GameObject* object = transform.GetGameObject();
    Canvas* canvas = object ? object->GetComponentInParent<Canvas>(true) : nullptr;
    // A canvas on the object itself: it already is its own root.
    if (!canvas || canvas->GetGameObject() == object) return;
    object->SetParent(canvas->GetGameObject(), true);
}

void UIExtensions::Bind(Button* button, std::function<void()> action)
{
    if (!button) return;
    button->OnClick().RemoveAllListeners();
    if (action) button->OnClick().AddListener(std::move(action));
}

void UIExtensions::ShowSkillIcon(Brasswick::Engine::Image& image, const Data::SkillBehaviourIcons* icons)
{
    const std::optional<std::string> sprite = icons ? icons->GetIcon() : std::nullopt;
    if (sprite) {
        image.SetSpriteByName(*sprite);
    } else {
        image.SetSprite(nullptr);
    }
}

} // namespace Cindral::Dungeon::UI
