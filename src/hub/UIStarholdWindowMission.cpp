/*
 * Drives the hub's mission screen: mission givers greet the player, a pressed giver opens the
 * mission detail, and from there the deployment window or the campaign view can open. Init
 * prepares the giver list and hides the sub-windows, SetupMissionButtons wires the presses to
 * SelectMissionGiver, and Select begins a visit with no giver chosen. currentMissionGiver decides
 * which portrait stands out and whether a press opens or closes, while selectedMission carries the
 * detail's choice into OpenDeploymentWindow. The mission sector is told of each step so that its
 * list and deployment displays follow the windows. Greetings run as routines beside all this and
 * are cut short when a giver is pressed.
 */
#include "hub/UIStarholdWindowMission.h"

#include "entities/StoryLibrary.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/Utils/ListExtensions.h"
#include "framework/sound/FmodExtensions.h"
#include "hub/Mission.h"
#include "hub/MissionData.h"
#include "hub/StarholdManager.h"
#include "hub/StarholdSectorMission.h"
#include "hub/UIStarholdCampaign.h"
#include "hub/UIStarholdDeploymentPreview.h"
#include "hub/UIStarholdMissionDetail.h"
#include "hub/UIStarholdMissionGiverButton.h"
#include "hub/UIStarholdWindowDeployment.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Log.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "ui/Character.h"
#include "ui/StoryDialog.h"
#include "ui/UIPanel.h"
#include "ui/UIStarholdProgressiveTextMeshPro.h"
#include "ui/UITutoStoryManager.h"
#include "ui/contexts/GameContextStarholdMission.h"
#include "ui/input/ControllerManager.h"

#include <algorithm>

