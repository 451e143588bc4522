/*
 * Fills a panel with the campaign's sectors, the awakening gauge and a marker for each recorded
 * run, and opens a preview for a given run. Populate belongs before Open: it picks the marker that
 * Open selects for the gamepad, and subscribes the story messages to the panel's open and close
 * events. Child widgets are found by path through a table indexed by Field, and a missing one is
 * passed over. Close stops the routines, closes the preview and removes the context layer that
 * Open added.
 */
#include "hub/UIStarholdCampaign.h"

#include "entities/CindralLibrary.h"
#include "entities/SectorConfig.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/sound/FmodExtensions.h"
#include "hub/Deployment.h"
#include "hub/UIStarholdAwakeningGauge.h"
#include "hub/UIStarholdCampaignSector.h"
#include "hub/UIStarholdDeploymentPointer.h"
#include "hub/UIStarholdDeploymentPreview.h"
#include "localization/I2LocalizationManager.h"
#include "platform/content/ContentRegistry.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RectTransform.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "ui/Character.h"
#include "ui/UIStoryMessage.h"
#include "ui/contexts/GameContextStarholdCampaign.h"
#include "ui/input/ControllerManager.h"

#include <glm/vec2.hpp>

#include <algorithm>
#include <vector>

namespace Cindral::Hub {

namespace {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::Log;
using Brasswick::GameSystems::Contexts::GameContextSystem;
using Field = UIStarholdCampaign::Field;
using TILESET = Dungeon::Exploration::Room::TILESET;

// An entry's position is its index in the loaded paths, and Part looks paths up by Field value, so
// this table and the enum must keep the same order. The container for the markers names no
// component because only its object is used.
constexpr ChildPath::Field kFields[] = {
    ChildPath::Holding<UIStarholdDeploymentPreview>("deploymentPreview", "UIStarholdDeploymentPreview"),
    ChildPath::Holding<UIStarholdCampaignSector>("campaignSectorMorkhal", "UIStarholdCampaignSector"),
    ChildPath::Holding<UIStarholdCampaignSector>("campaignSectorSethnar", "UIStarholdCampaignSector"),
    ChildPath::Holding<UIStarholdCampaignSector>("campaignSectorTirzhel", "UIStarholdCampaignSector"),
    ChildPath::Holding<UIStarholdCampaignSector>("campaignSectorQuthran", "UIStarholdCampaignSector"),
    ChildPath::Holding<UIStarholdCampaignSector>("campaignSectorAshbarad", "UIStarholdCampaignSector"),
    ChildPath::Holding<UIStarholdCampaignSector>("campaignSectorVelkhor", "UIStarholdCampaignSector"),
    ChildPath::Holding<UIStarholdAwakeningGauge>("awakeningGauge", "UIStarholdAwakeningGauge"),
    {"containerPointers"},
    ChildPath::Holding<Dungeon::UI::UIStoryMessage>("storyMessageTeloran", "UIStoryMessage"),
    ChildPath::Holding<Dungeon::UI::UIStoryMessage>("storyMessageMalvessa", "UIStoryMessage"),
};
// This catches a missing or extra entry, but not two entries in the wrong order.
static_assert(std::size(kFields) == static_cast<std::size_t>(Field::COUNT));

// Each sector widget and the tileset whose configuration it shows.
constexpr struct {
    Field field;
    TILESET tileset;
} kSectors[] = {
    {Field::campaignSectorMorkhal, TILESET::MORKHAL}, {Field::campaignSectorSethnar, TILESET::SETHNAR},
    {Field::campaignSectorTirzhel, TILESET::TIRZHEL}, {Field::campaignSectorQuthran, TILESET::QUTHRAN},
    {Field::campaignSectorAshbarad, TILESET::ASHBARAD}, {Field::campaignSectorVelkhor, TILESET::VELKHOR},
};

// Null both without a save state and when the state has no hub data, so callers need a single
// test.
Saves::SaveDataStarhold* CurrentHub()
{
    Saves::SaveState* state = Saves::SaveManager::Get();
    return state ? state->dataStarhold.get() : nullptr;
}

// A run without a gauge counts as 0, which puts its marker at the same place as the one before it.
int AlarmLevel(const Deployment& deployment)
{
    return deployment.awakeGauge ? static_cast<int>(deployment.awakeGauge->GetCurrentAlarmLevel()) : 0;
}

} // namespace

GameObject* UIStarholdCampaign::Part(Field field) const
{
    // The path is searched again on every call and nothing is cached, so callers test the result
    // each time.
    return ChildPath::FindObject(*GetGameObject(), paths[static_cast<int>(field)]);
}

void UIStarholdCampaign::Populate(bool /*instant*/)
{
    // 1. The sectors, each from its tileset's configuration.
    const auto* library = Dungeon::Entities::CindralLibrary::Instance();
    for (const auto& sector : kSectors) {
        auto* widget = Part<UIStarholdCampaignSector>(sector.field);
        if (!widget) continue;
        widget->Populate(library ? library->GetSectorConfig(sector.tileset) : nullptr);
    }

    // 2. The gauge is always shown in this view.
    auto* gauge = Part<UIStarholdAwakeningGauge>(Field::awakeningGauge);
    if (gauge) {
        // Initialize writes the current countdown but shows the gauge only once the return from
        // the tutorial is over. Show covers the other case, and also keeps the gauge's own Start
        // from hiding it.
        gauge->Initialize();
        gauge->Show();
    }

    // 3. to 5. One marker per past run, where the run's alarm levels so far bring the gauge.
    GameObject* container = Part(Field::containerPointers);
    if (container) {
        // Clears the markers of an earlier Populate, which would otherwise pile up. Going
        // backwards keeps the remaining indexes valid if a child leaves the list as it is
        // destroyed.
        for (std::size_t i = container->ChildCount(); i-- > 0;) GameObject::Destroy(container->GetChild(i));
    }
    const Saves::SaveDataStarhold* hub = CurrentHub();
    // The scale ends at 100 unless the countdown has passed it. With a width of 300, a sum of 60
    // lands at 180 while the countdown is 80, but at 150 once the countdown is 120.
    const float scaleEnd = std::max(100.0f, hub && hub->story ? static_cast<float>(hub->story->OverallVexilCountdown()) : 0.0f);
    // The marker remembered from an earlier fill has just been destroyed, so the choice starts
    // afresh.
    firstSelectable.Reset();
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    if (hub && container && app && !prefabDeploymentPointer.empty()) {
        // The gauge measures this width in its Awake. Without a gauge it is 0 and every marker
        // sits at x 0.
        const float fullWidth = gauge ? gauge->GetWidth() : 0.0f;
        int sum = 0;
        for (const auto& deployment : hub->deployments) {
            if (!deployment) continue;
            GameObject* made = app->Scenes().Instantiate(prefabDeploymentPointer, container);
            auto* pointer = made ? made->GetComponent<UIStarholdDeploymentPointer>() : nullptr;
            if (!pointer) {
                Log::Warning("[UIStarholdCampaign] '" + prefabDeploymentPointer + "' gives no UIStarholdDeploymentPointer");
                // An instance without the pointer component would otherwise stay in the container
                // as a stray child.
                if (made) GameObject::Destroy(made);
                continue;
            }
            pointer->Populate(deployment);
            // The level is added before the marker is placed, so a marker shows the total after
            // its run. Levels 2, 0 and 3 give sums of 2, 2 and 5, which on a scale of 100 and a
            // width of 400 fall at x 8, 8 and 20.
            sum += AlarmLevel(*deployment);
            if (auto* rect = made->GetComponent<Brasswick::Engine::RectTransform>()) {
                rect->SetAnchoredPosition(glm::vec2(static_cast<float>(sum) / scaleEnd * fullWidth, 0.0f));
            }
            // Only the first marker made is kept, following the order of the saved runs.
            if (!firstSelectable) firstSelectable = Brasswick::Engine::ObjectRef<UIStarholdDeploymentPointer>(pointer);
        }
    }

    // 6. The messages follow the panel, subscribed once however often the view is filled.
    OnOpen.Remove({this, &UIStarholdCampaign::ShowMessages});
    OnClose.Remove({this, &UIStarholdCampaign::HideMessages});
    OnOpen.Add({this, &UIStarholdCampaign::ShowMessages});
    OnClose.Add({this, &UIStarholdCampaign::HideMessages});

    // 7.
    Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), kSoundPopulate);
}

