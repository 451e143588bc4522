/*
 * Fills a mission panel from one MissionData. Populate stores the data and runs the Fill methods
 * in turn; they look up their widgets by child path and skip those that are not there. Rewards,
 * list buttons and enemy items are made from scene templates under their containers. A press in
 * the list goes through OnMissionSelect back into Populate, which then leaves the list as it is.
 * The save's story decides which drawn rewards are shown and which lords are left out. Open and
 * Close put the mission-select context layer on and take it off.
 */
#include "hub/UIStarholdMissionDetail.h"

#include "entities/CindralLibrary.h"
#include "entities/EntityControllableDataBase.h"
#include "entities/SectorConfig.h"
#include "entities/StoryLibrary.h"
#include "entities/VexilsConfig.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/sound/FmodExtensions.h"
#include "hub/Mission.h"
#include "hub/MissionData.h"
#include "hub/MissionReward.h"
#include "hub/MissionRewardBlueprint.h"
#include "hub/MissionRewardShipSkill.h"
#include "hub/MissionRewardTroop.h"
#include "hub/Objective.h"
#include "hub/UIStarholdMissionDetailVexilItem.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/routines/Routine.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "ui/Character.h"
#include "ui/UIPrefabContainer.h"
#include "ui/buttons/UIStateButton.h"
#include "ui/contexts/GameContextStarholdMissionSelect.h"
#include "ui/input/ControllerManager.h"
#include "ui/mission/UIReward.h"

#include <array>
#include <utility>