namespace Cindral::Hub {

namespace {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::ObjectRef;
using Brasswick::GameSystems::Contexts::GameContextSystem;

// Null without a save state, and also when the state has no hub data. The pointer is borrowed from
// the state, so callers ask again instead of keeping it.
Saves::SaveDataStarhold* CurrentHub()
{
    Saves::SaveState* state = Saves::SaveManager::Get();
    return state ? state->dataStarhold.get() : nullptr;
}

Saves::SaveDataStarholdStory* CurrentStory()
{
    Saves::SaveDataStarhold* hub = CurrentHub();
    return hub ? hub->story.get() : nullptr;
}

// A missing story or giver gives an empty list, so callers handle "no save" and "no mission to
// offer" in the same way.
std::vector<std::shared_ptr<MissionData>> AvailableMissions(const Cindral::UI::Character* giver)
{
    const Saves::SaveDataStarholdStory* story = CurrentStory();
    return story && giver ? story->GetAvailableMissionsForCharacter(giver) : std::vector<std::shared_ptr<MissionData>>{};
}

StarholdSectorMission* MissionSector()
{
    return StarholdManager::GetSector<StarholdSectorMission>();
}

// Accepts null because the objects come from optional child paths; an absent one is simply passed
// over.
void SetShown(GameObject* object, bool shown)
{
    if (object) object->SetActive(shown);
}

} // namespace

void UIStarholdWindowMission::Awake()
{
    GatherGiverButtons();
}

// Fills the giver list once. The flag is set even when no button is found, so a button added below
// the window later is not picked up.
void UIStarholdWindowMission::GatherGiverButtons()
{
    if (giversGathered) return;
    giversGathered = true;
    for (UIStarholdMissionGiverButton* button : GetGameObject()->GetComponentsInChildren<UIStarholdMissionGiverButton>(true)) {
        missionGiverButtons.emplace_back(button);
    }
}

// Returns the buttons that can still be used, gathering them first if Awake has not run yet; that
// late fill is why a const method casts its constness away. Both tests matter: a reference may
// resolve to nothing, and a button may still resolve while its object is already queued for
// destruction.
std::vector<UIStarholdMissionGiverButton*> UIStarholdWindowMission::GiverButtons() const
{
    const_cast<UIStarholdWindowMission*>(this)->GatherGiverButtons();
    std::vector<UIStarholdMissionGiverButton*> live;
    for (const ObjectRef<UIStarholdMissionGiverButton>& each : missionGiverButtons) {
        UIStarholdMissionGiverButton* button = each.Get();
        if (button && !button->GetGameObject()->IsDestroyPending()) live.push_back(button);
    }
    return live;
}

IStarholdSector* UIStarholdWindowMission::GetSector()
{
    return MissionSector();
}

// Like the other path accessors below, this searches again on each call and keeps no pointer. A
// path that leads to no such component gives null, which callers must check.
UIStarholdMissionDetail* UIStarholdWindowMission::MissionWindow() const
{
    return ChildPath::Find<UIStarholdMissionDetail>(*GetGameObject(), missionWindow);
}

UIStarholdWindowDeployment* UIStarholdWindowMission::DeploymentWindow() const
{
    return ChildPath::Find<UIStarholdWindowDeployment>(*GetGameObject(), deploymentWindow);
}

UIStarholdCampaign* UIStarholdWindowMission::CampaignWindow() const
{
    return ChildPath::Find<UIStarholdCampaign>(*GetGameObject(), campaignWindow);
}

GameObject* UIStarholdWindowMission::DorsalinLighterContainer() const
{
    return ChildPath::FindObject(*GetGameObject(), dorsalinLighterContainer);
}

GameObject* UIStarholdWindowMission::CharacterMessage() const
{
    return ChildPath::FindObject(*GetGameObject(), uiCharacterMessage);
}

GameObject* UIStarholdWindowMission::CharacterText() const
{
    return ChildPath::FindObject(*GetGameObject(), uiCharacterText);
}

GameObject* UIStarholdWindowMission::BackMission() const
{
    return ChildPath::FindObject(*GetGameObject(), btnBackMission);
}

GameObject* UIStarholdWindowMission::BackDeployment() const
{
    return ChildPath::FindObject(*GetGameObject(), btnBackDeployment);
}

UIStarholdMissionGiverButton* UIStarholdWindowMission::Tollemar() const
{
    return ChildPath::Find<UIStarholdMissionGiverButton>(*GetGameObject(), tollemar);
}

UIStarholdMissionGiverButton* UIStarholdWindowMission::Draveth() const
{
    return ChildPath::Find<UIStarholdMissionGiverButton>(*GetGameObject(), draveth);
}

// The null test comes first because a button may have no giver of its own, and such a button would
// otherwise match a null request.
UIStarholdMissionGiverButton* UIStarholdWindowMission::ButtonOf(const Cindral::UI::Character* giver) const
{
    if (!giver) return nullptr;
    for (UIStarholdMissionGiverButton* button : GiverButtons()) {
        if (button->missionGiver.get() == giver) return button;
    }
    return nullptr;
}

// Readies the screen before its first Select: the giver list is settled, the missions' state is
// brought up to date and the windows start closed.
void UIStarholdWindowMission::Init()
{
    GatherGiverButtons();
    Saves::SaveDataStarhold* hub = CurrentHub();
    UIStarholdMissionGiverButton* second = Draveth();
    // The second giver is removed only when the settings are there and answer no. Without a hub
    // save or without settings the button stays.
    if (second && hub && hub->settings && !hub->settings->SchismarDlc()) {
        std::erase_if(missionGiverButtons, [second](const ObjectRef<UIStarholdMissionGiverButton>& each) {
            return each.Get() == second;
        });
        // The record of givers who have spoken loses the button too, because
        // PlayNextCharacterMessage compares this list's size with the number of candidates.
        std::erase_if(characterMessages, [second](const ObjectRef<UIStarholdMissionGiverButton>& each) {
            return each.Get() == second;
        });
        // Destroyed after both erasures, since they find the button by resolving references and
        // comparing the result with this pointer.
        GameObject::Destroy(second->GetGameObject());
    }
    if (Saves::SaveDataStarholdStory* story = CurrentStory()) story->UpdateMissionsState(false);
    Hide();
}

// Starts a visit with a clean choice: no giver, portraits reset, no bubble. The greeting is
// started before the context check, so it also plays where there is no context system.
void UIStarholdWindowMission::Select()
{
    currentMissionGiver.reset();
    ResetPortraits();
    HideBubble();
    StartRoutine(PlayNextCharacterMessage());
    // A hub opened without a context system (a bare scene in development) has no layers.
    if (!GameContextSystem::Instance()) return;
    auto* context = Contexts::GameContextStarholdMission::Instance();
    GameContextSystem::SetFirstLayerContext(context, GameContextSystem::INDEX::MAIN);
    // The gamepad selection moves to the first giver only if the context was really taken up, so
    // it is not pulled away from another layer.
    if (GameContextSystem::HasContext(context, -1)) {
        if (UIStarholdMissionGiverButton* first = Tollemar()) {
            Dungeon::UI::ControllerManager::SetSelectedObject(first->GamepadButtonToSelect());
        }
    }
}

void UIStarholdWindowMission::Leave()
{
    if (GameContextSystem::Instance()) GameContextSystem::ResetContexts(true);
    Hide();
}

// Closes the sub-windows and their back buttons, for Init as well as Leave. It leaves
// currentMissionGiver and selectedMission as they are; Select clears the giver on the next visit.
void UIStarholdWindowMission::Hide()
{
    if (UIStarholdCampaign* campaign = CampaignWindow()) {
        campaign->Close(false);
        // The preview is a part of the campaign view but a panel of its own, so it gets its own
        // Close.
        if (auto* preview = campaign->Part<UIStarholdDeploymentPreview>(UIStarholdCampaign::Field::deploymentPreview)) {
            preview->Close(false);
        }
    }
    if (UIStarholdWindowDeployment* deployment = DeploymentWindow()) deployment->Close(false);
    if (UIStarholdMissionDetail* detail = MissionWindow()) detail->Close(false);
    SetShown(DorsalinLighterContainer(), false);
    SetShown(BackMission(), false);
    SetShown(BackDeployment(), false);
}

void UIStarholdWindowMission::ResetPortraits()
{
    for (UIStarholdMissionGiverButton* button : GiverButtons()) button->Focus();
}

// Without a current giver no button matches, so all of them are blurred. ResetPortraits is the
// call that gives them all focus.
void UIStarholdWindowMission::FocusCurrentGiver()
{
    for (UIStarholdMissionGiverButton* button : GiverButtons()) {
        if (currentMissionGiver && button->missionGiver == currentMissionGiver) button->Focus();
        else button->Blur();
    }
}

// Can be called again whenever the available missions change; it refreshes each giver's popup and
// enabled state. Buttons without a giver are left untouched.
void UIStarholdWindowMission::SetupMissionButtons()
{
    SetShown(Tollemar() ? Tollemar()->GetGameObject() : nullptr, true);
    for (UIStarholdMissionGiverButton* button : GiverButtons()) {
        if (!button->missionGiver) continue;
        const std::shared_ptr<Cindral::UI::Character> giver = button->missionGiver;
        // Old handlers go first. Otherwise a second call would leave two on the button, and one
        // press would run SelectMissionGiver twice: the first run would open the detail and the
        // second would close it again.
        button->CleanOnPressed();
        // The handler holds its own shared pointer to the giver, so it does not depend on the
        // button's field at the time of the press.
        button->OnPressed.Add([this, giver] { SelectMissionGiver(giver); });
        if (!AvailableMissions(giver.get()).empty()) {
            button->OpenNewMissionPopup();
            button->Enable();
        } else {
            button->CloseNewMissionPopup();
            button->Disable();
        }
    }
}

// Works as a toggle. With no current giver, a first press on a giver opens the detail and makes
// that giver current; a second press finds the same giver, closes the detail and clears the
// choice, so a third opens it again. Pressing a different giver switches straight over.
void UIStarholdWindowMission::SelectMissionGiver(const std::shared_ptr<Cindral::UI::Character>& giver)
{
    // Ends a greeting whether it is still waiting in PlayNextCharacterMessage or already being
    // shown. A stopped routine never reaches its own closing steps, so the bubble has to be hidden
    // here.
    StopAllRoutines();
    HideBubble();
    ResetPortraits();
    CloseDeploymentWindow(false);

    std::vector<std::shared_ptr<MissionData>> missions = AvailableMissions(giver.get());
    // Tested after the deployment window is closed, so a press on a giver with nothing to offer
    // still leaves the deployment but changes neither the giver nor the mission.
    if (missions.empty()) return;

    StarholdSectorMission* sector = MissionSector();
    if (giver == currentMissionGiver) {
        CloseMissionDetails();
        CloseDeploymentWindow(false);
        if (sector) {
            sector->HideMissionDeployment(true);
            sector->HideMissionList();
        }
        return;
    }

    // The first mission is the default until the detail reports another. It is copied here because
    // the list itself is moved into Populate below.
    selectedMission = missions.front();
    currentMissionGiver = giver;
    FocusCurrentGiver();

    UIStarholdMissionDetail* detail = MissionWindow();
    if (!detail) {
        Brasswick::Engine::Log::Warning("[UIStarholdWindowMission] '" + GetGameObject()->Name() +
                                        "' has no 'missionWindow': the giver's missions are not shown");
    } else {
        detail->Populate(selectedMission, giver, std::move(missions), true);
        // Keeps selectedMission in step with the detail, as OpenDeploymentWindow hands that field,
        // not the detail's own, to the deployment window.
        detail->onMissionChange = [this](const std::shared_ptr<MissionData>& chosen) { selectedMission = chosen; };
        detail->Open(false);
    }
    SetShown(BackMission(), true);

    Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), kSoundGiverChosen);
    Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), giver->sfxMissionOpened);

    // Comes after Populate, because the sector is given the detail's current mission data. Without
    // a detail window the sector's displays are left alone.
    if (sector && detail) {
        sector->DisplayMissionList(detail->currentMissionData);
        sector->HideMissionDeployment(false);
    }
}

