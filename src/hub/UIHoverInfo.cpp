/*
 * Shows a translated line in a child text widget while the pointer is over this element and hides
 * it when the pointer leaves. The widget is looked up by path on each event, and without it the
 * events do nothing.
 */
#include "hub/UIHoverInfo.h"

#include "localization/I2LocalizationManager.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "ui/hud/HUDTextInfo.h"

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Dungeon::UI::HUDTextInfo;

HUDTextInfo* UIHoverInfo::TxtInfo() const { return ChildPath::Find<HUDTextInfo>(*GetGameObject(), txtInfo); }

void UIHoverInfo::Initialize()
{
    if (HUDTextInfo* info = TxtInfo()) info->Initialize();
}

void UIHoverInfo::OnPointerEnter(Brasswick::Engine::PointerEventData&)
{
    HUDTextInfo* info = TxtInfo();
    if (!info) return;
    // The stored text is a localization term, translated again at each hover, and the line is set
    // before it is shown.
    info->SetLine1(Boot::I2LocalizationManager::TranslateAndFormat(textHover), Brasswick::Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    // A negative duration holds the line until it is hidden.
    info->ShowLine1(-1.0f);
}

void UIHoverInfo::OnPointerExit(Brasswick::Engine::PointerEventData&)
{
    if (HUDTextInfo* info = TxtInfo()) info->ForceHide();
}

void UIHoverInfo::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    txtInfo = fields.GetString("txtInfo", txtInfo);
    textHover = fields.GetString("textHover", textHover);
}

// Checks for the same widget type that TxtInfo looks up, so the two must change together.
void UIHoverInfo::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<HUDTextInfo>(fields, *GetGameObject(), "txtInfo", txtInfo, "HUDTextInfo");
}

} // namespace Cindral::Hub
