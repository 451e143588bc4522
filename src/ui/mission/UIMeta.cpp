#include "ui/mission/UIMeta.h"

#include "platform/core/Log.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIObjectPath.h"
#include "ui/mission/UIBtnMenu.h"
#include "ui/mission/UIManager.h"
#include "ui/mission/UIResourceNoctrine.h"

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

void UIMeta::LoadFields(const FieldReader& fields)
{
    pivotPath = fields.GetString("pivot", "");
    resourceNoctrinePath = fields.GetString("resourceNoctrine", "");
}

void UIMeta::Resolve()
{
    if (resolved) return;
    resolved = true;
    auto find = [this](const char* field, const std::string& path) -> GameObject* {
        GameObject* found = path.empty() ? nullptr : UIObjectPath::Find(*GetGameObject(), path);
        if (!found) {
            Log::Warning(std::string("[UIMeta] '") + GetGameObject()->Name() + "': field '" + field + "' names nothing (\""
                         + path + "\")");
        }
        return found;
    };
    pivot = find("pivot", pivotPath);
    if (GameObject* counter = find("resourceNoctrine", resourceNoctrinePath)) {
        resourceNoctrine = counter->GetComponent<UIResourceNoctrine>();
        if (!resourceNoctrine.Get()) {
            Log::Warning("[UIMeta] field 'resourceNoctrine': \"" + resourceNoctrinePath + "\" has no UIResourceNoctrine");
        }
    }
}

void UIMeta::Show()
{
    Resolve();
    if (GameObject* bar = pivot.Get()) bar->SetActive(true);
    if (UIBtnMenu* menu = UIManager::GetUI<UIBtnMenu>()) {
        menu->Show();
        menu->SetInteractable(true);
    }
    if (UIResourceNoctrine* counter = resourceNoctrine.Get()) counter->GetGameObject()->SetActive(true);
}

Routine UIMeta::ShowDelayed()
{
    co_yield WaitForSeconds(kShowDelay);
    Show();
}

void UIMeta::Disable()
{
    if (UIBtnMenu* menu = UIManager::GetUI<UIBtnMenu>()) menu->SetInteractable(false);
}

void UIMeta::Hide()
{
    Resolve();
    if (GameObject* bar = pivot.Get()) bar->SetActive(false);
    if (UIResourceNoctrine* counter = resourceNoctrine.Get()) counter->GetGameObject()->SetActive(false);
}

} // namespace Cindral::Dungeon::UI
