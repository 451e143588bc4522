/*
 * Shared click path of the choice buttons. Start ties the button's click event to OnClick, which
 * plays a sound picked from the stored choice and then hands that choice to the input bus. The
 * choice comes from a derived class's Initialize; until one is stored, a click still sounds but
 * raises nothing. GetSoundEvent decides the sound and PlayClickSound checks and plays it, so a
 * subclass can add to the playing without touching the decision.
 */
#include "ui/mission/UIExploEventAction.h"

#include "framework/sound/FmodExtensions.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "tasks/events/DungeonEventDialogAction.h"
#include "tasks/events/DungeonEventDialogActionInfo.h"
#include "tasks/events/DungeonEventDialogChoice.h"
#include "tasks/events/DungeonEventSoundKey.h"
#include "ui/input/InputEvents.h"

#include <algorithm>

namespace Cindral::Dungeon::UI {

namespace {

using TYPE = Exploration::DungeonEventDialogAction::TYPE;

constexpr const char* kContinue = "event:/UI/UI_EXPLORATION/M_EXPLO_Bouton_Continue";
constexpr const char* kCinematic = "event:/UI/UI_EXPLORATION/M_EXPLO_Reponse_CINEMATIQUE";
constexpr const char* kFight = "event:/UI/UI__SFX_Bouton_PLAY_DEPLOY_FIGHT";
constexpr const char* kDamaged = "event:/UI/UI_EXPLORATION/M_EXPLO_Reponse_NEUTRE_Avec_DegatPhysique";
constexpr const char* kBonus = "event:/UI/UI_EXPLORATION/M_EXPLO_Reponse_BONUS";
constexpr const char* kMalus = "event:/UI/UI_EXPLORATION/M_EXPLO_Reponse_MALUS";
constexpr const char* kNeutral = "event:/UI/UI_EXPLORATION/M_EXPLO_Reponse_NEUTRE_Sans_DegatPhysique";

} // namespace

void UIExploEventAction::Start()
{
    UIStateButton::Start();
    // OnClick is virtual, so a subclass's override receives the click through this one
    // registration and needs none of its own.
    OnClicked2.Add({this, &UIExploEventAction::OnClick});
}

void UIExploEventAction::OnClick()
{
    PlayClickSound();
    // Listeners get a plain pointer; ownership stays with the button's shared_ptr.
    if (dungeonEventDialogActionInfo) InputEvents::OnDialogEventActionTriggered.Dispatch(dungeonEventDialogActionInfo.get());
}

void UIExploEventAction::PlayClickSound()
{
    const Exploration::DungeonEventDialogChoice* choice =
        dungeonEventDialogActionInfo ? dungeonEventDialogActionInfo->eventDialogChoice.get() : nullptr;
    // Only picks the field name passed to Checked; the key itself comes from GetSoundEvent, which
    // makes the same test.
    const bool own = choice && !choice->fmodEventClick.empty();
    const std::string key = Exploration::DungeonEventSoundKey::Checked(GetSoundEvent(), own ? "fmodEventClick" : "click sound");
    Scene::FmodExtensions::SafePlayOneShotAttached(GetGameObject(), key);
}

Brasswick::Engine::GameObject* UIExploEventAction::ButtonToSelect() const
{
    // An unresolved path falls back to the button, so the focus still has a target.
    if (Brasswick::Engine::GameObject* found = Brasswick::Engine::ChildPath::FindObject(*GetGameObject(), buttonToSelect)) {
        return found;
    }
    return GetGameObject();
}

std::string UIExploEventAction::GetSoundEvent() const
{
    const Exploration::DungeonEventDialogChoice* choice =
        dungeonEventDialogActionInfo ? dungeonEventDialogActionInfo->eventDialogChoice.get() : nullptr;
    if (!choice) return kContinue;
    if (!choice->fmodEventClick.empty()) return choice->fmodEventClick;
    const auto actions = Exploration::DungeonEventDialogAction::GetActions(choice->actions);
    const auto any = [&actions](TYPE type) {
        return std::any_of(actions.begin(), actions.end(), [type](const auto& action) { return action->GetActionType() == type; });
    };
    // The order is the priority: a choice that both starts a fight and deals damage sounds as a
    // fight.
    if (any(TYPE::CINEMATIC)) return kCinematic;
    if (any(TYPE::FIGHT)) return kFight;
    if (any(TYPE::DAMAGED)) return kDamaged;
    const auto count = [&actions](TYPE type) {
        return std::count_if(actions.begin(), actions.end(), [type](const auto& action) { return action->GetActionType() == type; });
    };
    const auto bonuses = count(TYPE::BONUS);
    const auto maluses = count(TYPE::MALUS);
    // Two bonuses and one malus give the bonus sound, one of each the neutral one, none of either
    // the continue one.
    if (bonuses > maluses) return kBonus;
    if (maluses > bonuses) return kMalus;
    return bonuses > 0 ? kNeutral : kContinue;
}

void UIExploEventAction::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIStateButton::LoadFields(fields);
    buttonToSelect = fields.GetString("buttonToSelect", buttonToSelect);
}

void UIExploEventAction::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    Brasswick::Engine::ChildPath::CheckObject(fields, *GetGameObject(), "buttonToSelect", buttonToSelect);
}

} // namespace Cindral::Dungeon::UI
