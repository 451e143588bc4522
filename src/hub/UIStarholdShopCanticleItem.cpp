/*
 * Shows one canticle as a shop item in one of three states: owned, not yet owned, or secret.
 * Initialize reads the current save to pick the state, then rewrites the texts, icon and progress
 * bar, so it can be called again when the canticle or the save changes. A secret canticle that
 * isn't owned goes through ShowSecret instead, which also sets the flag that keeps OnPointerEnter
 * from announcing it. Child objects are found by path on each use, and a missing one is skipped.
 */
#include "hub/UIStarholdShopCanticleItem.h"

#include "framework/Localization/ILocalizable.h"
#include "framework/Localization/ILocalizableExtensions.h"
#include "framework/sound/FmodExtensions.h"
#include "hub/Canticle.h"
#include "hub/CanticleUnlockObjective.h"
#include "hub/StatsContainer.h"
#include "hub/UILibrary.h"
#include "localization/I2LocalizationManager.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdCanticles.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "ui/buttons/UiButtonGamepadScrollbar.h"

#include <algorithm>
#include <optional>

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::Image;
using Brasswick::Engine::Label;
using Brasswick::Engine::LocalizationManager;

namespace {

// Null when there is no save state or it holds no hub data; callers must handle that.
Saves::SaveDataStarhold* CurrentHub()
{
    const auto state = Saves::SaveManager::Get();
    return state ? state->dataStarhold.get() : nullptr;
}

void Show(GameObject* object, bool on)
{
    if (object) object->SetActive(on);
}

void Show(Label* label, bool on)
{
    if (label) label->GetGameObject()->SetActive(on);
}

void Write(Label* label, const std::string& text)
{
    if (label) label->SetText(text);
}

} // namespace

// Without a canticle nothing is touched, so the item keeps what it showed before.
void UIStarholdShopCanticleItem::Initialize()
{
    if (!canticle) return;
    Saves::SaveDataStarhold* hub = CurrentHub();
    // Without hub data nothing counts as owned, so secret canticles stay hidden and the others
    // show their goal.
    const bool owned = hub && hub->canticles && hub->canticles->IsCanticleUnlocked(canticle);
    // Cleared before the test below, because an item that was secret may since have been unlocked
    // and must announce its canticle again.
    isSecret = false;
    // Ownership wins over secrecy: once unlocked, a secret canticle is shown like any other.
    if (!owned && canticle->canticleSecret) {
        ShowSecret();
        return;
    }

    std::string name = LocalizationManager::Translate(canticle->canticleName);
    const int level = static_cast<int>(canticle->level);
    // Only levels 1 to 3 get a suffix: level 2 adds a space and the level term formatted with 2,
    // while level 0 or 4 leaves the name alone.
    if (level >= 1 && level <= 3) name += " " + Boot::I2LocalizationManager::TranslateAndFormat(kTermLevel, {level});
    Write(CanticleName(), name);

    if (Image* icon = ImgIcon()) {
        // An empty icon name clears the sprite, so the one from an earlier canticle doesn't
        // remain.
        if (canticle->icon.empty()) {
            icon->SetSprite(nullptr);
        } else {
            icon->SetSpriteByName(canticle->icon);
        }
    }
    // Each description entry ends with a line break and null entries are skipped; with no entries
    // the label is emptied.
    std::string lines;
    for (const auto& item : canticle->GetDescription()) {
        if (item) lines += Brasswick::Localization::ILocalizableExtensions::Translate(*item) + "\n";
    }
    Write(Effect(), lines);

    // Emptied first, because the bar is filled below only when there is an objective with a goal
    // above zero.
    SetProgress(0.0f);
    if (const auto& objective = canticle->unlockObjective) {
        // Outside a campaign's statistics the goal has not started.
        std::optional<StatsContainer> none;
        const StatsContainer& stats = hub && hub->gameStats ? *hub->gameStats : none.emplace();
        const int current = objective->GetCurrentValue(stats);
        const int goal = objective->GetUnlockValue();
        Write(CanticleGoal(), objective->GetUnlockRequirement() + " " +
                                  Boot::I2LocalizationManager::TranslateAndFormat(kTermProgression, {current, goal}));
        // 3 out of 12 fills a quarter of the bar and 15 out of 12 stops at full, though the text
        // above still reads 15. The test on the goal avoids dividing by zero.
        if (goal > 0) SetProgress(std::clamp(static_cast<float>(current) / static_cast<float>(goal), 0.0f, 1.0f));
    } else {
        Write(CanticleGoal(), "-");
    }

    // The task and the effect swap places: exactly one of them is switched on, depending on
    // ownership.
    Show(TaskGameObject(), !owned);
    Show(Effect(), owned);
    if (Image* icon = ImgIcon()) {
        // The shade also goes into the alpha, so an icon that isn't owned changes in opacity as
        // well as in colour.
        const float shade = owned ? 1.0f : kNotOwnedShade;
        icon->SetColor({shade, shade, shade, shade});
    }
}

