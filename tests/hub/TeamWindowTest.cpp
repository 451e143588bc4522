#include "HubRootFixture.h"

#include "framework/GameSystems/Contexts/GameContextNone.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/Utils/TimeManager.h"
#include "entities/DrudgeDataBase.h"
#include "hub/EntityData.h"
#include "hub/ForgewrightData.h"
#include "hub/ForgewrightInfo.h"
#include "hub/HUDStarholdTeamSlotButton.h"
#include "hub/HUDStarholdTeamTroopSlotButton.h"
#include "hub/StarholdSectorTeam.h"
#include "hub/StarholdSoundLibrary.h"
#include "hub/StarholdTeamSlot.h"
#include "hub/UIStarholdForgewrightMission.h"
#include "hub/UIStarholdTeamInfos.h"
#include "hub/UIStarholdTroopInfo.h"
#include "hub/UIStarholdWindowTeam.h"
#include "hub/UIStarholdWindowTeamColorCustomize.h"
#include "platform/core/Log.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "saves/GameplayConfig.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveDataStarholdTeam.h"
#include "ui/UIPanel.h"
#include "ui/contexts/GameContextStarholdCohort.h"
#include "ui/contexts/GameContextStarholdCohortColor.h"
#include "ui/contexts/GameContextStarholdCohortColorCustom.h"
#include "ui/hud/HUDEntityName.h"

#include <cmath>
#include <string>
#include <vector>

namespace HubRootTests {
namespace {

using Brasswick::Engine::Color;
using Brasswick::Engine::ShaderGlobals;
using Brasswick::GameSystems::Contexts::GameContextNone;
using Brasswick::GameSystems::Contexts::GameContextSystem;
using Cindral::Boot::GameplayConfig;
using Cindral::Dungeon::UI::UIPanel;
using Hub::UIStarhold;
namespace Contexts = Cindral::Contexts;
using Menu = Hub::UIStarholdWindowTeamColorCustomize;

// The shipped hub over a campaign past its tutorial, with the context system loaded and a squad
// of two renamed commanders (Aldren as "Ilse Varro", Maelis as "Odo Penn") on the deck's four
// stands, the team screen showing.
class TeamWindowTest : public HubRootTest {
protected:
    TeamWindowTest()
    {
        Engine::Scene* config = app->Scenes().GetSceneByName("Config");
        config->CreateGameObject("Time")->AddComponent<Brasswick::Utils::TimeManager>();
        config->CreateGameObject("Sounds")->AddComponent<Hub::StarholdSoundLibrary>();
        cindral->forgewrightInfos = {content.Named<Hub::ForgewrightInfo>("ForgewrightInfo_Ember"),
                                     content.Named<Hub::ForgewrightInfo>("ForgewrightInfo_Frost")};
        LoadContextSystem();
        Hub().story->tutorialIntroEnded = true;
        Hub().story->tutorialBackEnded = true;
        Hub().team->forgewrightsData.clear();
        const struct {
            const char* definition;
            const char* first;
            const char* last;
        } squad[] = {{"Forgewright_Aldren", "Ilse", "Varro"}, {"Forgewright_Maelis", "Odo", "Penn"}};
        for (const auto& each : squad) {
            auto made = std::dynamic_pointer_cast<Hub::ForgewrightData>(
                Hub::EntityData::Create(content.Named<Cindral::Dungeon::Entities::ForgewrightDataBase>(each.definition)));
            EXPECT_NE(made, nullptr) << each.definition;
            if (!made) continue;
            made->firstname = each.first;
            made->lastname = each.last;
            Hub().team->forgewrightsData.push_back(made);
        }
        Cindral::Saves::SaveManager::Set(campaign);
        Load("StarholdUITablet");
        Load("StarholdGlobal");
        TickFrames(*app, 90);
        Engine::Log::SetEnabled(true);
        window = UIStarhold::GetWindow<Hub::UIStarholdWindowTeam>();
        EXPECT_NE(window, nullptr);
        if (window) {
            UIStarhold::DisplaySectorUI(window, false);
            TickFrames(*app, 3);
            menu = window->GetGameObject()->GetComponentInChildren<Menu>(true);
        }
        EXPECT_NE(menu, nullptr);
        log.entries.clear();
    }
    ~TeamWindowTest() override
    {
        ReleaseContextSystem();
    }