void UIStarholdCampaign::Open(bool instant)
{
    UIPanel::Open(instant);
    if (GameContextSystem::Instance()) {
        GameContextSystem::AddLayer(Contexts::GameContextStarholdCampaign::Instance(), GameContextSystem::INDEX::MAIN);
    }
    // If Populate made no marker the reference is empty, and the routine ends without selecting
    // anything.
    StartRoutine(CrtSelectGamepadObject(firstSelectable));
}

void UIStarholdCampaign::Close(bool instant)
{
    // Stops a gamepad selection still waiting for its frame, and the message routines that
    // ShowMessages started on this component. Placed before the base Close, it cannot cut short a
    // routine that Close itself might start.
    StopAllRoutines();
    UIPanel::Close(instant);
    if (auto* preview = Part<UIStarholdDeploymentPreview>(Field::deploymentPreview)) preview->Close(instant);
    if (GameContextSystem::Instance()) GameContextSystem::RemoveLayer(Contexts::GameContextStarholdCampaign::Instance(), true);
}

// The reference is taken by value, so the suspended routine keeps its own copy even if Populate
// resets the member meanwhile.
Brasswick::Engine::Routine UIStarholdCampaign::CrtSelectGamepadObject(
    Brasswick::Engine::ObjectRef<UIStarholdDeploymentPointer> pointer)
{
    if (!pointer) co_return;
    co_yield nullptr;
    // The marker may have been destroyed during the frame's wait, so it is resolved again here.
    if (UIStarholdDeploymentPointer* alive = pointer.Get()) Dungeon::UI::ControllerManager::SetSelectedObject(alive->BtnGamepad());
}

