/*
 * Fills the team deck with the saved commanders, one per team slot, keeps the troop slots up to
 * date and opens the customization screen for a clicked slot. Awake turns the loaded paths into
 * references, Init spawns the commanders one after another, and Select puts existing models back
 * on their slots and spawns those still lacking. The number of commanders in the current save
 * bounds both loops. Clicks arrive through a static button event that the sector joins while
 * enabled and must leave before it dies.
 */
#include "hub/StarholdSectorTeam.h"

#include "entities/StoryLibrary.h"
#include "framework/Utils/CustomWaitForNextFrame.h"
#include "framework/Utils/TimeManager.h"
#include "framework/sound/FmodExtensions.h"
#include "hub/CustomizationForgewrightModel.h"
#include "hub/ForgewrightData.h"
#include "hub/ForgewrightInfo.h"
#include "hub/HUDStarholdTeamSlotButton.h"
#include "hub/StarholdTeamSlot.h"
#include "hub/UIStarhold.h"
#include "hub/UIStarholdWindowCustomization.h"
#include "hub/UIStarholdWindowTeam.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/routines/Routine.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveDataStarholdTeam.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "scene/StarholdTroopSlot.h"
#include "ui/StoryDialog.h"
#include "ui/UITutoStoryManager.h"

#include <algorithm>

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::ObjectRef;

namespace {

// Borrowed from the save state; null when there is no state or no hub data.
Saves::SaveDataStarhold* CurrentHub()
{
    const auto state = Saves::SaveManager::Get();
    return state ? state->dataStarhold.get() : nullptr;
}

// Gives 0 when the save, hub or team is missing, so Init then spawns nothing and Select cleans the
// slots.
int CommanderCount()
{
    const Saves::SaveDataStarhold* hub = CurrentHub();
    return hub && hub->team ? static_cast<int>(hub->team->forgewrightsData.size()) : 0;
}

// Missing save data counts as not playing the DLC, and Init then removes the DLC troop slots.
bool PlaysSchismar()
{
    Saves::SaveDataStarhold* hub = CurrentHub();
    return hub && hub->settings && hub->settings->SchismarDlc();
}

// Accepts a null model or one without an animator, so delayed callers can pass whatever their
// reference still holds.
void FireHubTrigger(CustomizationForgewrightModel* model)
{
    if (Brasswick::Engine::Animator* animator = model ? model->Animator() : nullptr) {
        animator->SetTrigger(StarholdSectorTeam::kHubTrigger);
    }
}

// The model stands on its slot facing the deck's front.
void PlaceOnSlot(Brasswick::Engine::Transform& model, glm::vec3 position)
{
    // These are local values, so the model must already be a child of its slot.
    model.SetLocalScale(glm::vec3(1.0f));
    model.SetLocalPosition(position);
    model.SetLocalEulerAngles(glm::vec3(0.0f, StarholdSectorTeam::kModelYaw, 0.0f));
}

template <class T>
void Resolve(const GameObject& owner, const std::vector<std::string>& paths, std::vector<ObjectRef<T>>& into)
{
    // The result has one entry per path in the same order, so entry 2 still belongs to path 2 when
    // path 1 finds nothing. Users therefore test Get() on each entry.
    into.clear();
    for (const std::string& path : paths) into.emplace_back(ChildPath::Find<T>(owner, path));
}

template <class T>
void CheckList(const Brasswick::Engine::FieldReader& fields, const GameObject& owner, std::string_view field,
               const std::vector<std::string>& paths, std::string_view part)
{
    for (const std::string& path : paths) {
        // An empty path gets its own message, which names the list as the cause.
        if (path.empty()) fields.Fail(field, "an empty path in the list");
        ChildPath::Check<T>(fields, owner, field, path, part);
    }
}

} // namespace

StarholdSectorTeam::StarholdSectorTeam() : OnDoneLoadingUnits(this), OnLeaveMenu(this) {}

StarholdSectorTeam::~StarholdSectorTeam()
{
    // The static event holds a pointer to this object and would call into freed memory if it
    // stayed registered. After OnDisable or OnDestroy this does nothing, thanks to the flag.
    Unsubscribe();
}

IStarholdWindow* StarholdSectorTeam::GetWindow()
{
    return UIStarhold::GetWindow<UIStarholdWindowTeam>();
}

