/*
 * Slides the exploration bar between its shown and hidden heights; each request goes through
 * SlideTo, which hands the rect to UIControl::Slide.
 */
#include "ui/mission/UIExploControl.h"

#include "framework/Utils/TimeManager.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/RectTransform.h"
#include "ui/mission/UIControl.h"

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

void UIExploControl::SlideTo(glm::vec2 position)
{
    RectTransform* rect = GetGameObject()->GetComponent<RectTransform>();
    if (!rect) {
        Log::Warning("[UIExploControl] '" + GetGameObject()->Name() + "' has no rect transform to slide");
        return;
    }
    // The slide is given a speed, not a time: the full 128 units at 450 per second take about 0.28
    // s, and a shorter way takes less.
    UIControl::Slide(*rect, position, speedY, ease);
}

void UIExploControl::Hide()
{
    SlideTo({0.0f, kHiddenY});
}

void UIExploControl::Show()
{
    GetGameObject()->SetActive(true);
    SlideTo({0.0f, 0.0f});
}

void UIExploControl::ShowSequence(float duration)
{
    Show();
    // The bar may be destroyed before the delay ends, so the callback holds a reference it can
    // test.
    ObjectRef<UIExploControl> self(this);
    Brasswick::Utils::TimeManager::Delay(duration, [self] {
        if (UIExploControl* alive = self.Get()) alive->Hide();
    });
}

} // namespace Cindral::Dungeon::UI