void UIStarholdCampaign::ShowDeployment(std::shared_ptr<Deployment> deployment, float x, float y)
{
    auto* preview = Part<UIStarholdDeploymentPreview>(Field::deploymentPreview);
    if (!preview) return;
    // Filled before it opens, so the preview never opens on the content of an earlier run.
    preview->Populate(std::move(deployment), glm::vec2(x, y));
    preview->Open();
}

void UIStarholdCampaign::HideDeployment()
{
    if (auto* preview = Part<UIStarholdDeploymentPreview>(Field::deploymentPreview)) preview->Close();
}

void UIStarholdCampaign::ShowMessages(bool /*instant*/)
{
    const struct {
        Field field;
        // A reference is enough because the table lives no longer than this call.
        const std::shared_ptr<Cindral::UI::Character>& character;
        std::string_view term;
    } messages[] = {
        {Field::storyMessageMalvessa, characterMalvessa, kMalvessaMessage},
        {Field::storyMessageTeloran, characterTeloran, kTeloranMessage},
    };
    for (const auto& message : messages) {
        auto* view = Part<Dungeon::UI::UIStoryMessage>(message.field);
        if (!view) continue;
        // Without a character the message is still set up, with an empty name and portrait.
        const std::string name = message.character ? message.character->characterName : std::string();
        const std::string portrait = message.character ? message.character->portrait : std::string();
        StartRoutine(view->Setup(name, Boot::I2LocalizationManager::TranslateAndFormat(message.term), portrait,
                                 message.character, false, false, false));
    }
}

void UIStarholdCampaign::HideMessages(bool /*instant*/)
{
    if (GameObject* malvessa = Part(Field::storyMessageMalvessa)) malvessa->SetActive(false);
    if (GameObject* teloran = Part(Field::storyMessageTeloran)) teloran->SetActive(false);
}

void UIStarholdCampaign::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIPanel::LoadFields(fields);
    // Characters are assets and are read only when a content registry exists; otherwise both keep
    // their present values. The paths below are read in either case.
    if (Brasswick::Engine::ContentRegistry::Current()) {
        if (fields.Has("characterMalvessa")) characterMalvessa = fields.GetAsset<Cindral::UI::Character>("characterMalvessa");
        if (fields.Has("characterTeloran")) characterTeloran = fields.GetAsset<Cindral::UI::Character>("characterTeloran");
    }
    ChildPath::Load(fields, kFields, paths);
    prefabDeploymentPointer = fields.GetString("prefabDeploymentPointer", prefabDeploymentPointer);
    // An empty name is allowed: Populate then makes no markers.
    if (!prefabDeploymentPointer.empty()) fields.RequireTemplate("prefabDeploymentPointer", prefabDeploymentPointer);
}

void UIStarholdCampaign::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    UIPanel::CheckFieldPaths(fields);
    ChildPath::CheckAll(fields, *GetGameObject(), kFields, paths);
}

} // namespace Cindral::Hub
