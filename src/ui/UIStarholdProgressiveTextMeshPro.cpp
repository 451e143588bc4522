#include "ui/UIStarholdProgressiveTextMeshPro.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"

namespace Cindral::Dungeon::UI {

void UIStarholdProgressiveTextMeshPro::Launch(std::string_view text)
{
    launched = std::string(text);
    if (Brasswick::Engine::Label* label = GetGameObject()->GetComponent<Brasswick::Engine::Label>()) label->SetText(text);
    OnEnd.Invoke();
}

} // namespace Cindral::Dungeon::UI
