#include "ui/battle/UICanticlesBtnToggleVisibility.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/input/InputEvents.h"

namespace Cindral::Dungeon::UI {

void UICanticlesBtnToggleVisibility::Awake()
{
    // The scene binds the click to OnClick: here, the button on the same object.
    if (auto* button = GetGameObject()->GetComponent<Brasswick::Engine::Button>()) {
        button->OnClick().AddListener([this] { OnClick(); });
    }
}

void UICanticlesBtnToggleVisibility::Show() { GetGameObject()->SetActive(true); }

void UICanticlesBtnToggleVisibility::Hide() { GetGameObject()->SetActive(false); }

void UICanticlesBtnToggleVisibility::OnClick() { InputEvents::OnCanticleCloseTriggered.Dispatch(); }

} // namespace Cindral::Dungeon::UI
