#include "ui/battle/UIAwakeLevel.h"

#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "tasks/exploration/DungeonManager.h"

#include <string>

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::ChildPath;

void UIAwakeLevel::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    labelAwakeLevel = fields.GetString("labelAwakeLevel", labelAwakeLevel);
    imgGauge = fields.GetString("imgGauge", imgGauge);
}

void UIAwakeLevel::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<Brasswick::Engine::Label>(fields, *GetGameObject(), "labelAwakeLevel", labelAwakeLevel, "label");
    ChildPath::Check<Brasswick::Engine::Image>(fields, *GetGameObject(), "imgGauge", imgGauge, "image");
}

Brasswick::Engine::Label* UIAwakeLevel::LevelLabel() const
{
    return ChildPath::Find<Brasswick::Engine::Label>(*GetGameObject(), labelAwakeLevel);
}

Brasswick::Engine::Image* UIAwakeLevel::Gauge() const
{
    return ChildPath::Find<Brasswick::Engine::Image>(*GetGameObject(), imgGauge);
}

void UIAwakeLevel::Initialize()
{
    if (Brasswick::Engine::Label* label = LevelLabel()) label->SetText("");
    Hide();
}

void UIAwakeLevel::Hide()
{
    GetGameObject()->SetActive(false);
}

void UIAwakeLevel::Show()
{
    GetGameObject()->SetActive(true);
    Refresh();
}

void UIAwakeLevel::Refresh()
{
    RefreshGauge();
}

void UIAwakeLevel::RefreshGauge()
{
    const Exploration::DungeonAwakeGauge* gauge = Exploration::DungeonManager::dungeonAwakeGauge.get();
    const std::int32_t value = gauge ? gauge->GetAwakeValue() : 0;
    shownLevel = gauge ? static_cast<int>(gauge->GetCurrentAlarmLevel()) : 0;
    shownFill = gauge ? gauge->GetNormalizedAwakeValue() : 0.0f;
    if (Brasswick::Engine::Label* label = LevelLabel()) label->SetText(std::to_string(shownLevel));
    if (Brasswick::Engine::Image* fill = Gauge()) fill->SetFillAmount(shownFill);
    valueBeforeChange = value;
}

bool UIAwakeLevel::IsShown() const
{
    return GetGameObject()->ActiveSelf();
}

} // namespace Cindral::Dungeon::UI
