#include "platform/ui/UISystem.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UIGraphicOrder.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UISpriteAtlas.h"
#include "platform/window/Screen.h"

#include <vector>

namespace Brasswick::Engine {

void UISystem::SetContentRoot(const std::string& root)
{
    UIFont::SetContentRoot(root);
    UISpriteAtlas::SetContentRoot(root);
}

void UISystem::Layout(int screenWidth, int screenHeight)
{
    // A canvas's layout may enable or disable others; walk a copy.
    const std::vector<Canvas*> canvases = Canvas::All();
    for (Canvas* canvas : canvases) {
        if (!canvas->IsRootCanvas()) continue;
        GameObject* object = canvas->GetGameObject();
        if (auto* scaler = object->GetComponent<CanvasScaler>(); scaler && scaler->Enabled()) {
            canvas->SetScaleFactor(scaler->ScaleFor(screenWidth, screenHeight));
        }
        canvas->PlaceOnScreen(screenWidth, screenHeight);
        if (auto* rect = object->GetComponent<RectTransform>()) LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
}

void UISystem::Update()
{
    Layout(Screen::Width(), Screen::Height());
    UIGraphicOrder::Build();
    if (EventSystem* events = EventSystem::Current()) events->Process();
}

void UISystem::Draw(DrawList&)
{
    Layout(Screen::Width(), Screen::Height());
    UIGraphicOrder::Build();
}

} // namespace Brasswick::Engine