    Engine::GameObject* MenuPart(const std::string& path) const { return menu->GetGameObject()->FindChild(path); }
    void Press(const std::string& path)
    {
        Engine::GameObject* button = MenuPart(path);
        ASSERT_NE(button, nullptr) << path;
        button->GetComponent<Engine::Button>()->OnClick().Invoke();
    }
    // Which of the options and palettes show, as "Rira Vorhelm Brenlow Custom | Primary Secondary".
    std::string Shown() const
    {
        std::string shown;
        for (const char* part : {"Rira", "Vorhelm", "Brenlow", "Custom", "|", "Primary", "Secondary"}) {
            if (std::string(part) == "|") {
                shown += "|";
                continue;
            }
            if (MenuPart(part)->ActiveInHierarchy()) shown += std::string(shown.empty() || shown.back() == '|' ? "" : " ") + part;
        }
        return shown;
    }
    static bool InMain(Brasswick::GameSystems::Contexts::IGameContext* context)
    {
        return GameContextSystem::HasContext(context);
    }
    static int Layer() { return GameContextSystem::Instance() ? GameContextSystem::Instance()->layer : -1; }
    Cindral::Saves::SaveDataStarholdTeam& Team() { return *Hub().team; }
    std::vector<Hub::UIStarholdTeamInfos*> Stands() const
    {
        std::vector<Hub::UIStarholdTeamInfos*> stands;
        for (const auto& each : window->teamInfos) stands.push_back(each.Get());
        return stands;
    }
    static std::string Panels(const Hub::UIStarholdWindowTeam& screen)
    {
        std::string open;
        for (bool right : {false, true}) {
            if (screen.TroopInfoPanel(right)->GetState() == UIPanel::STATE::OPEN) open += right ? "right" : "left";
        }
        return open.empty() ? "none" : open;
    }

    Hub::UIStarholdWindowTeam* window = nullptr;
    Menu* menu = nullptr;
};

// What: the stands' names. Actions: the team screen selected over two commanders and four
// stands, a commander renamed and the screen selected again. Expected: the team context in the
// main slot; the first two stands bound, each with one label "first last" 32 units above it;
// the other two stands with nothing; the renamed commander's label reused and rewritten.
TEST_F(TeamWindowTest, SelectNamesTheSquadOnItsStandsOnly)
{
    EXPECT_TRUE(InMain(Contexts::GameContextStarholdCohort::Instance()));
    const std::vector<Hub::UIStarholdTeamInfos*> stands = Stands();
    ASSERT_EQ(stands.size(), 4u);
    const char* names[] = {"Ilse Varro", "Odo Penn"};
    for (std::size_t i = 0; i < stands.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(stands[i], nullptr);
        Cindral::Dungeon::UI::HUDEntityName* label = stands[i]->HudName();
        if (i >= 2) {
            EXPECT_FALSE(stands[i]->HasForgewright());
            EXPECT_EQ(label, nullptr);
            EXPECT_EQ(stands[i]->GetGameObject()->ChildCount(), 0u) << "an extra stand is left as it was";
            continue;
        }
        EXPECT_EQ(stands[i]->forgewrightData, Team().forgewrightsData[i]);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->Text()->Text(), names[i]);
        EXPECT_EQ(label->GetGameObject()->Parent(), stands[i]->GetGameObject());
        auto* rect = label->GetGameObject()->GetComponent<Engine::RectTransform>();
        EXPECT_EQ(rect->AnchoredPosition3D(), glm::vec3(0.0f, 32.0f, 0.0f));
        EXPECT_EQ(label->GetTransform()->LocalScale(), glm::vec3(1.0f));
        EXPECT_TRUE(label->GetGameObject()->ActiveInHierarchy());
    }