Brasswick::Engine::Routine StarholdSectorTeam::Init()
{
    CreateAmbiance();

    // Without the DLC its troop slots are taken out of the scene. This comes before the refresh at
    // the end, which walks both lists.
    if (!PlaysSchismar() && !troopSlotsDlcSchismar.empty()) {
        for (const ObjectRef<Scene::StarholdTroopSlot>& slot : troopSlotsDlcSchismar) {
            Scene::StarholdTroopSlot* gone = slot.Get();
            if (!gone) continue;
            // A DLC slot may also be listed among the ordinary ones, so it is removed there too,
            // before Destroy and while the reference still resolves to the same pointer.
            std::erase_if(troopSlots, [gone](const ObjectRef<Scene::StarholdTroopSlot>& each) { return each.Get() == gone; });
            GameObject::Destroy(gone->GetGameObject());
        }
        troopSlotsDlcSchismar.clear();
    }

    int index = 0;
    for (const ObjectRef<StarholdTeamSlot>& each : teamSlots) {
        // With 2 commanders and 4 slots, indexes 0 and 1 are filled and the loop ends at 2. The
        // count is read again each turn, since the save may change while a spawn is awaited.
        if (index >= CommanderCount()) break;
        StarholdTeamSlot* slot = each.Get();
        if (slot) {
            slot->Init(index);
            // Waits for the whole spawn, so commanders appear in slot order and the troop slots
            // are refreshed after the last one.
            co_yield Spawn(slot->GetForgewrightData(), slot);
        }
        ++index;
    }

    RefreshTroopSlots();
}

// Spawns a commander's model under the slot, sets its place and then starts its hub animation.
// Init awaits it, while Select lets it run by itself.
Brasswick::Engine::Routine StarholdSectorTeam::Spawn(std::shared_ptr<ForgewrightData> forgewright, StarholdTeamSlot* slot)
{
    if (!forgewright || !slot) co_return;
    // The slot may be destroyed while the spawn runs; a reference can be tested afterwards, a raw
    // pointer cannot.
    const ObjectRef<StarholdTeamSlot> place(slot);
    co_yield forgewright->SpawnForgewright(&slot->GetGameObject()->GetTransform());
    // Read after the spawn, which is what makes the model.
    CustomizationForgewrightModel* model = forgewright->model.Get();
    if (!model || !place) co_return;
    PlaceOnSlot(*model->GetTransform(), glm::vec3(0.0f, kModelHeight, 0.0f));
    co_yield Brasswick::Utils::CustomWaitForNextFrame();
    // Fetched again, since the model may have gone during the frame's pause.
    FireHubTrigger(forgewright->model.Get());
}

void StarholdSectorTeam::Select()
{
    Saves::SaveDataStarhold* hub = CurrentHub();
    const auto* library = Dungeon::Entities::StoryLibrary::Instance();
    // The tutorial needs both its dialog and the save's story data, whose tutoHubTeam entry is
    // handed to the popup.
    if (const auto dialog = library ? library->TutoHubTeam() : nullptr; dialog && hub && hub->story) {
        if (auto* popup = UI::UITutoStoryManager::Find("StarholdSectorTeam")) {
            popup->TryOpen(UI::UITutoStoryManager::POSITION::MIDDLE, dialog->messages, hub->story->tutoHubTeam, {});
        }
    }
    StartAmbiance();

    int index = 0;
    for (const ObjectRef<StarholdTeamSlot>& each : teamSlots) {
        StarholdTeamSlot* slot = each.Get();
        if (!slot) continue;
        // The index stops here, so the remaining slots are cleaned as well: with 2 commanders and
        // 4 slots, the third and fourth lose whatever they held.
        if (index >= CommanderCount()) {
            slot->Clean();
            continue;
        }
        if (!slot->HasForgewright()) {
            slot->Init(index);
            // Select cannot wait, so the spawn runs on through TimeManager. If its model is not
            // ready yet, the block below is skipped and Spawn places it later.
            Brasswick::Utils::TimeManager::LaunchCoroutine(Spawn(slot->GetForgewrightData(), slot));
        }
        const std::shared_ptr<ForgewrightData>& forgewright = slot->GetForgewrightData();
        if (CustomizationForgewrightModel* model = forgewright ? forgewright->model.Get() : nullptr) {
            Brasswick::Engine::Transform* transform = model->GetTransform();
            // The customization sector moves this same model to its own stand, so it is brought
            // back to its slot on each Select.
            transform->SetParent(&slot->GetGameObject()->GetTransform(), false);
            PlaceOnSlot(*transform, glm::vec3(0.0f));
            model->GetGameObject()->SetActive(true);
            forgewright->RefreshModels();
            // The callback runs a frame later, so it keeps a reference and not the raw pointer; a
            // model destroyed meanwhile yields null, which FireHubTrigger accepts.
            const ObjectRef<CustomizationForgewrightModel> later(model);
            Brasswick::Utils::TimeManager::Delay(1, [later] { FireHubTrigger(later.Get()); });
        }
        ++index;
    }

    RefreshTroopSlots();
    // Raised at the end of each Select, and not by Init.
    OnDoneLoadingUnits.Invoke();
}

