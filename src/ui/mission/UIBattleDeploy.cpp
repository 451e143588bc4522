#include "ui/mission/UIBattleDeploy.h"

#include "platform/scene/GameObject.h"

#include <utility>

namespace Cindral::Dungeon::UI {

void UIBattleDeploy::Hide()
{
    GetGameObject()->SetActive(false);
}

void UIBattleDeploy::Show(bool preview)
{
    forPreview = preview;
    GetGameObject()->SetActive(true);
}

void UIBattleDeploy::Refresh(std::vector<Entities::INodePlayable*> offered, UnitHandler select, UnitHandler remove,
                             StartHandler start, bool /*forReinforcement*/, bool /*freeDeployment*/)
{
    units = std::move(offered);
    onSelect = std::move(select);
    onRemove = std::move(remove);
    onStart = std::move(start);
    firstSelected = units.empty() ? nullptr : units.front();
}

void UIBattleDeploy::SelectFirst()
{
    if (firstSelected && onSelect) onSelect(firstSelected);
}

void UIBattleDeploy::OnUnitSelected(Entities::INodePlayable* /*unit*/) {}

void UIBattleDeploy::Spawn(Entities::INodePlayable* /*unit*/) {}

void UIBattleDeploy::Remove(Entities::INodePlayable* /*unit*/) {}

void UIBattleDeploy::ShowDeleteButton() {}

void UIBattleDeploy::HideDeleteButton() {}

} // namespace Cindral::Dungeon::UI