// Clearing the giver is what lets the next press on the same portrait open the detail instead of
// being taken for the closing press.
void UIStarholdWindowMission::CloseMissionDetails()
{
    UIStarholdMissionDetail* detail = MissionWindow();
    if (detail) detail->Close(false);
    SetShown(BackMission(), false);
    currentMissionGiver.reset();
    ResetPortraits();
    StarholdSectorMission* sector = MissionSector();
    if (sector && detail && detail->currentMissionData) sector->HideMissionList();
}

// With reopenDetail the player goes one step back, to the detail and the sector's mission list.
// Without it the caller is about to show or close something else. The mission back button is not
// touched here, nor by OpenDeploymentWindow, so it is still there when the detail returns.
void UIStarholdWindowMission::CloseDeploymentWindow(bool reopenDetail)
{
    // Takes the current giver's portrait from the selected look set by OpenDeploymentWindow back
    // to the focused one.
    FocusCurrentGiver();
    if (UIStarholdWindowDeployment* deployment = DeploymentWindow()) deployment->Close(false);
    SetShown(DorsalinLighterContainer(), false);
    SetShown(BackDeployment(), false);
    if (!reopenDetail) return;
    UIStarholdMissionDetail* detail = MissionWindow();
    if (!detail) return;
    detail->Open(false);
    StarholdSectorMission* sector = MissionSector();
    if (sector && detail->currentMissionData) {
        sector->DisplayMissionList(detail->currentMissionData);
        sector->HideMissionDeployment(false);
    }
}

