/*
 * Switches its object on and off as one unit and gives access to the awakening gauge below it.
 * Only the gauge's path is stored.
 */
#include "ui/mission/UIContainerCommon.h"

#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "ui/battle/UIAwakeLevel.h"

namespace Cindral::Dungeon::UI {

void UIContainerCommon::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    awakeLevelPath = fields.GetString("awakeLevel", "");
}

void UIContainerCommon::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    Brasswick::Engine::ChildPath::Check<UIAwakeLevel>(fields, *GetGameObject(), "awakeLevel", awakeLevelPath, "UIAwakeLevel");
}

UIAwakeLevel* UIContainerCommon::AwakeLevel() const
{
    // Resolved anew at each call, so no pointer outlives a removed gauge; callers must test the
    // result and should not keep it.
    return Brasswick::Engine::ChildPath::Find<UIAwakeLevel>(*GetGameObject(), awakeLevelPath);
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
