/*
 * Switches the banner's own object on and off and writes its translated title. The title's label
 * is kept as a child path and looked up at each use, so no pointer to it is held between calls.
 */
#include "ui/mission/UIBattleVictory.h"

#include "platform/localization/LocalizationManager.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::ChildPath;

void UIBattleVictory::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    txtTitle = fields.GetString("txtTitle", txtTitle);
}

void UIBattleVictory::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<Brasswick::Engine::Label>(fields, *GetGameObject(), "txtTitle", txtTitle, "label");
}

Brasswick::Engine::Label* UIBattleVictory::Title() const
{
    return txtTitle.empty() ? nullptr : ChildPath::Find<Brasswick::Engine::Label>(*GetGameObject(), txtTitle);
}

void UIBattleVictory::Show(const std::string& title)
{
    GetGameObject()->SetActive(true);
    if (Brasswick::Engine::Label* label = Title()) label->SetText(Brasswick::Engine::LocalizationManager::Translate(title));
}

void UIBattleVictory::Hide()
{
    GetGameObject()->SetActive(false);
}

bool UIBattleVictory::IsShown() const
{
    // Asks the whole hierarchy, so a banner switched on under an inactive parent counts as not
    // shown.
    return GetGameObject()->ActiveInHierarchy();
}

} // namespace Cindral::Dungeon::UI