// Moves on from the detail to the deployment of selectedMission. The detail is closed but keeps
// its data, which the sector needs below and CloseDeploymentWindow needs to reopen it.
void UIStarholdWindowMission::OpenDeploymentWindow()
{
    UIStarholdMissionDetail* detail = MissionWindow();
    if (detail) detail->Close(false);
    if (UIStarholdWindowDeployment* deployment = DeploymentWindow()) {
        // Populate comes before Open so that the window appears already rebuilt for this mission;
        // it also clears the flag that would make the window ignore its deploy button after an
        // earlier launch.
        deployment->Populate(selectedMission);
        deployment->Open(false);
    } else {
        // Only the window itself is missing in this case. The rest of the step goes on, including
        // the back button that leads out again.
        Brasswick::Engine::Log::Warning("[UIStarholdWindowMission] '" + GetGameObject()->Name() +
                                        "' has no 'deploymentWindow': the deployment does not open");
    }
    SetShown(DorsalinLighterContainer(), true);
    SetShown(BackDeployment(), true);
    // The same split as in FocusCurrentGiver, except that the current giver is selected here
    // instead of focused.
    for (UIStarholdMissionGiverButton* button : GiverButtons()) {
        if (currentMissionGiver && button->missionGiver == currentMissionGiver) button->Select();
        else button->Blur();
    }
    if (StarholdSectorMission* sector = MissionSector()) {
        sector->HideMissionList();
        if (detail && detail->currentMissionData) sector->DisplayMissionDeployment(detail->currentMissionData);
    }
    const auto* library = Dungeon::Entities::StoryLibrary::Instance();
    Saves::SaveDataStarholdStory* story = CurrentStory();
    // The tutorial needs both its dialog and the story save, whose tutoHubDeployment goes along
    // with the messages. If either is absent, the deployment opens without it.
    if (const auto dialog = library ? library->TutoHubDeployment() : nullptr; dialog && story) {
        if (auto* popup = UI::UITutoStoryManager::Find("UIStarholdWindowMission")) {
            popup->TryOpen(UI::UITutoStoryManager::POSITION::MIDDLE, dialog->messages, story->tutoHubDeployment, {});
        }
    }
}

