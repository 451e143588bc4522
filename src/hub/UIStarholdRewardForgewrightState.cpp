/*
 * Fills a row of widgets from one commander's data and animates its experience gauge. Giving it a
 * commander stores the data and calls Setup, which writes name, life, portrait and level.
 * Experience is separate: callers use ShowXP for a fixed value or StartXPEffect for a routine that
 * calls ShowXP once a step. Widgets are found by path on each use and skipped when not found, so a
 * row may carry only some of them.
 */
#include "hub/UIStarholdRewardForgewrightState.h"

#include "data/Attribute.h"
#include "data/AttributeArmorEnergeticMax.h"
#include "data/AttributeArmorPhysicalMax.h"
#include "hub/ForgewrightData.h"
#include "hub/ForgewrightInfo.h"
#include "platform/core/Application.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/hud/HUDEntityLife.h"

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Image;
using Brasswick::Engine::Label;
using Dungeon::UI::HUDEntityLife;

// These lookups keep nothing between calls, so a changed path takes effect at the next one. The
// result can be null and has to be tested before use.
Label* UIStarholdRewardForgewrightState::Name() const { return ChildPath::Find<Label>(*GetGameObject(), name); }
HUDEntityLife* UIStarholdRewardForgewrightState::Life() const { return ChildPath::Find<HUDEntityLife>(*GetGameObject(), life); }
Image* UIStarholdRewardForgewrightState::Portrait() const { return ChildPath::Find<Image>(*GetGameObject(), portrait); }
Image* UIStarholdRewardForgewrightState::Xp() const { return ChildPath::Find<Image>(*GetGameObject(), xp); }
Label* UIStarholdRewardForgewrightState::XpText() const { return ChildPath::Find<Label>(*GetGameObject(), xpText); }
Label* UIStarholdRewardForgewrightState::LvlText() const { return ChildPath::Find<Label>(*GetGameObject(), lvlText); }

void UIStarholdRewardForgewrightState::Awake()
{
    rectTransform = GetGameObject()->GetComponent<Brasswick::Engine::RectTransform>();
}

void UIStarholdRewardForgewrightState::Forgewright(std::shared_ptr<ForgewrightData> value)
{
    linkedData = std::move(value);
    Setup();
}

void UIStarholdRewardForgewrightState::Setup()
{
    // Passing a null commander clears linkedData but leaves the widgets showing what they had.
    if (!linkedData) return;
    if (Label* label = Name()) label->SetText(linkedData->GetName());
    if (HUDEntityLife* bar = Life()) {
        const int health = linkedData->GetLife();
        bar->Reveal();
        // The same figure is given twice, so the bar is filled from GetLife alone.
        bar->SetHealth(health, health, false);
        bar->SetArmorEnergetic(Dungeon::Data::Attribute::ToInt(
            linkedData->attributes.GetValue<Dungeon::Data::AttributeArmorEnergeticMax>()));
        bar->SetArmorPhysical(Dungeon::Data::Attribute::ToInt(
            linkedData->attributes.GetValue<Dungeon::Data::AttributeArmorPhysicalMax>()));
        bar->RefreshUI();
        bar->Show();
    }
    if (Image* image = Portrait()) {
        // The hub's life is never below 1: a commander out of health shows by its raw maximum.
        const auto info = linkedData->GetInfo();
        // The raw maximum decides: at 0 the disabled avatar is used, at 1 or more the enabled one
        // with its material. Without info the portrait stays as it is.
        if (info && linkedData->GetMaxLife() < 1) {
            image->SetSpriteByName(info->avatarDisabled);
        } else if (info) {
            image->SetSpriteByName(info->avatarEnabled);
            image->SetMaterialName(info->matAvatar);
        }
    }
    if (Label* label = LvlText()) label->SetText(std::to_string(linkedData->level));
}

void UIStarholdRewardForgewrightState::ShowXP(int value)
{
    // The cast comes before the division to keep the fraction: 250 gives a fill of 0.25, where
    // integer division would give 0. The label shows the plain number, 250.
    if (Image* image = Xp()) image->SetFillAmount(static_cast<float>(value) / kGaugeScale);
    if (Label* label = XpText()) label->SetText(std::to_string(value));
}

void UIStarholdRewardForgewrightState::StartXPEffect(int start, int end)
{
    // Two counts at once would write different values to the same gauge in turn, so the old one is
    // stopped first.
    if (counting.IsValid()) StopRoutine(counting);
    counting = StartRoutine(XPEffect(start, end));
}

bool UIStarholdRewardForgewrightState::Counting() const
{
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    // A valid handle only says that a count was started, so the runner is asked whether it is
    // still going. Without a current application the answer is false.
    return app && counting.IsValid() && app->Routines().IsRunning(counting);
}

Brasswick::Engine::Routine UIStarholdRewardForgewrightState::XPEffect(int start, int end)
{
    // From 3 to 5 it shows 3, 4 and 5 with two waits between them. Equal bounds show the value
    // once with no wait; a start above end shows nothing and leaves the gauge untouched.
    for (int value = start; value <= end; ++value) {
        ShowXP(value);
        // Leaves before the wait, so the count is over as soon as the last value shows, and
        // `value` is not raised past `end`.
        if (value == end) break;
        Brasswick::Engine::WaitForSeconds step(kStepSeconds);
        co_yield step;
    }
}

void UIStarholdRewardForgewrightState::OnDestroy()
{
    if (counting.IsValid()) StopRoutine(counting);
    counting = {};
}

void UIStarholdRewardForgewrightState::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    // Each path keeps its present value when its field is missing.
    name = fields.GetString("name", name);
    life = fields.GetString("life", life);
    portrait = fields.GetString("portrait", portrait);
    xp = fields.GetString("xp", xp);
    xpText = fields.GetString("xpText", xpText);
    lvlText = fields.GetString("lvlText", lvlText);
}

void UIStarholdRewardForgewrightState::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    const auto& owner = *GetGameObject();
    ChildPath::Check<Label>(fields, owner, "name", name, "Label");
    ChildPath::Check<HUDEntityLife>(fields, owner, "life", life, "HUDEntityLife");
    ChildPath::Check<Image>(fields, owner, "portrait", portrait, "Image");
    ChildPath::Check<Image>(fields, owner, "xp", xp, "Image");
    ChildPath::Check<Label>(fields, owner, "xpText", xpText, "Label");
    ChildPath::Check<Label>(fields, owner, "lvlText", lvlText, "Label");
}

} // namespace Cindral::Hub
