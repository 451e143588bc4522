/*
 * Fills a skill button from a skill: its icon, the lit cost points, and the cooldown fill, text
 * and panel. Setup is the entry point; it either empties the button or refreshes the parts in turn
 * and ends unselected. Parts are kept as child paths and looked up when needed, and most steps
 * skip a part that isn't there. The cooldown display is the exception in that it needs both its
 * fill image and its text, and is left alone as a whole if either is missing.
 */
#include "ui/mission/UISkillButton.h"

#include "ui/UIExtensions.h"

#include "data/ActionErrorConfig.h"
#include "data/ISkill.h"
#include "data/ISkillInfo.h"
#include "data/SkillBehaviourCooldown.h"
#include "data/SkillBehaviourIcons.h"
#include "data/SkillBehaviourTacticalPointCost.h"
#include "localization/I2LocalizationManager.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "saves/GameStateConfig.h"
#include "ui/UIPanel.h"

#include <string>

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

void UISkillButton::LoadFields(const FieldReader& fields)
{
    // The icon's path is read below the face (see the class note), not from a scene root.
    UIStateButton::LoadFields(fields);
    // Each read passes the member's current value as the fallback.
    iconPath = fields.GetString("icon", iconPath);
    cooldownFillImage = fields.GetString("cooldownFillImage", cooldownFillImage);
    cooldownPanel = fields.GetString("cooldownPanel", cooldownPanel);
    cooldownText = fields.GetString("cooldownText", cooldownText);
    cognitionContainer = fields.GetString("cognitionContainer", cognitionContainer);
    imgEmpty = fields.GetString("imgEmpty", imgEmpty);
    imgSelected = fields.GetString("imgSelected", imgSelected);
    containerButton = fields.GetString("containerButton", containerButton);
}

void UISkillButton::CheckFieldPaths(const FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    ChildPath::Check<Image>(fields, owner, "icon", iconPath, "image");
    ChildPath::Check<Image>(fields, owner, "cooldownFillImage", cooldownFillImage, "image");
    ChildPath::Check<UIPanel>(fields, owner, "cooldownPanel", cooldownPanel, "UIPanel");
    ChildPath::Check<Label>(fields, owner, "cooldownText", cooldownText, "label");
    // The two containers are only switched on and off or searched for children, so they are
    // checked as plain objects, with no component required.
    ChildPath::CheckObject(fields, owner, "cognitionContainer", cognitionContainer);
    ChildPath::Check<Image>(fields, owner, "imgEmpty", imgEmpty, "image");
    ChildPath::Check<Image>(fields, owner, "imgSelected", imgSelected, "image");
    ChildPath::CheckObject(fields, owner, "containerButton", containerButton);
}

Image* UISkillButton::GetIcon()
{
    // The icon is looked up once and then kept, unlike the other parts, which are searched for on
    // each call. A failed lookup is tried again next time.
    if (!icon.Peek() && !iconPath.empty()) icon.Set(ChildPath::Find<Image>(*GetGameObject(), iconPath));
    return icon.Peek();
}
Image* UISkillButton::GetCooldownFillImage() const { return ChildPath::Find<Image>(*GetGameObject(), cooldownFillImage); }
UIPanel* UISkillButton::GetCooldownPanel() const { return ChildPath::Find<UIPanel>(*GetGameObject(), cooldownPanel); }
Label* UISkillButton::GetCooldownText() const { return ChildPath::Find<Label>(*GetGameObject(), cooldownText); }
GameObject* UISkillButton::GetCognitionContainer() const
{
    return ChildPath::FindObject(*GetGameObject(), cognitionContainer);
}
Image* UISkillButton::GetImgEmpty() const { return ChildPath::Find<Image>(*GetGameObject(), imgEmpty); }
Image* UISkillButton::GetImgSelected() const { return ChildPath::Find<Image>(*GetGameObject(), imgSelected); }
GameObject* UISkillButton::GetContainerButton() const { return ChildPath::FindObject(*GetGameObject(), containerButton); }

namespace {

void Show(Graphic* graphic, bool shown)
{
    if (graphic) graphic->GetGameObject()->SetActive(shown);
}

} // namespace

