/*
 * Turns a button event into changes on a floating text: the component holds the target, term and
 * colour, and the event's record holds the two flags.
 */
#include "ui/buttons/UiButtonEventHUDTextInfo.h"

#include "localization/I2LocalizationManager.h"
#include "platform/scene/FieldReader.h"
#include "platform/ui/UIFields.h"
#include "ui/hud/HUDTextInfo.h"

namespace Cindral::Dungeon::UI {

void UiButtonEventHUDTextInfo::EventTriggered(UiButtonEventDataHUDTextInfo& record, Brasswick::UI::UiButton&,
                                              Brasswick::UI::UiButton::EVENT, Brasswick::Engine::BaseEventData*)
{
    HUDTextInfo* text = hudTextInfo.AtPath(*this, "UiButtonEventHUDTextInfo", "hudTextInfo");
    if (!text) return;
    // Done whatever the flags say, so a record with both false still changes the words. The term
    // is translated at each event, not at load.
    text->SetLine1(Boot::I2LocalizationManager::TranslateAndFormat(txtLine1), colorTxtLine1);
    if (record.showLine1) text->ShowLine1(-1.0f);
    // Comes last, so with both flags set the hide follows the show.
    if (record.forceHide) text->ForceHide();
}

void UiButtonEventHUDTextInfo::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UiButtonEvent::LoadFields(fields);
    hudTextInfo.path = fields.GetString("hudTextInfo", hudTextInfo.path);
    txtLine1 = fields.GetString("txtLine1", txtLine1);
    colorTxtLine1 = Brasswick::Engine::UIFields::ReadColor(fields, "colorTxtLine1", colorTxtLine1);
}

} // namespace Cindral::Dungeon::UI
