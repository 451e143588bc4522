#include "ui/mission/UIContainerCommon.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::UI {

void UIContainerCommon::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    awakeLevelPath = fields.GetString("awakeLevel", "");
}

void UIContainerCommon::Initialize()
{
    GetGameObject()->SetActive(false);
}

void UIContainerCommon::Show()
{
    GetGameObject()->SetActive(true);
}

void UIContainerCommon::Hide()
{
    GetGameObject()->SetActive(false);
}

} // namespace Cindral::Dungeon::UI