void UISkillButton::Setup(Data::ISkill* skill)
{
    // A null skill is a valid call and means an empty slot.
    if (!skill) {
        Empty();
        return;
    }
    GetGameObject()->SetActive(true);
    if (GameObject* filled = GetContainerButton()) filled->SetActive(true);
    Show(GetImgEmpty(), false);
    if (Image* picture = GetIcon()) UIExtensions::ShowSkillIcon(*picture, skill->Get<Data::SkillBehaviourIcons>().get());
    SetupCognition(*skill);
    SetupCooldown(*skill);
    Blur();
}

void UISkillButton::HideCognition() const
{
    GameObject* points = GetCognitionContainer();
    if (!points) return;
    for (std::size_t i = 0; i < points->ChildCount(); ++i) points->GetChild(i)->SetActive(false);
}

void UISkillButton::SetupCognition(Data::ISkill& skill) const
{
    GameObject* points = GetCognitionContainer();
    if (!points) return;
    // Every point is switched off first, so points lit for a previous, dearer skill don't stay on.
    HideCognition();
    const auto cost = skill.Get<Data::SkillBehaviourTacticalPointCost>();
    const int lit = cost ? cost->GetCost() : 0;
    // A cost of 2 with three children lights the first two; a cost of 5 lights all three. The lit
    // > 0 test must come before the cast, since a negative cost would turn into a huge unsigned
    // number and light everything.
    for (std::size_t i = 0; lit > 0 && i < points->ChildCount() && i < static_cast<std::size_t>(lit); ++i) {
        points->GetChild(i)->SetActive(true);
    }
}

void UISkillButton::TintIcon(float alpha)
{
    if (Image* picture = GetIcon()) picture->SetColor({1.0f, 1.0f, 1.0f, alpha});
}

void UISkillButton::SetupCooldown(Data::ISkill& skill)
{
    // Clears the display left by the previous skill, so the early returns below leave the panel
    // closed and the fill hidden.
    SetCooldown(false);
    const auto cooldown = skill.Get<Data::SkillBehaviourCooldown>();
    // Past this line the text and the fill image are known to exist, which is why both are used
    // below without a null check.
    if (!cooldown || !IsCooldownSetup()) return;
    Label* text = GetCooldownText();
    if (!Boot::GameStateConfig::InMeta()) {
        const Data::ISkillInfo* info = skill.GetInfo();
        // A skill already used in this battle is dimmed with no number or fill, whatever its
        // remaining cooldown. This is asked only outside the meta state; there the count below
        // decides alone.
        if (info && info->CanUse(false) == Data::ActionErrorConfig::ERROR::ALREADY_USED_IN_BATTLE) {
            TintIcon(kDimmedAlpha);
            text->GetGameObject()->SetActive(false);
            return;
        }
    }
    const int left = skill.GetCooldown();
    if (left == 0) {
        TintIcon(1.0f);
        return;
    }
    SetCooldown(true);
    text->GetGameObject()->SetActive(true);
    text->SetText(Boot::I2LocalizationManager::TranslateAndFormat(kCooldownTerm, {std::to_string(left)}));
    // A full cooldown of 0 or less would divide by nothing: the fill then stays full.
    const int full = cooldown->GetCooldown();
    // With 2 left of a full cooldown of 4 the fill is 0.5. The cast to float matters, as integer
    // division would give 0 until the two are equal.
    GetCooldownFillImage()->SetFillAmount(full > 0 ? static_cast<float>(left) / static_cast<float>(full) : 1.0f);
    TintIcon(kDimmedAlpha);
    if (UIPanel* panel = GetCooldownPanel()) panel->Open();
}

// Swaps the filled container for the empty picture; Setup with a skill reverses this.
void UISkillButton::Empty()
{
    HideCognition();
    GetGameObject()->SetActive(false);
    if (GameObject* filled = GetContainerButton()) filled->SetActive(false);
    Show(GetImgEmpty(), true);
}

void UISkillButton::Focus()
{
    Show(GetImgSelected(), true);
}

void UISkillButton::Blur()
{
    Show(GetImgSelected(), false);
}

// The two directions differ: false closes the panel and hides the fill, while true only shows the
// fill. SetupCooldown opens the panel itself, after the text and the fill amount are set.
void UISkillButton::SetCooldown(bool value)
{
    if (!IsCooldownSetup()) return;
    if (!value) {
        if (UIPanel* panel = GetCooldownPanel()) panel->Close();
    }
    Show(GetCooldownFillImage(), value);
}

bool UISkillButton::IsCooldownSetup() const
{
    return GetCooldownFillImage() && GetCooldownText();
}

} // namespace Cindral::Dungeon::UI