namespace Cindral::Hub {

namespace {

using Boot::I2LocalizationManager;
using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Color;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::Image;
using Brasswick::Engine::Label;
using Brasswick::Engine::Log;
using Brasswick::GameSystems::Contexts::GameContextSystem;
using Contexts::GameContextStarholdMissionSelect;
using TYPE = Dungeon::Entities::EntityDataBase::TYPE;
using TILESET = Dungeon::Exploration::Room::TILESET;

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// Channels are written on the 0 to 255 scale and divided into the 0 to 1 range, so 223 becomes
// about 0.87.
constexpr Color kYellow{223.0f / 255.0f, 217.0f / 255.0f, 10.0f / 255.0f, 1.0f};
constexpr Color kGreen{104.0f / 255.0f, 188.0f / 255.0f, 10.0f / 255.0f, 1.0f};
constexpr Color kOrange{223.0f / 255.0f, 76.0f / 255.0f, 10.0f / 255.0f, 1.0f};
constexpr Color kRed{223.0f / 255.0f, 10.0f / 255.0f, 10.0f / 255.0f, 1.0f};

struct DifficultyLook {
    int value;
    const char* term;
    Color color;
};

// FillDifficulty matches these values exactly, not as thresholds: 250 gives the Hard term in
// orange, while 300 matches no row.
constexpr DifficultyLook kDifficulties[] = {
    {-500, "UI/Difficulty_Very_Easy", kGreen}, {-250, "UI/Difficulty_Easy", kGreen},
    {0, "UI/Difficulty_Medium", kYellow},      {250, "UI/Difficulty_Hard", kOrange},
    {500, "UI/Difficulty_Very_Hard", kRed},    {1000, "UI/Difficulty_Impossible", kRed},
};

// The story mission whose completion retires a lord's kind; null for any other kind.
std::shared_ptr<Mission> LordMission(TYPE kind)
{
    // Without a story library there is no mission to ask about, and FillVexilItems then keeps the
    // lord in the list.
    const auto* story = Dungeon::Entities::StoryLibrary::Instance();
    if (!story) return nullptr;
    switch (kind) {
    case TYPE::VEXIL_LORD_QUTHRAN: return story->lordQuthranMission;
    case TYPE::VEXIL_LORD_MORKHAL: return story->lordMorkhalMission;
    case TYPE::VEXIL_LORD_SETHNAR: return story->lordSethnarMission;
    case TYPE::VEXIL_LORD_ASHBARAD: return story->lordAshbaradMission;
    case TYPE::VEXIL_LORD_TIRZHEL: return story->lordTirzhelMission;
    default: return nullptr;
    }
}

// Relies on the order of the enum: the five lords that LordMission names must lie between these
// two. A lord placed outside the range would be shown even after its mission is done.
bool IsLordKind(TYPE kind)
{
    return kind >= TYPE::VEXIL_LORD_QUTHRAN && kind <= TYPE::VEXIL_LORD_TIRZHEL;
}

// The pointer is borrowed from the save state, so use it at once and do not store it. It is null
// when there is no state, no starhold data or no story yet.
Saves::SaveDataStarholdStory* CurrentStory()
{
    Saves::SaveState* state = Saves::SaveManager::Get();
    return state && state->dataStarhold ? state->dataStarhold->story.get() : nullptr;
}

// The fallback name for a sector without a config. The switch has no default, so a compiler that
// warns about unhandled enumerators can point out a new tileset; until it is added here, its name
// is empty.
const char* TilesetName(TILESET tileset)
{
    switch (tileset) {
    case TILESET::TEST: return "TEST";
    case TILESET::SETHNAR: return "SETHNAR";
    case TILESET::MORKHAL: return "MORKHAL";
    case TILESET::TIRZHEL: return "TIRZHEL";
    case TILESET::QUTHRAN: return "QUTHRAN";
    case TILESET::ASHBARAD: return "ASHBARAD";
    case TILESET::VELKHOR: return "VELKHOR";
    case TILESET::STARHOLD: return "STARHOLD";
    }
    return "";
}

// Every child of the object destroyed, the last first.
void DestroyChildren(GameObject* parent)
{
    if (!parent) return;
    // Going from the end keeps the remaining indices right whether a destroyed child leaves the
    // parent at once or later. The index runs one above the child's, because an unsigned counter
    // could not drop below 0 to end the loop.
    for (std::size_t index = parent->ChildCount(); index > 0; --index) {
        if (GameObject* child = parent->GetChild(index - 1)) GameObject::Destroy(child);
    }
}

// Gives null without an application, a template path or a parent. Callers handle that in the same
// way as a template that lacks the component they need.
GameObject* Make(const std::string& templatePath, GameObject* parent)
{
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    if (!app || templatePath.empty() || !parent) return nullptr;
    return app->Scenes().Instantiate(templatePath, parent);
}

} // namespace

GameObject* UIStarholdMissionDetail::Part(const std::string& path) const
{
    return ChildPath::FindObject(*GetGameObject(), path);
}

void UIStarholdMissionDetail::SetLabel(const std::string& path, const std::string& text) const
{
    if (auto* label = Part<Label>(path)) label->SetText(text);
}

void UIStarholdMissionDetail::Populate(std::shared_ptr<MissionData> missionData,
                                       std::shared_ptr<Cindral::UI::Character> giver,
                                       std::vector<std::shared_ptr<MissionData>> missions, bool withList)
{
    // Both members are replaced before the check, so after a call without a mission they hold the
    // new values while the widgets still show the former mission.
    currentMissionData = std::move(missionData);
    availableMissions = std::move(missions);
    // The raw pointer and the references taken from it stay valid through the fills because
    // currentMissionData shares ownership of the data.
    const MissionData* data = currentMissionData.get();
    if (!data || !data->mission) {
        Log::Warning("[UIStarholdMissionDetail] '" + GetGameObject()->Name() + "': no mission to show");
        return;
    }
    const Mission& mission = *data->mission;

    // Without a giver the portrait and the name keep what they showed before.
    if (giver) {
        if (auto* portrait = Part<Image>(missionGiverPortrait)) {
            portrait->SetSpriteByName(giver->portrait);
            portrait->SetMaterialName(giver->matPortrait);
        }
        SetLabel(characterName, I2LocalizationManager::TranslateAndFormat(giver->characterName));
    }
    SetLabel(missionDescription, I2LocalizationManager::TranslateAndFormat(mission.missionDescription));
    SetLabel(missionTitle, I2LocalizationManager::TranslateAndFormat(mission.missionName));

    FillObjectives(*data);
    FillRewards(*data);
    FillSector(*data);
    if (withList) FillList();
    FillVexils(*data);
    FillDifficulty(*data);
    // Reached only when there is a mission to show, and also for a choice made in the list, so the
    // title sound plays again at each change.
    Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), kSoundTitle);
}

std::string UIStarholdMissionDetail::ObjectivesText(const MissionData& data)
{
    std::string text;
    if (!data.mission) return text;
    for (const auto& objective : data.mission->GetObjectives()) {
        if (!objective) continue;
        // The last line ends with a newline too: objectives named Hold and Escape give "- HOLD\n-
        // ESCAPE\n".
        text += "- " + Brasswick::Engine::LocalizationManager::ToUpper(objective->GetName()) + "\n";
    }
    return text;
}

