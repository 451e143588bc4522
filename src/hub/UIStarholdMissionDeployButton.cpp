#include "hub/UIStarholdMissionDeployButton.h"

#include "hub/Mission.h"
#include "hub/UIStarhold.h"
#include "localization/I2LocalizationManager.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Cindral::Hub {

namespace {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Image;
using Brasswick::Engine::Label;

// The dark green of a label on a lit background.
constexpr float kDarkR = 6.0f / 255.0f;
constexpr float kDarkG = 34.0f / 255.0f;
constexpr float kDarkB = 28.0f / 255.0f;

} // namespace

Image* UIStarholdMissionDeployButton::Background() const
{
    return imgBG.empty() ? GetGameObject()->GetComponent<Image>() : ChildPath::Find<Image>(*GetGameObject(), imgBG);
}

Label* UIStarholdMissionDeployButton::LabelPart() const
{
    return ChildPath::Find<Label>(*GetGameObject(), txtLabel);
}

void UIStarholdMissionDeployButton::Start()
{
    SetStateNormal();
}

void UIStarholdMissionDeployButton::SetMission(std::shared_ptr<Mission> value)
{
    mission = std::move(value);
    if (Label* label = LabelPart()) {
        label->SetText(mission ? Boot::I2LocalizationManager::TranslateAndFormat(mission->missionName) : std::string());
    }
}

void UIStarholdMissionDeployButton::Look(const std::string& sprite, float r, float g, float b, float a) const
{
    if (Image* background = Background()) background->SetSpriteByName(sprite);
    if (Label* label = LabelPart()) label->SetColor({r, g, b, a});
}

void UIStarholdMissionDeployButton::Select()
{
    isSelected = true;
    SetStateSelected();
}

void UIStarholdMissionDeployButton::UnSelect()
{
    isSelected = false;
    SetStateNormal();
}

void UIStarholdMissionDeployButton::SetStateNormal()
{
    if (isSelected) return;
    Look(sprBGNormal, 1.0f, 1.0f, 1.0f, 1.0f);
}

void UIStarholdMissionDeployButton::SetStateHighlighted()
{
    if (isSelected) return;
    Look(sprBGHighlighted, kDarkR, kDarkG, kDarkB, 1.0f);
}

void UIStarholdMissionDeployButton::SetStatePressed()
{
    if (isSelected) return;
    Look(sprBGHighlighted, kDarkR, kDarkG, kDarkB, 0.25f);
}

void UIStarholdMissionDeployButton::SetStateSelected()
{
    Look(sprBGHighlighted, kDarkR, kDarkG, kDarkB, 1.0f);
}

void UIStarholdMissionDeployButton::OnPointerEnter(Brasswick::Engine::PointerEventData&)
{
    if (!UIStarhold::IsLocked()) SetStateHighlighted();
}

void UIStarholdMissionDeployButton::OnPointerExit(Brasswick::Engine::PointerEventData&)
{
    if (!UIStarhold::IsLocked()) SetStateNormal();
}

void UIStarholdMissionDeployButton::OnPointerDown(Brasswick::Engine::PointerEventData&)
{
    if (!UIStarhold::IsLocked()) SetStatePressed();
}

void UIStarholdMissionDeployButton::OnPointerUp(Brasswick::Engine::PointerEventData&)
{
    if (!UIStarhold::IsLocked()) SetStateNormal();
}

void UIStarholdMissionDeployButton::OnPointerClick(Brasswick::Engine::PointerEventData&)
{
    if (UIStarhold::IsLocked()) return;
    SetStateHighlighted();
    Clicked();
}

void UIStarholdMissionDeployButton::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    imgBG = fields.GetString("imgBG", imgBG);
    txtLabel = fields.GetString("txtLabel", txtLabel);
    sprBGNormal = fields.GetString("sprBGNormal", sprBGNormal);
    sprBGHighlighted = fields.GetString("sprBGHighlighted", sprBGHighlighted);
    sprBGDisabled = fields.GetString("sprBGDisabled", sprBGDisabled);
}

void UIStarholdMissionDeployButton::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<Image>(fields, *GetGameObject(), "imgBG", imgBG, "Image");
    ChildPath::Check<Label>(fields, *GetGameObject(), "txtLabel", txtLabel, "Label");
}

} // namespace Cindral::Hub
