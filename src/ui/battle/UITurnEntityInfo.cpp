/*
 * Shows one entry of the turn order in a slot: a unit's portrait and life, an enemy activity or a
 * reinforcement. Refresh turns the entry into a state through GetState, and only a change of state
 * swaps the visible parts, by Hide for the old one and Show for the new. Units alternate between
 * two portrait states, so a new unit counts as a change while the same unit only has its life
 * updated. Initialize must run first for the slot to have a life bar. The pointer handlers preview
 * the hovered entry and, on leaving, go back to the running one.
 */
#include "ui/battle/UITurnEntityInfo.h"

#include "entities/ColorConstant.h"
#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeDestroyableExtensions.h"
#include "framework/sound/FmodExtensions.h"
#include "helpers/SearchAllConstraints.h"
#include "hub/Mission.h"
#include "hub/UILibrary.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "blackbox/BlackboxManager.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/ITurnEntity.h"
#include "tasks/battle/TaskBattleDeployCindralEntities.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/battle/TurnEntityReinforcement.h"
#include "tasks/battle/TurnEntityVexilActivity.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/exploration/BattleGameplayConfig.h"
#include "tasks/exploration/DungeonManager.h"
#include "ui/battle/UISkills.h"
#include "ui/hud/HUDEntityLife.h"
#include "ui/hud/HUDTextInfo.h"
#include "ui/input/InputEvents.h"
#include "ui/mission/UIControl.h"
#include "ui/mission/UIManager.h"

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::Image;

namespace {

// Indexed by PART, for loading, checking and the warning text alike; the order must follow the
// enum.
constexpr const char* kFields[UITurnEntityInfo::PART_COUNT] = {
    "imgPortrait1", "imgPortrait2", "imgVexilActivity", "imgSchismarActivity", "imgReinforcement", "imgHover", "imgDelayed",
};

constexpr Brasswick::Engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// The entry whose turn it is now, or none (no battle, or deployment).
Battle::ITurnEntity* RunningEntry()
{
    const Battle::TurnManager* manager = Battle::BattleManager::turnManager;
    return manager ? manager->GetCurrentTurnEntity().get() : nullptr;
}

// While the player deploys, the slots only highlight: the deployment has its own previews.
bool Deploying()
{
    // With no current task the cast yields null, so the answer is false.
    return dynamic_cast<Battle::Tasks::TaskBattleDeployCindralEntities*>(Blackbox::BlackboxManager::GetCurrentTask().get()) != nullptr;
}

} // namespace

UITurnEntityInfo::UITurnEntityInfo() = default;
UITurnEntityInfo::~UITurnEntityInfo() = default;

void UITurnEntityInfo::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    for (int part = 0; part < PART_COUNT; ++part) paths[part] = fields.GetString(kFields[part], paths[part]);
}

void UITurnEntityInfo::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    for (int part = 0; part < PART_COUNT; ++part) {
        ChildPath::Check<Image>(fields, *GetGameObject(), kFields[part], paths[part], "image");
    }
}

Image* UITurnEntityInfo::Part(PART part) const
{
    if (paths[part].empty()) {
        if (!warned[part]) {
            // One warning per part: the slots are refreshed often and each refresh asks for
            // several parts.
            warned[part] = true;
            Brasswick::Engine::Log::Warning("UITurnEntityInfo \"" + GetGameObject()->Name() + "\": '" + kFields[part] +
                                            "' is not set; that part is left out");
        }
        return nullptr;
    }
    return ChildPath::Find<Image>(*GetGameObject(), paths[part]);
}

void UITurnEntityInfo::SetShown(PART part, bool shown) const
{
    if (Image* image = Part(part)) image->GetGameObject()->SetActive(shown);
}

// Null until Initialize has made the bar, and again if the bar's object is destroyed. Callers have
// to check.
HUDEntityLife* UITurnEntityInfo::EntityLife() const { return hudEntityLife.Get(); }

HUDTextInfo* UITurnEntityInfo::TextInfo() const { return GetGameObject()->GetComponentInChildren<HUDTextInfo>(true); }

void UITurnEntityInfo::ShowLifeBar(bool shown) const
{
    HUDEntityLife* life = EntityLife();
    if (!life) return;
    if (shown) {
        life->Show();
    } else {
        life->Hide();
    }
}