void UIStarholdMissionDetail::FillObjectives(const MissionData& data) const
{
    SetLabel(txtObjective, ObjectivesText(data));
}

// Gathers the rewards in one vector before making any widget, so the promised items from the save
// come first and the mission's remaining rewards follow in their own order.
void UIStarholdMissionDetail::FillRewards(const MissionData& data) const
{
    GameObject* container = Part(rewardContainer);
    if (!container) return;
    DestroyChildren(container);
    std::vector<std::shared_ptr<MissionReward>> rewards;
    // The save holds concrete items for the three drawn kinds, and they are wrapped as rewards
    // here so that one loop can show them all. Without a story nothing is added, and the loop over
    // the mission's rewards still leaves these kinds out.
    if (const Saves::SaveDataStarholdStory* story = CurrentStory()) {
        for (const auto& item : story->GetPendingMissionRewardBlueprints(data.mission)) {
            rewards.push_back(std::make_shared<MissionRewardBlueprint>(item));
        }
        for (const auto& item : story->GetPendingMissionRewardShipSkills(data.mission)) {
            rewards.push_back(std::make_shared<MissionRewardShipSkill>(item));
        }
        for (const auto& item : story->GetPendingMissionRewardTroopBlueprints(data.mission)) {
            rewards.push_back(std::make_shared<MissionRewardTroop>(item));
        }
    }
    for (const auto& reward : data.mission->GetRewards()) {
        // The drawn kinds are shown above, as the items actually promised.
        if (dynamic_cast<const MissionRewardBlueprint*>(reward.get()) ||
            dynamic_cast<const MissionRewardShipSkill*>(reward.get()) ||
            dynamic_cast<const MissionRewardTroop*>(reward.get())) {
            continue;
        }
        rewards.push_back(reward);
    }
    for (const auto& reward : rewards) {
        GameObject* made = Make(prefabReward, container);
        auto* item = made ? made->GetComponent<Dungeon::UI::UIReward>() : nullptr;
        // All rewards use the same template, so the first failure ends the method with one warning
        // instead of one for each reward. An object that was made without the component is
        // destroyed so that it does not stay in the container.
        if (!item) {
            Log::Warning("[UIStarholdMissionDetail] '" + GetGameObject()->Name() + "': 'prefabReward' '" + prefabReward +
                         "' gives no UIReward; the rewards are not shown");
            if (made) GameObject::Destroy(made);
            return;
        }
        item->SetGameContext(GameContextStarholdMissionSelect::Instance());
        made->GetTransform().SetParent(&container->GetTransform(), false);
        made->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        item->Setup(reward.get(), false);
    }
}

void UIStarholdMissionDetail::FillSector(const MissionData& data) const
{
    const TILESET tileset = data.mission->tileset;
    const auto* library = Dungeon::Entities::CindralLibrary::Instance();
    const auto config = library ? library->GetSectorConfig(tileset) : nullptr;
    // A configured sector shows its translated name; otherwise the plain tileset name stands in,
    // and the label below turns white.
    const std::string name = config ? I2LocalizationManager::TranslateAndFormat(config->sectorName) : TilesetName(tileset);
    if (auto* label = Part<Label>(sectorName)) {
        // The sector's name is put into the translated sentence first and the whole is raised to
        // capitals afterwards, so the words around the name are capitals too.
        label->SetText(Brasswick::Engine::LocalizationManager::ToUpper(
            I2LocalizationManager::TranslateAndFormat("HUB/Mission_Sector", {name})));
        label->SetColor(config && library ? library->GetSectorColor(tileset) : kWhite);
    }
    if (auto* banner = Part<Image>(imgSector)) {
        banner->SetSpriteByName(config && library ? library->GetSectorSprite(tileset) : std::string());
    }
}