void UIStarholdWindowMission::OpenCampaign()
{
    // The deployment's layer sits above the detail's: closed first, so both layers go.
    CloseDeploymentWindow(false);
    CloseMissionDetails();
    UIStarholdCampaign* campaign = CampaignWindow();
    // By now the detail and the deployment are closed, so a missing campaign view leaves the
    // player with the givers alone.
    if (!campaign) {
        Brasswick::Engine::Log::Warning("[UIStarholdWindowMission] '" + GetGameObject()->Name() +
                                        "' has no 'campaignWindow': the campaign view does not open");
        return;
    }
    campaign->Populate(false);
    campaign->Open(false);
}

void UIStarholdWindowMission::HideBubble()
{
    SetShown(CharacterMessage(), false);
}

// Cuts short the greeting being shown; does nothing while the component is disabled.
void UIStarholdWindowMission::StopMessage()
{
    if (!IsEnable()) return;
    if (greetingHandle.IsValid()) StopRoutine(greetingHandle);
    // The scaling runs apart from the routine, so stopping the routine does not end it. It is
    // killed by its target, the bubble's transform.
    if (GameObject* bubble = CharacterMessage()) Brasswick::Engine::Tweens::KillByTarget(&bubble->GetTransform());
    HideBubble();
}

// Picks one giver to greet the player: waits, collects the givers with missions, shuffles them and
// starts the first who has not spoken yet. A greeting handle that is still valid ends it at once,
// and if nobody qualifies it ends without a greeting.
Brasswick::Engine::Routine UIStarholdWindowMission::PlayNextCharacterMessage()
{
    if (greetingHandle.IsValid()) co_return;
    co_yield Brasswick::Engine::WaitForSeconds(kGreetingDelay);

    std::vector<UIStarholdMissionGiverButton*> candidates;
    for (UIStarholdMissionGiverButton* button : GiverButtons()) {
        if (button->missionGiver && !AvailableMissions(button->missionGiver.get()).empty()) candidates.push_back(button);
    }
    // Starts a new round once everyone has spoken. With two candidates, the first greeting leaves
    // one entry, so the next goes to the other giver; with two entries the sizes match, the list
    // is emptied and either may speak again.
    if (characterMessages.size() == candidates.size()) characterMessages.clear();
    Brasswick::Utils::ListExtensions::Shuffle(candidates);

    for (UIStarholdMissionGiverButton* button : candidates) {
        const bool spoken = std::any_of(characterMessages.begin(), characterMessages.end(),
                                        [button](const ObjectRef<UIStarholdMissionGiverButton>& each) {
                                            return each.Get() == button;
                                        });
        // A giver whose own object is switched off is passed over, and the next in the shuffled
        // order gets the turn.
        if (spoken || !button->GetGameObject()->ActiveSelf()) continue;
        // front() has an element here: the candidates were filtered by the same query, and the
        // routine does not yield in between.
        const std::shared_ptr<MissionData> first = AvailableMissions(button->missionGiver.get()).front();
        const std::string term = first && first->mission ? first->mission->introMessage : std::string();
        std::string text = Cindral::Boot::I2LocalizationManager::TranslateAndFormat(term);
        greetingHandle = StartRoutine(PlayCharacterMessage(ObjectRef<UIStarholdMissionGiverButton>(button), std::move(text)));
        co_return;
    }
}

