#include "ui/buttons/UiButtonEventHUDTextInfo.h"

#include "localization/I2LocalizationManager.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIFields.h"
#include "platform/ui/UIObjectPath.h"
#include "ui/hud/HUDTextInfo.h"

namespace Brasswick::UI {

using Cindral::Dungeon::UI::HUDTextInfo;

void UiButtonEventHUDTextInfo::EventTriggered(UiButtonEventDataHUDTextInfo& record, UiButton&, UiButton::EVENT,
                                              Engine::BaseEventData*)
{
    HUDTextInfo* text = hudTextInfo.Get();
    if (!text) {
        if (!warned) {
            warned = true;
            Engine::Log::Warning("UiButtonEventHUDTextInfo on '" + GetGameObject()->Name() + "' has no floating text");
        }
        return;
    }
    text->SetLine1(Cindral::Boot::I2LocalizationManager::TranslateAndFormat(txtLine1), colorTxtLine1);
    if (record.showLine1) text->ShowLine1(-1.0f);
    if (record.forceHide) text->ForceHide();
}

void UiButtonEventHUDTextInfo::Awake()
{
    if (hudTextInfo || hudTextInfoPath.empty()) return;
    if (Engine::GameObject* found = Engine::UIObjectPath::Find(*GetGameObject(), hudTextInfoPath)) {
        hudTextInfo = found->GetComponent<HUDTextInfo>();
    }
}

void UiButtonEventHUDTextInfo::LoadFields(const Engine::FieldReader& fields)
{
    UiButtonEvent<UiButtonEventDataHUDTextInfo>::LoadFields(fields);
    hudTextInfoPath = fields.GetString("hudTextInfo", hudTextInfoPath);
    txtLine1 = fields.GetString("txtLine1", txtLine1);
    colorTxtLine1 = Engine::UIFields::ReadColor(fields, "colorTxtLine1", colorTxtLine1);
}

void UiButtonEventHUDTextInfo::CheckFieldPaths(const Engine::FieldReader& fields) const
{
    if (hudTextInfoPath.empty()) return;
    Engine::GameObject* found = Engine::UIObjectPath::Find(*GetGameObject(), hudTextInfoPath);
    if (!found) fields.Fail("hudTextInfo", "no object '" + hudTextInfoPath + "' in the scene");
    if (!found->GetComponent<HUDTextInfo>()) fields.Fail("hudTextInfo", "object '" + hudTextInfoPath + "' has no HUDTextInfo");
}

} // namespace Brasswick::UI