void UITurnEntityInfo::Initialize()
{
    // The bar is made once. A further Initialize finds the reference set, keeps the bar and only
    // hides the parts again.
    if (!hudEntityLife) {
        const Hub::UILibrary* library = Hub::UILibrary::Instance();
        GameObject* made = library ? library->Instantiate(library->PrefabHudEntityLife(), GetGameObject()) : nullptr;
        HUDEntityLife* life = made ? made->GetComponent<HUDEntityLife>() : nullptr;
        if (!library) {
            Brasswick::Engine::Log::Warning("UITurnEntityInfo \"" + GetGameObject()->Name() + "\": no UILibrary; the slot has no life bar");
        } else if (made && !life) {
            Brasswick::Engine::Log::Warning("UITurnEntityInfo \"" + GetGameObject()->Name() +
                                            "\": the life bar template has no HUDEntityLife; the slot has no life bar");
        }
        if (life) {
            // Hung from the slot's bottom edge and shrunk to the slot's width, so that it reads as
            // the slot's own and never spills over the neighbouring slots or the battlefield.
            auto* rect = made->GetComponent<Brasswick::Engine::RectTransform>();
            const auto* slotRect = GetGameObject()->GetComponent<Brasswick::Engine::RectTransform>();
            if (rect) {
                rect->SetAnchorMin({0.5f, 0.0f});
                rect->SetAnchorMax({0.5f, 0.0f});
                // The pivot is the bar's top centre and the anchor the slot's bottom centre, so
                // the bar hangs below the edge, moved by LIFE_Y.
                rect->SetPivot({0.5f, 1.0f});
                rect->SetAnchoredPosition({0.0f, LIFE_Y});
                const float barWidth = rect->RectSize().x;
                const float slotWidth = slotRect ? slotRect->RectSize().x : 0.0f;
                // The bar only shrinks: a 200 wide bar in an 80 wide slot gets scale 0.4, while
                // one that already fits keeps its own scale. Both widths must be positive, which
                // also rules out dividing by zero.
                if (barWidth > 0.0f && slotWidth > 0.0f && slotWidth < barWidth) life->restScale = slotWidth / barWidth;
            }
            // Comes after restScale is settled, so that the transform and the stored resting scale
            // agree.
            made->GetTransform().SetLocalScale(glm::vec3(life->restScale));
            made->SetActive(false);
            life->disableTween = true;
            hudEntityLife = Brasswick::Engine::ObjectRef<HUDEntityLife>(life);
        }
    }
    for (PART part : {PORTRAIT_1, PORTRAIT_2, VEXIL_ACTIVITY, SCHISMAR_ACTIVITY, REINFORCEMENT, HOVER}) SetShown(part, false);
}

// The unit pointers are cleared here because GetState returns early for a null entry and leaves
// them alone. With Refresh(nullptr) by itself the slot would still point to its last unit.
void UITurnEntityInfo::Clean()
{
    turnEntity = nullptr;
    nodeControllable = nullptr;
    nodeDestroyable = nullptr;
    Refresh(nullptr, 0);
}

void UITurnEntityInfo::Refresh(const std::shared_ptr<Battle::ITurnEntity>& entry, int offset)
{
    turnEntity = entry;
    nbExecutedOffset = offset;
    // GetState also stores the entry's unit, so it must run before Show, which reads the portrait
    // and life from that unit.
    const STATE next = GetState(entry.get());
    if (next != state) {
        // Hide needs the old state to know which parts to turn off, so the field is updated
        // between the two calls.
        Hide(state);
        state = next;
        Show(state);
        if (entry) SetShown(DELAYED, offset == 0 && entry->IsDelayed());
    } else if (state == STATE::UNIT_1 || state == STATE::UNIT_2) {
        // Same unit as before: the portrait is right already, but its life may have changed since
        // the last refresh.
        ShowLife();
    }
}