void UIStarholdMissionDetail::FillList()
{
    auto* list = Part<Dungeon::UI::UIPrefabContainer>(missionListContainer);
    if (!list) return;
    // With one mission or none there is nothing to choose, so the list is only hidden. Its old
    // buttons stay until a later fill with two or more missions clears them.
    if (availableMissions.size() < 2) {
        list->GetGameObject()->SetActive(false);
        return;
    }
    list->GetGameObject()->SetActive(true);
    list->Clear();
    for (const auto& entry : availableMissions) {
        GameObject* made = Make(missionSelectButton, list->GetGameObject());
        auto* button = made ? made->GetComponent<Dungeon::UI::UIStateButton>() : nullptr;
        if (!button) {
            Log::Warning("[UIStarholdMissionDetail] '" + GetGameObject()->Name() + "': 'missionSelectButton' '" +
                         missionSelectButton + "' gives no state button; the mission list is not shown");
            if (made) GameObject::Destroy(made);
            return;
        }
        // The handler needs its own shared pointer. A press leads to Populate, which replaces
        // availableMissions, so a captured reference to the loop's entry would dangle. The
        // captured panel must outlive the button, which is made under the panel's own list
        // container.
        const std::shared_ptr<MissionData> chosen = entry;
        button->OnPressed.Add([this, chosen] { OnMissionSelect(chosen); });
        if (auto* label = made->GetComponentInChildren<Label>(true); label && chosen && chosen->mission) {
            label->SetText(I2LocalizationManager::TranslateAndFormat(chosen->mission->missionName));
        }
        list->Push(made->GetTransform());
    }
}

void UIStarholdMissionDetail::FillVexils(const MissionData& data) const
{
    // The owner text starts in the middle of a bracket because FillVexilItems adds the "[" before
    // it and the closing quote after it. A panel named Detail gives "[UIStarholdMissionDetail]
    // 'Detail': ...".
    FillVexilItems(Part(containerVexil), prefabVexil, data, GameContextStarholdMissionSelect::Instance(), false,
                   "UIStarholdMissionDetail] '" + GetGameObject()->Name());
}

void UIStarholdMissionDetail::FillVexilItems(GameObject* container, const std::string& prefab, const MissionData& data,
                                             Brasswick::GameSystems::Contexts::IGameContext* context,
                                             bool withoutLegend, const std::string& owner)
{
    if (!container || !data.mission) return;
    DestroyChildren(container);
    const auto* library = Dungeon::Entities::CindralLibrary::Instance();
    const Saves::SaveDataStarholdStory* story = CurrentStory();
    // Counts the items made, not the kinds looked at, so a skipped kind takes no place. Ten kinds
    // with one beaten lord and one missing definition still give eight items.
    int shown = 0;
    for (const TYPE kind : data.mission->GetAvailableVexilTypes()) {
        if (shown >= kMaxVexils) break;
        if (IsLordKind(kind)) {
            const auto lordMission = LordMission(kind);
            // A lord is left out only when the story and its mission are both known and the
            // mission is done; if either is missing, the lord stays.
            if (story && lordMission && story->IsMissionDone(lordMission.get())) continue;
        }
        const auto definition = library && library->vexilsConfig ? library->vexilsConfig->GetConfig(kind) : nullptr;
        // Without a library or its config no kind has a definition, so the container ends up empty
        // and no warning is logged.
        if (!definition) continue;
        GameObject* made = Make(prefab, container);
        auto* item = made ? made->GetComponent<UIStarholdMissionDetailVexilItem>() : nullptr;
        if (!item) {
            Log::Warning("[" + owner + "': 'prefabVexil' '" + prefab +
                         "' gives no UIStarholdMissionDetailVexilItem; the enemy kinds are not shown");
            if (made) GameObject::Destroy(made);
            return;
        }
        item->Populate(definition, kind);
        item->SetGameContext(context);
        if (withoutLegend) item->RemoveControllerHelperNavigateAction();
        ++shown;
    }
}

void UIStarholdMissionDetail::FillDifficulty(const MissionData& data) const
{
    const int value = data.mission->GetDifficulty();
    for (const DifficultyLook& look : kDifficulties) {
        // A value that is not in the table ends the loop without a match, and the label keeps its
        // former text and colour.
        if (look.value != value) continue;
        if (auto* label = Part<Label>(missionDifficulty)) {
            label->SetText(I2LocalizationManager::TranslateAndFormat(look.term));
            label->SetColor(look.color);
        }
        return;
    }
}

