/*
 * Shows a mission's translated name on a row button and adds a lasting selected look to those of
 * the swap button. The label is looked up by path at each use, so a row without one skips only its
 * text and tint.
 */
#include "hub/UIStarholdMissionDeployButton.h"

#include "hub/Mission.h"
#include "localization/I2LocalizationManager.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/ui/Label.h"
#include "platform/util/Color.h"

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Label;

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
        // A null mission clears the text, so a reused row does not keep the former name.
        label->SetText(mission ? Boot::I2LocalizationManager::TranslateAndFormat(mission->missionName) : std::string());
    }
}

void UIStarholdMissionDeployButton::Tint(const Brasswick::Engine::Color& color)
{
    if (Label* label = LabelPart()) label->SetColor(color);
}

void UIStarholdMissionDeployButton::Select()
{
    IsSelected = true;
    SetStateSelected();
}

// Changes the looks only and leaves IsSelected alone; Select sets both.
void UIStarholdMissionDeployButton::SetStateSelected()
{
    SetLooks(sprBGHighlighted, true, 1.0f);
}

void UIStarholdMissionDeployButton::Clicked()
{
    // The look comes before Chosen, so a handler that selects this row has the last word on its
    // looks.
    SetStateHighlighted();
    Chosen();
}

void UIStarholdMissionDeployButton::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIStarholdSwapButton::LoadFields(fields);
    txtLabel = fields.GetString("txtLabel", txtLabel);
}

void UIStarholdMissionDeployButton::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    UIStarholdSwapButton::CheckFieldPaths(fields);
    ChildPath::Check<Label>(fields, *GetGameObject(), "txtLabel", txtLabel, "Label");
}

} // namespace Cindral::Hub