// Grows the bubble beside the giver, writes the text, holds it, then shrinks and hides it. Both
// parameters are taken by value because the routine outlives the call that starts it; references
// could dangle after the first yield.
Brasswick::Engine::Routine UIStarholdWindowMission::PlayCharacterMessage(ObjectRef<UIStarholdMissionGiverButton> button,
                                                                         std::string text)
{
    co_yield nullptr;
    GameObject* bubble = CharacterMessage();
    // Resolved after the yield, since the button may have been destroyed in the meantime.
    UIStarholdMissionGiverButton* giver = button.Get();
    if (!bubble || !giver) {
        if (!bubble) {
            Brasswick::Engine::Log::Warning("[UIStarholdWindowMission] '" + GetGameObject()->Name() +
                                            "' has no 'uiCharacterMessage': the greeting is not shown");
        }
        co_return;
    }
    bubble->SetActive(true);
    auto* bubbleRect = bubble->GetComponent<Brasswick::Engine::RectTransform>();
    auto* giverRect = giver->GetGameObject()->GetComponent<Brasswick::Engine::RectTransform>();
    if (bubbleRect) {
        // The bubble keeps a fixed column and takes its height from the giver's button, or 0 when
        // the button has no rect.
        bubbleRect->SetAnchoredPosition({kBubbleX, giverRect ? giverRect->AnchoredPosition().y : 0.0f});
    }
    Brasswick::Engine::Transform& transform = bubble->GetTransform();
    // An earlier greeting stopped by StopMessage may have left the scale partway, so growth is
    // made to start from nothing.
    transform.SetLocalScale(glm::vec3(0.0f));
    Brasswick::Engine::Tweens::Scale(transform, 1.0f, kBubbleTween)->SetEase(Brasswick::Engine::Ease::OutExpo);
    GameObject* textObject = CharacterText();
    auto* label = textObject ? textObject->GetComponent<Brasswick::Engine::Label>() : nullptr;
    // Blanked so that the previous giver's words do not show while the bubble grows.
    if (label) label->SetText("");
    co_yield Brasswick::Engine::WaitForSeconds(kBubbleWait);

    // The typewriter component is preferred; a plain label gets the whole text at once.
    if (auto* typewriter = textObject ? textObject->GetComponent<Dungeon::UI::UIStarholdProgressiveTextMeshPro>() : nullptr) {
        typewriter->Launch(text);
    } else if (label) {
        label->SetText(text);
    }
    // Counted as spoken only once the text is out. A greeting stopped while the bubble is still
    // growing leaves no entry, so that giver can be chosen again in this round.
    characterMessages.push_back(button);
    co_yield Brasswick::Engine::WaitForSeconds(kGreetingShown);

    Brasswick::Engine::Tweens::Scale(transform, 0.0f, kBubbleTween)->SetEase(Brasswick::Engine::Ease::OutExpo);
    // The shrinking is given its time before the object is switched off; otherwise the bubble
    // would vanish at once.
    co_yield Brasswick::Engine::WaitForSeconds(kBubbleWait);
    bubble->SetActive(false);
}

// Each field passes its present value as the fallback. The giver buttons are not read here, as
// they are gathered from the children.
void UIStarholdWindowMission::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    missionWindow = fields.GetString("missionWindow", missionWindow);
    deploymentWindow = fields.GetString("deploymentWindow", deploymentWindow);
    campaignWindow = fields.GetString("campaignWindow", campaignWindow);
    dorsalinLighterContainer = fields.GetString("dorsalinLighterContainer", dorsalinLighterContainer);
    tollemar = fields.GetString("tollemar", tollemar);
    draveth = fields.GetString("draveth", draveth);
    uiCharacterMessage = fields.GetString("uiCharacterMessage", uiCharacterMessage);
    uiCharacterText = fields.GetString("uiCharacterText", uiCharacterText);
    btnBackMission = fields.GetString("btnBackMission", btnBackMission);
    btnBackDeployment = fields.GetString("btnBackDeployment", btnBackDeployment);
}

// Reports on the paths against this window's object. A field added to LoadFields needs its line
// here too, with the component type its accessor looks for, or CheckObject where a plain object is
// enough.
void UIStarholdWindowMission::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    ChildPath::Check<UIStarholdMissionDetail>(fields, owner, "missionWindow", missionWindow, "UIStarholdMissionDetail");
    ChildPath::Check<UIStarholdWindowDeployment>(fields, owner, "deploymentWindow", deploymentWindow,
                                                 "UIStarholdWindowDeployment");
    ChildPath::Check<UIStarholdCampaign>(fields, owner, "campaignWindow", campaignWindow, "UIStarholdCampaign");
    ChildPath::CheckObject(fields, owner, "dorsalinLighterContainer", dorsalinLighterContainer);
    ChildPath::Check<UIStarholdMissionGiverButton>(fields, owner, "tollemar", tollemar, "UIStarholdMissionGiverButton");
    ChildPath::Check<UIStarholdMissionGiverButton>(fields, owner, "draveth", draveth, "UIStarholdMissionGiverButton");
    ChildPath::CheckObject(fields, owner, "uiCharacterMessage", uiCharacterMessage);
    ChildPath::CheckObject(fields, owner, "uiCharacterText", uiCharacterText);
    ChildPath::CheckObject(fields, owner, "btnBackMission", btnBackMission);
    ChildPath::CheckObject(fields, owner, "btnBackDeployment", btnBackDeployment);
}

} // namespace Cindral::Hub