void UIStarholdMissionDetail::OnMissionSelect(std::shared_ptr<MissionData> missionData)
{
    std::shared_ptr<Cindral::UI::Character> giver =
        missionData && missionData->mission ? missionData->mission->missionGiver : nullptr;
    // The list is passed by value, so Populate moves a copy back into the member it came from. The
    // false flag keeps FillList from clearing the buttons while the press of one of them is still
    // being handled.
    Populate(missionData, giver, availableMissions, false);
    // Told after Populate, so a listener that reads currentMissionData already finds the new
    // choice.
    if (onMissionChange) onMissionChange(missionData);
}

void UIStarholdMissionDetail::Open(bool instant)
{
    // Taking the layer off first is what keeps a second Open, with no Close in between, from
    // stacking it.
    GameContextSystem::RemoveLayer(GameContextStarholdMissionSelect::Instance(), true);
    GameContextSystem::AddLayer(GameContextStarholdMissionSelect::Instance(), GameContextSystem::INDEX::MAIN);
    UIPanel::Open(instant);
    StartRoutine(AutoSelectLater());
}

void UIStarholdMissionDetail::Close(bool instant)
{
    // Stops a focus change still waiting from Open, so a panel closed straight away does not move
    // the gamepad focus afterwards.
    StopAllRoutines();
    // The panel closes itself when its screen starts, before any context system may be up.
    if (GameContextSystem::Instance()) {
        GameContextSystem::RemoveLayer(GameContextStarholdMissionSelect::Instance(), true);
    }
    UIPanel::Close(instant);
}

Brasswick::Engine::Routine UIStarholdMissionDetail::AutoSelectLater()
{
    // Puts the selection off until the routine is resumed; up to then Close can still cancel it.
    co_yield nullptr;
    Dungeon::UI::ControllerManager::AutoSelectObject();
}

void UIStarholdMissionDetail::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIPanel::LoadFields(fields);
    // The array size must match the number of rows. When a field is added, too small a size does
    // not compile, while too large a size leaves null pairs that the loop below would dereference.
    const std::array<std::pair<const char*, std::string*>, 11> paths = {{
        {"missionGiverPortrait", &missionGiverPortrait},
        {"characterName", &characterName},
        {"missionTitle", &missionTitle},
        {"missionDescription", &missionDescription},
        {"txtObjective", &txtObjective},
        {"sectorName", &sectorName},
        {"missionDifficulty", &missionDifficulty},
        {"imgSector", &imgSector},
        {"rewardContainer", &rewardContainer},
        {"missionListContainer", &missionListContainer},
        {"containerVexil", &containerVexil},
    }};
    for (const auto& [name, value] : paths) *value = fields.GetString(name, *value);
    const std::array<std::pair<const char*, std::string*>, 3> templates = {{
        {"prefabReward", &prefabReward},
        {"missionSelectButton", &missionSelectButton},
        {"prefabVexil", &prefabVexil},
    }};
    for (const auto& [name, value] : templates) {
        *value = fields.GetString(name, *value);
        // An empty template path is accepted at loading. Make later gives null for it, and the
        // fill method that needed it logs a warning.
        if (!value->empty()) fields.RequireTemplate(name, *value);
    }
}

void UIStarholdMissionDetail::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    ChildPath::Check<Image>(fields, owner, "missionGiverPortrait", missionGiverPortrait, "Image");
    ChildPath::Check<Image>(fields, owner, "imgSector", imgSector, "Image");
    // Only the first pair spells out its type: the bare braces of the others give the compiler
    // nothing to deduce from, so they take the type of the first.
    for (const auto& [name, path] : {std::pair<const char*, const std::string*>{"characterName", &characterName},
                                     {"missionTitle", &missionTitle},
                                     {"missionDescription", &missionDescription},
                                     {"txtObjective", &txtObjective},
                                     {"sectorName", &sectorName},
                                     {"missionDifficulty", &missionDifficulty}}) {
        ChildPath::Check<Label>(fields, owner, name, *path, "Label");
    }
    ChildPath::CheckObject(fields, owner, "rewardContainer", rewardContainer);
    // The list needs the component itself, because FillList calls its Clear and Push. The reward
    // and enemy containers are plain parents, so for them the object is enough.
    ChildPath::Check<Dungeon::UI::UIPrefabContainer>(fields, owner, "missionListContainer", missionListContainer,
                                                      "UIPrefabContainer");
    ChildPath::CheckObject(fields, owner, "containerVexil", containerVexil);
}

} // namespace Cindral::Hub