// Name and goal both get the unknown term, and the effect is hidden, so nothing of the canticle's
// own text is displayed.
void UIStarholdShopCanticleItem::ShowSecret()
{
    isSecret = true;
    const std::string unknown = LocalizationManager::Translate(kTermUnknown);
    Write(CanticleName(), unknown);
    Write(CanticleGoal(), unknown);
    Show(TaskGameObject(), true);
    Show(Effect(), false);
    if (Image* icon = ImgIcon()) {
        // Back to full colour, since an earlier Initialize may have left the not-owned shade on
        // the icon.
        icon->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
        const UILibrary* library = UILibrary::Instance();
        if (library) icon->SetSpriteByName(library->sprCanticleUnknow);
    }
    SetProgress(0.0f);
}

// Expects a fraction from 0 to 1 and applies it as the bar's horizontal scale; the other two axes
// keep their values.
void UIStarholdShopCanticleItem::SetProgress(float value) const
{
    Image* bar = ImgCanticleGoalProgress();
    if (!bar) return;
    auto& transform = bar->GetGameObject()->GetTransform();
    glm::vec3 scale = transform.LocalScale();
    scale.x = value;
    transform.SetLocalScale(scale);
}

void UIStarholdShopCanticleItem::OnPointerEnter(Brasswick::Engine::PointerEventData&)
{
    Cindral::Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), kRolloverEvent);
    // The sound plays for every item, but listeners aren't told about a secret canticle, which
    // would give it away.
    if (!isSecret) onRollover.Invoke(canticle);
}

void UIStarholdShopCanticleItem::OnPointerExit(Brasswick::Engine::PointerEventData&)
{
    // The card keeps the canticle last hovered.
}

Label* UIStarholdShopCanticleItem::CanticleName() const { return ChildPath::Find<Label>(*GetGameObject(), canticleName); }
Label* UIStarholdShopCanticleItem::CanticleGoal() const { return ChildPath::Find<Label>(*GetGameObject(), canticleGoal); }
Label* UIStarholdShopCanticleItem::Effect() const { return ChildPath::Find<Label>(*GetGameObject(), effect); }
GameObject* UIStarholdShopCanticleItem::TaskGameObject() const { return ChildPath::FindObject(*GetGameObject(), taskGameObject); }
Image* UIStarholdShopCanticleItem::ImgIcon() const { return ChildPath::Find<Image>(*GetGameObject(), imgIcon); }
Image* UIStarholdShopCanticleItem::ImgCanticleGoalProgress() const
{
    return ChildPath::Find<Image>(*GetGameObject(), imgCanticleGoalProgress);
}
Dungeon::UI::UiButtonGamepadScrollbar* UIStarholdShopCanticleItem::ScrollbarCanticle() const
{
    return ChildPath::Find<Dungeon::UI::UiButtonGamepadScrollbar>(*GetGameObject(), scrollbarCanticle);
}

void UIStarholdShopCanticleItem::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    // Replaced only when the field is present, so a canticle assigned beforehand survives. The
    // paths below likewise keep their current value as the default.
    if (fields.Has("canticle")) canticle = fields.GetAsset<Canticle>("canticle");
    for (auto [field, value] : {std::pair{"canticleName", &canticleName}, {"canticleGoal", &canticleGoal}, {"effect", &effect},
                                {"taskGameObject", &taskGameObject}, {"imgIcon", &imgIcon},
                                {"imgCanticleGoalProgress", &imgCanticleGoalProgress}, {"scrollbarCanticle", &scrollbarCanticle}}) {
        *value = fields.GetString(field, *value);
    }
}

// The component types checked here must match those the accessors above look for. The canticle is
// an asset, not a child path, so it has no check.
void UIStarholdShopCanticleItem::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    ChildPath::Check<Label>(fields, owner, "canticleName", canticleName, "Label");
    ChildPath::Check<Label>(fields, owner, "canticleGoal", canticleGoal, "Label");
    ChildPath::Check<Label>(fields, owner, "effect", effect, "Label");
    ChildPath::CheckObject(fields, owner, "taskGameObject", taskGameObject);
    ChildPath::Check<Image>(fields, owner, "imgIcon", imgIcon, "Image");
    ChildPath::Check<Image>(fields, owner, "imgCanticleGoalProgress", imgCanticleGoalProgress, "Image");
    ChildPath::Check<Dungeon::UI::UiButtonGamepadScrollbar>(fields, owner, "scrollbarCanticle", scrollbarCanticle,
                                                            "UiButtonGamepadScrollbar");
}

} // namespace Cindral::Hub