// Not a plain query: it compares with the current state and unit, then replaces the unit pointers.
// Calling it twice for one entry before the state is updated can give a different answer the
// second time.
UITurnEntityInfo::STATE UITurnEntityInfo::GetState(const Battle::ITurnEntity* entry)
{
    if (!entry) return STATE::NONE;
    if (const auto* unitEntry = dynamic_cast<const Battle::TurnEntityControllable*>(entry)) {
        Entities::INodeControllable* unit = unitEntry->NodeControllable();
        STATE next = STATE::UNIT_1;
        if (state == STATE::UNIT_1 || state == STATE::UNIT_2) {
            if (unit == nodeControllable) {
                next = state;
            } else {
                // A slot showing unit A as UNIT_1 gives UNIT_2 for B, then UNIT_1 when A returns.
                // Without the switch the state would stay equal and Refresh would keep A's
                // portrait for B.
                next = state == STATE::UNIT_1 ? STATE::UNIT_2 : STATE::UNIT_1;
            }
        }
        // Stored only after the comparison above, which needs the previous unit.
        nodeControllable = unit;
        nodeDestroyable = dynamic_cast<Entities::INodeDestroyable*>(unit);
        return next;
    }
    // Other entries have no unit; clearing the pointers keeps the hover code from showing the
    // skills of the unit that was here before.
    nodeControllable = nullptr;
    nodeDestroyable = nullptr;
    if (dynamic_cast<const Battle::TurnEntityVexilActivity*>(entry)) return STATE::VEXIL_ACTIVITY;
    if (dynamic_cast<const Battle::TurnEntityReinforcement*>(entry)) return STATE::REINFORCEMENT;
    return STATE::NONE;
}

void UITurnEntityInfo::Show(STATE shown)
{
    HUDTextInfo* text = TextInfo();
    // Removes the line of the previous state; of the states below, only the enemy activity sets
    // one again.
    if (text) text->ForceHide();
    switch (shown) {
    case STATE::VEXIL_ACTIVITY:
        // Without a mission no icon can be chosen, so the slot shows the text alone.
        if (const auto& mission = Exploration::DungeonManager::mission) {
            SetShown(mission->IsMissionDlcSchismar() ? SCHISMAR_ACTIVITY : VEXIL_ACTIVITY, true);
        }
        if (text) {
            text->SetLine1(Boot::I2LocalizationManager::TranslateAndFormat(kTermNewTurn), kWhite);
            text->ShowLine1(-1.0f);
        }
        break;
    case STATE::REINFORCEMENT:
        SetShown(REINFORCEMENT, true);
        break;
    case STATE::UNIT_1:
        ShowPortrait(Part(PORTRAIT_1));
        ShowLife();
        break;
    case STATE::UNIT_2:
        ShowPortrait(Part(PORTRAIT_2));
        ShowLife();
        break;
    case STATE::NONE:
        ShowLifeBar(false);
        // Turns off every content part instead of relying on Hide, which handles only the parts of
        // the state being left.
        for (PART part : {PORTRAIT_1, PORTRAIT_2, VEXIL_ACTIVITY, SCHISMAR_ACTIVITY, REINFORCEMENT}) SetShown(part, false);
        break;
    }
}

void UITurnEntityInfo::Hide(STATE shown)
{
    switch (shown) {
    case STATE::VEXIL_ACTIVITY:
        SetShown(VEXIL_ACTIVITY, false);
        // The state does not record which of the two icons was shown, so both go.
        SetShown(SCHISMAR_ACTIVITY, false);
        break;
    case STATE::REINFORCEMENT:
        SetShown(REINFORCEMENT, false);
        break;
    case STATE::UNIT_1:
        SetShown(PORTRAIT_1, false);
        ShowLifeBar(false);
        break;
    case STATE::UNIT_2:
        SetShown(PORTRAIT_2, false);
        ShowLifeBar(false);
        break;
    case STATE::NONE:
        break;
    }
}

void UITurnEntityInfo::ShowPortrait(Image* image)
{
    if (!nodeControllable || !image) return;
    image->GetGameObject()->SetActive(true);
    Brasswick::Engine::Sprite* sprite = nodeControllable->GetAvatarNormal();
    // The image gets its own copy of the sprite, so it does not depend on the unit's pointer
    // afterwards. A unit without an avatar clears the picture.
    image->SetSprite(sprite ? std::make_shared<Brasswick::Engine::Sprite>(*sprite) : nullptr);
    Brasswick::Engine::Material* material = nodeControllable->GetAvatarMaterial();
    // An empty name is set when there is no material, so that the previous unit's does not stay on
    // the image.
    image->SetMaterialName(material ? material->name : std::string());
}