    Team().forgewrightsData[1]->firstname = "Bran";
    window->Leave();
    window->Select();
    EXPECT_EQ(stands[1]->GetGameObject()->ChildCount(), 1u) << "the label is made once";
    EXPECT_EQ(stands[1]->HudName()->Text()->Text(), "Bran Penn");
    EXPECT_EQ(stands[2]->HudName(), nullptr);
}

// What: the troop panels. Actions: a troop pressed with each panel flag, then released with the
// other flag; then the screen left. Expected: only the flagged panel opens, filled with that
// troop; a release closes both; after Leave a press opens nothing, the commander handlers are
// still installed, and selecting twice never installs a handler twice.
TEST_F(TeamWindowTest, ATroopPressOpensOnlyItsPanelAndAnyReleaseClosesBoth)
{
    using Troop = Hub::HUDStarholdTeamTroopSlotButton;
    using Commander = Hub::HUDStarholdTeamSlotButton;
    const std::vector<std::shared_ptr<Hub::EntityData>> ranger = {
        Hub::EntityData::Create(content.Named<Cindral::Dungeon::Entities::DrudgeDataBase>("Troop_Drudge"))};
    ASSERT_NE(ranger.front(), nullptr);
    const struct {
        bool right;
        const char* open;
    } cases[] = {{false, "left"}, {true, "right"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.open);
        Troop::OnEnter.Invoke(ranger.front(), each.right);
        EXPECT_EQ(Panels(*window), each.open);
        EXPECT_EQ(window->TroopInfo(each.right)->entityData, ranger.front());
        EXPECT_TRUE(window->TroopInfo(each.right)->GetGameObject()->ActiveInHierarchy());
        Troop::OnExit.Invoke(!each.right);
        EXPECT_EQ(Panels(*window), "none");
    }

    const std::size_t troopListeners = Troop::OnEnter.Count();
    const std::size_t commanderListeners = Commander::OnEnter.Count();
    window->Select();
    EXPECT_EQ(Troop::OnEnter.Count(), troopListeners) << "selected again, still listening once";
    EXPECT_EQ(Commander::OnExit.Count(), commanderListeners);

    window->Leave();
    EXPECT_EQ(Troop::OnEnter.Count(), troopListeners - 1);
    EXPECT_EQ(Troop::OnExit.Count(), troopListeners - 1);
    EXPECT_EQ(Commander::OnEnter.Count(), commanderListeners) << "the commander handlers stay";
    EXPECT_EQ(Commander::OnExit.Count(), commanderListeners);
    Troop::OnEnter.Invoke(ranger.front(), true);
    EXPECT_EQ(Panels(*window), "none");
}

// What: the colour menu's three states. Actions: toggle, custom, custom again, custom, toggle.
// Expected: closed shows nothing and pushes no layer; the toggle pushes the colour layer and
// shows the options; custom puts the custom context in its first sub-slot and shows the
// palettes; custom again hides them and empties the sub-slot a frame later; the toggle closes
// from the custom state, removing the layer.
TEST_F(TeamWindowTest, TheColourMenuGoesClosedOptionsCustomAndBack)
{
    const int base = Layer();
    EXPECT_EQ(Shown(), "|");
    EXPECT_FALSE(menu->opened);

    Press("Toggle");
    EXPECT_EQ(Shown(), "Rira Vorhelm Brenlow Custom|");
    EXPECT_TRUE(menu->opened);
    EXPECT_EQ(Layer(), base + 1);
    EXPECT_TRUE(InMain(Contexts::GameContextStarholdCohortColor::Instance()));

    Press("Custom");
    EXPECT_EQ(Shown(), "Rira Vorhelm Brenlow Custom|Primary Secondary");
    EXPECT_TRUE(InMain(Contexts::GameContextStarholdCohortColorCustom::Instance()));

    Press("Custom");
    EXPECT_EQ(Shown(), "Rira Vorhelm Brenlow Custom|");
    EXPECT_TRUE(InMain(Contexts::GameContextStarholdCohortColorCustom::Instance())) << "emptied a frame later";
    TickFrames(*app, 2);
    EXPECT_FALSE(InMain(Contexts::GameContextStarholdCohortColorCustom::Instance()));
    EXPECT_TRUE(InMain(GameContextNone::Instance()));
    EXPECT_TRUE(InMain(Contexts::GameContextStarholdCohortColor::Instance()));

    Press("Custom");
    Press("Toggle");
    EXPECT_EQ(Shown(), "|");
    EXPECT_FALSE(menu->opened);
    EXPECT_EQ(Layer(), base);
    EXPECT_FALSE(InMain(Contexts::GameContextStarholdCohortColor::Instance()));
    EXPECT_TRUE(InMain(Contexts::GameContextStarholdCohort::Instance()));
    TickFrames(*app, 2);
    EXPECT_TRUE(InMain(Contexts::GameContextStarholdCohort::Instance())) << "the late emptying leaves the team layer's main slot";
}

// What: the three presets. Actions: the menu opened on a new campaign's colours, custom opened,
// then each preset pressed. Expected: the previews first show the Rira colours stored on read;
// each preset writes its three colours (three publishes) into the save and the shader values,
// shows the options without the palettes and sets the previews; the slider keeps its place
// (Brenlow's 0.524 shows only once the menu is enabled again).
TEST_F(TeamWindowTest, APresetWritesItsThreeColoursAndLeavesTheSlider)
{
    EXPECT_EQ(menu->PrimaryPreview()->GetColor(), GameplayConfig::riraPrimaryColor);
    EXPECT_EQ(menu->SecondaryPreview()->GetColor(), GameplayConfig::riraSecondaryColor);
    EXPECT_FLOAT_EQ(menu->IntensitySlider()->Value(), 0.0f);

    const struct {
        const char* button;
        Color primary;
        float intensity;
        Color secondary;
    } presets[] = {
        {"Brenlow", {1.0f, 79.0f / 255.0f, 0.0f, 1.0f}, 0.524f, {203.0f / 255.0f, 39.0f / 255.0f, 39.0f / 255.0f, 1.0f}},
        {"Vorhelm", {1.0f, 1.0f, 1.0f, 1.0f}, 0.0f, {203.0f / 255.0f, 39.0f / 255.0f, 39.0f / 255.0f, 1.0f}},
        {"Rira", {203.0f / 255.0f, 39.0f / 255.0f, 39.0f / 255.0f, 1.0f}, 0.0f, {210.0f / 255.0f, 182.0f / 255.0f, 178.0f / 255.0f, 1.0f}},
    };
    Press("Toggle");
    for (const auto& preset : presets) {
        SCOPED_TRACE(preset.button);
        Press("Custom");
        const float slider = menu->IntensitySlider()->Value();
        const std::uint64_t before = ShaderGlobals::Revision();
        Press(preset.button);
        EXPECT_EQ(ShaderGlobals::Revision(), before + 3) << "three writes, each published";
        EXPECT_EQ(Team().GetPrimaryColor(), preset.primary);
        EXPECT_FLOAT_EQ(Team().GetPrimaryIntensity(), preset.intensity);
        EXPECT_EQ(Team().GetSecondaryColor(), preset.secondary);
        EXPECT_EQ(ShaderGlobals::GetGlobalColor("CindralPrimaryColor"), preset.primary);
        EXPECT_FLOAT_EQ(ShaderGlobals::GetGlobalFloat("CindralPrimaryIntensity"), preset.intensity);
        EXPECT_EQ(ShaderGlobals::GetGlobalColor("CindralSecondaryColor"), preset.secondary);
        EXPECT_EQ(menu->PrimaryPreview()->GetColor(), preset.primary);
        EXPECT_EQ(menu->SecondaryPreview()->GetColor(), preset.secondary);
        EXPECT_FLOAT_EQ(menu->IntensitySlider()->Value(), slider) << "the slider stays where it was";
        EXPECT_EQ(Shown(), "Rira Vorhelm Brenlow Custom|");
        TickFrames(*app, 2);
        EXPECT_FALSE(InMain(Contexts::GameContextStarholdCohortColorCustom::Instance()));
    }

    Press("Brenlow");
    menu->GetGameObject()->SetActive(false);
    menu->GetGameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(menu->IntensitySlider()->Value(), 0.524f) << "enabled again, the slider shows the save";
    EXPECT_EQ(Shown(), "|");
}

// What: the palettes and the slider. Actions: a primary swatch, a secondary swatch, the slider
// moved; then a swatch without a child image added and the menu initialised again. Expected:
// a primary swatch writes only the primary colour (its child image's) and its preview, a
// secondary one only the secondary; the slider writes only the intensity; the bare button is
// skipped with a warning naming it and sets nothing.
TEST_F(TeamWindowTest, APaletteColourOrTheSliderChangesOnlyItsOwnValue)
{
    Press("Toggle");
    Press("Custom");
    const Color orange{1.0f, 79.0f / 255.0f, 0.0f, 1.0f};
    const Color navy{40.0f / 255.0f, 70.0f / 255.0f, 130.0f / 255.0f, 1.0f};
    auto near = [](const Color& a, const Color& b) {
        return std::abs(a.r - b.r) < 0.002f && std::abs(a.g - b.g) < 0.002f && std::abs(a.b - b.b) < 0.002f && a.a == b.a;
    };
    const Color secondary = Team().GetSecondaryColor();
    const float intensity = Team().GetPrimaryIntensity();
    Press("Primary/Swatches/Swatch2");
    EXPECT_TRUE(near(Team().GetPrimaryColor(), orange));
    EXPECT_EQ(Team().GetPrimaryColor(), MenuPart("Primary/Swatches/Swatch2/Color")->GetComponent<Engine::Image>()->GetColor());
    EXPECT_EQ(menu->PrimaryPreview()->GetColor(), Team().GetPrimaryColor());
    EXPECT_EQ(ShaderGlobals::GetGlobalColor("CindralPrimaryColor"), Team().GetPrimaryColor());
    EXPECT_EQ(Team().GetSecondaryColor(), secondary);
    EXPECT_FLOAT_EQ(Team().GetPrimaryIntensity(), intensity);

    const Color primary = Team().GetPrimaryColor();
    Press("Secondary/Swatches/Swatch5");
    EXPECT_TRUE(near(Team().GetSecondaryColor(), navy));
    EXPECT_EQ(menu->SecondaryPreview()->GetColor(), Team().GetSecondaryColor());
    EXPECT_EQ(ShaderGlobals::GetGlobalColor("CindralSecondaryColor"), Team().GetSecondaryColor());
    EXPECT_EQ(Team().GetPrimaryColor(), primary);

    menu->IntensitySlider()->SetValue(0.75f);
    EXPECT_FLOAT_EQ(Team().GetPrimaryIntensity(), 0.75f);
    EXPECT_FLOAT_EQ(ShaderGlobals::GetGlobalFloat("CindralPrimaryIntensity"), 0.75f);
    EXPECT_EQ(Team().GetPrimaryColor(), primary);
    EXPECT_TRUE(near(Team().GetSecondaryColor(), navy));

    Engine::GameObject* bare = MenuPart("Primary/Swatches")->CreateChild("Bare");
    bare->AddComponent<Engine::RectTransform>();
    bare->AddComponent<Engine::Image>();
    bare->AddComponent<Engine::Button>();
    menu->Initialize();
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"Bare", "child image"}), 1) << log.Text();
    Press("Primary/Swatches/Bare");
    EXPECT_EQ(Team().GetPrimaryColor(), primary);
}

// What: the commanders' mission marker at the hub's start. Actions: the marker initialised with
// the tutorial's return ended or not. Expected: active exactly when it has ended.
TEST_F(TeamWindowTest, TheMissionMarkerIsActiveExactlyWhenTheTutorialReturnHasEnded)
{
    Hub::UIStarholdForgewrightMission* marker = UIStarhold::uiForgewrightMission.Get();
    ASSERT_NE(marker, nullptr);
    for (bool ended : {false, true, false}) {
        Hub().story->tutorialBackEnded = ended;
        marker->Initialize();
        EXPECT_EQ(marker->GetGameObject()->ActiveSelf(), ended) << ended;
    }
}

} // namespace
} // namespace HubRootTests