void StarholdSectorTeam::Leave()
{
    // The ambience is left playing; it fades when the object goes inactive.
    OnLeaveMenu.Invoke();
}

void StarholdSectorTeam::OnBtnSlotClick(int index)
{
    Scene::FmodExtensions::SafePlayOneShotAttached(GetGameObject(), kSelectionSound);
    auto* customization = UIStarhold::GetWindow<UIStarholdWindowCustomization>();
    // Set before the screen opens, because the customization sector reads this index in its Select
    // to choose the commander.
    if (customization) customization->forgewrightIndex = index;
    const Saves::SaveDataStarhold* hub = CurrentHub();
    // An index outside the saved team skips the commander's own sound, but the screen still opens.
    if (hub && hub->team && index >= 0 && index < static_cast<int>(hub->team->forgewrightsData.size())) {
        const auto& forgewright = hub->team->forgewrightsData[static_cast<std::size_t>(index)];
        if (const auto info = forgewright ? forgewright->GetInfo() : nullptr) {
            Scene::FmodExtensions::SafePlayOneShotAttached(GetGameObject(), info->sfxSelectionHub);
        }
    }
    if (!customization) {
        Brasswick::Engine::Log::Warning("[StarholdSectorTeam] no customization screen to open");
        return;
    }
    UIStarhold::DisplaySectorUI(customization, true);
}

void StarholdSectorTeam::RefreshTroopSlots()
{
    // A slot listed in both is refreshed twice. The DLC list is empty once Init has dropped those
    // slots.
    for (const auto* list : {&troopSlots, &troopSlotsDlcSchismar}) {
        for (const ObjectRef<Scene::StarholdTroopSlot>& slot : *list) {
            if (Scene::StarholdTroopSlot* each = slot.Get()) RefreshTroopSlot(*each);
        }
    }
}

void StarholdSectorTeam::RefreshTroopSlot(Scene::StarholdTroopSlot& slot)
{
    slot.Refresh();
}

void StarholdSectorTeam::Awake()
{
    // Uses the paths read by LoadFields, so the fields have to be loaded first; Init and Select
    // then work on the resolved lists.
    Resolve(*GetGameObject(), teamSlotPaths, teamSlots);
    Resolve(*GetGameObject(), troopSlotPaths, troopSlots);
    Resolve(*GetGameObject(), troopSlotDlcPaths, troopSlotsDlcSchismar);
}

void StarholdSectorTeam::OnEnable()
{
    Subscribe();
}

void StarholdSectorTeam::OnDisable()
{
    StarholdSector::OnDisable();
    Unsubscribe();
}

void StarholdSectorTeam::OnDestroy()
{
    Unsubscribe();
}

void StarholdSectorTeam::Subscribe()
{
    // A repeated call must not add a second handler, or one click would be handled twice.
    if (subscribed) return;
    HUDStarholdTeamSlotButton::OnBtnSlotClick.Add({this, &StarholdSectorTeam::OnBtnSlotClick});
    subscribed = true;
}

void StarholdSectorTeam::Unsubscribe()
{
    if (!subscribed) return;
    // Remove is given the same object and method pair as Add, which is how the handler is
    // identified.
    HUDStarholdTeamSlotButton::OnBtnSlotClick.Remove({this, &StarholdSectorTeam::OnBtnSlotClick});
    subscribed = false;
}

void StarholdSectorTeam::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    StarholdSector::LoadFields(fields);
    // An absent field leaves its path list as it was.
    if (fields.Has("teamSlots")) teamSlotPaths = fields.GetStringList("teamSlots");
    if (fields.Has("troopSlots")) troopSlotPaths = fields.GetStringList("troopSlots");
    if (fields.Has("troopSlotsDlcSchismar")) troopSlotDlcPaths = fields.GetStringList("troopSlotsDlcSchismar");
    OnDoneLoadingUnits.Persistent().Load(fields, "OnDoneLoadingUnits");
    OnLeaveMenu.Persistent().Load(fields, "OnLeaveMenu");
}

void StarholdSectorTeam::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    // Each list is checked against the component type that Awake will look for at its paths.
    CheckList<StarholdTeamSlot>(fields, *GetGameObject(), "teamSlots", teamSlotPaths, "StarholdTeamSlot");
    CheckList<Scene::StarholdTroopSlot>(fields, *GetGameObject(), "troopSlots", troopSlotPaths, "StarholdTroopSlot");
    CheckList<Scene::StarholdTroopSlot>(fields, *GetGameObject(), "troopSlotsDlcSchismar", troopSlotDlcPaths,
                                        "StarholdTroopSlot");
}

} // namespace Cindral::Hub