void UITurnEntityInfo::ShowLife()
{
    HUDEntityLife* life = EntityLife();
    if (!life || !nodeDestroyable) return;
    // The life of an unscanned enemy must not be given away, so the bar goes, even if it was
    // visible for this slot before.
    if (!Entities::INodeDestroyableExtensions::IsScanned(nodeDestroyable)) {
        life->Hide();
        return;
    }
    life->Show();
    life->Reveal();
    if (Config::SearchAllConstraints::Dead(nodeDestroyable)) {
        life->SetStateRegenerate();
        // A dead unit's bar shows its revival instead of its life. With a countdown of 2 and a
        // configured 3 turns, it receives 2 and 3.
        life->SetPercentRegenerate(static_cast<float>(nodeDestroyable->GetReviveCountdown()),
                                   static_cast<float>(Exploration::BattleGameplayConfig::GetNbTurnToReanimateVexils()));
    } else {
        life->SetStateNormal();
    }
    life->Refresh(nodeDestroyable, false);
}

void UITurnEntityInfo::OnPointerEnter(Brasswick::Engine::PointerEventData& /*eventData*/) { PointerEnter(); }

void UITurnEntityInfo::OnPointerExit(Brasswick::Engine::PointerEventData& /*eventData*/) { PointerExit(); }

// The highlight and the event come before the deployment check, so they also happen while the
// player deploys; the text and previews do not. An empty slot dispatches a null entry, which
// listeners have to expect.
void UITurnEntityInfo::PointerEnter()
{
    if (state == STATE::VEXIL_ACTIVITY) return;
    SetShown(HOVER, true);
    InputEvents::OnTimelineTurnEntityPointerEnter.Dispatch(turnEntity.get());
    HUDTextInfo* text = TextInfo();
    if (!text || Deploying()) return;
    if (state == STATE::REINFORCEMENT) {
        text->SetLine1(Boot::I2LocalizationManager::TranslateAndFormat(kTermReinforcement), kWhite);
        text->ShowLine1(-1.0f);
        Battle::ITurnEntity* running = RunningEntry();
        // The preview opens only during another entry's turn. With no running entry, or while a
        // reinforcement itself is running, the deployment display is left as it is.
        if (running && !dynamic_cast<Battle::TurnEntityReinforcement*>(running)) {
            if (auto* control = UIManager::GetUI<UIControl>()) control->ShowDeployment(true);
        }
    } else if (state == STATE::UNIT_1 || state == STATE::UNIT_2) {
        if (!nodeDestroyable) return;
        Scene::FmodExtensions::SafePlayOneShotAttached(GetGameObject(), kSoundRollover);
        text->SetLine1(nodeDestroyable->GetName(), Entities::ColorConstant::msgActionStandard);
        text->ShowLine1(-1.0f);
    }
    // Reached with a unit only in the two unit states, as GetState clears the pointer for other
    // entries. The skill bar then shows the hovered unit instead of the running one.
    if (nodeControllable) {
        if (auto* skills = UIManager::GetUI<UISkills>()) skills->Display(nodeControllable);
    }
}

// Undoes PointerEnter by going back to the running entry, not to what was shown before the hover.
// With no running entry there is nothing to return to, and the skill bar stays.
void UITurnEntityInfo::PointerExit()
{
    if (state == STATE::VEXIL_ACTIVITY) return;
    SetShown(HOVER, false);
    InputEvents::OnTimelineTurnEntityPointerExit.Dispatch(turnEntity.get());
    HUDTextInfo* text = TextInfo();
    if (!text || Deploying()) return;
    text->ForceHide();
    Battle::ITurnEntity* running = RunningEntry();
    if (!running) return;
    if (const auto* unitEntry = dynamic_cast<const Battle::TurnEntityControllable*>(running)) {
        auto* skills = UIManager::GetUI<UISkills>();
        // Only a running unit gives the bar something to show; during other entries it keeps the
        // hovered unit.
        if (skills && unitEntry->NodeControllable()) skills->Display(unitEntry->NodeControllable());
    }
    // A running reinforcement keeps its deployment display, matching the check in PointerEnter.
    // For other entries it is hidden, whichever kind of slot was left.
    if (!dynamic_cast<Battle::TurnEntityReinforcement*>(running)) {
        if (auto* control = UIManager::GetUI<UIControl>()) control->HideDeployment();
    }
}

} // namespace Cindral::Dungeon::UI
