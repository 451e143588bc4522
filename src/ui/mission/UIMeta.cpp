/*
 * Looks up its bar and counter by path on each call to toggle them, and reaches the menu button
 * through UIManager's registry, so Show acts on all three, Hide on the first two and Disable on
 * the button alone.
 */
#include "ui/mission/UIMeta.h"

#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "ui/mission/UIBtnMenu.h"
#include "ui/mission/UIManager.h"
#include "ui/mission/UIResourceNoctrine.h"

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

void UIMeta::LoadFields(const FieldReader& fields)
{
    // The current value is the default, so an absent field leaves the path unchanged.
    pivot = fields.GetString("pivot", pivot);
    resourceNoctrine = fields.GetString("resourceNoctrine", resourceNoctrine);
}

void UIMeta::CheckFieldPaths(const FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    ChildPath::CheckObject(fields, owner, "pivot", pivot);
    ChildPath::Check<UIResourceNoctrine>(fields, owner, "resourceNoctrine", resourceNoctrine, "UIResourceNoctrine");
}

void UIMeta::SetShown(bool shown) const
{
    // Each part is looked up separately, so a missing bar does not keep the counter from being
    // toggled.
    if (GameObject* bar = ChildPath::FindObject(*GetGameObject(), pivot)) bar->SetActive(shown);
    if (GameObject* counter = ChildPath::FindObject(*GetGameObject(), resourceNoctrine)) counter->SetActive(shown);
}

void UIMeta::Show()
{
    SetShown(true);
    if (UIBtnMenu* menu = UIManager::GetUI<UIBtnMenu>()) {
        menu->Show();
        menu->SetInteractable(true);
    }
}

Routine UIMeta::ShowDelayed()
{
    // Nothing is shown at the call itself. The component must still exist when the routine
    // resumes, since Show works on it.
    co_yield WaitForSeconds(kShowDelay);
    Show();
}

void UIMeta::Disable()
{
    if (UIBtnMenu* menu = UIManager::GetUI<UIBtnMenu>()) menu->SetInteractable(false);
}

void UIMeta::Hide()
{
    SetShown(false);
}

} // namespace Cindral::Dungeon::UI
