/*
 * Ties an effect to the panel on its object: Awake subscribes OnChangeState and OnDestroy removes
 * the same delegate.
 */
#include "ui/UIPanelEffect.h"

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

#include <string>

namespace Cindral::Dungeon::UI {

UIPanel* UIPanelEffect::Panel()
{
    // The flag, not the pointer, records the lookup, so a missing panel is not searched for again.
    if (!panelLooked) {
        panelLooked = true;
        panel = GetGameObject()->GetComponent<UIPanel>();
    }
    return panel.Get();
}

void UIPanelEffect::Awake()
{
    Created();
    if (UIPanel* owner = Panel()) owner->OnChangeState.Add({this, &UIPanelEffect::OnChangeState});
    else WarnMissing("no panel on its object");
}

void UIPanelEffect::OnDestroy()
{
    // Reads the kept reference instead of calling Panel(), so destruction starts no lookup.
    if (UIPanel* owner = panel.Get()) owner->OnChangeState.Remove({this, &UIPanelEffect::OnChangeState});
}

void UIPanelEffect::WarnMissing(std::string_view what)
{
    if (warned) return;
    warned = true;
    std::string message = "[UIPanelEffect] '";
    message += GetGameObject()->Name();
    message += "': ";
    message += what;
    message += "; it shows nothing";
    Brasswick::Engine::Log::Warning(message);
}

} // namespace Cindral::Dungeon::UI
