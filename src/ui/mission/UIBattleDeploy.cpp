#include "ui/mission/UIBattleDeploy.h"

#include "platform/scene/GameObject.h"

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

} // namespace Cindral::Dungeon::UI
