// The 3D buttons of the ship's team deck on their shipped templates, driven through the pointer
// and a camera looking at the slot: a team of two commanders, the commander button's highlight,
// events and click guards; the troop button's press and release by troop kind; what the troop
// slots show; and listeners that leave when they are disabled or destroyed.

#include "saves/CampaignFixture.h"
#include "support/AppTicks.h"
#include "support/GameContent.h"

#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/GameSystems/Contexts/IGameContext.h"
#include "framework/sound/FmodExtensions.h"
#include "platform/audio/AudioCall.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"

#include "framework/GameSystems/Contexts/GameContextIndex.h"
#include "hub/EntityData.h"
#include "hub/ForgewrightData.h"
#include "hub/HUDStarholdTeamSlotButton.h"
#include "hub/HUDStarholdTeamTroopSlotButton.h"
#include "hub/StarholdTeamSlot.h"
#include "hub/TroopBlueprint.h"
#include "hub/UIStarhold.h"
#include "platform/physics/ColliderPointer.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ScriptedPointer.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/window/Screen.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveDataStarholdTeam.h"
#include "saves/SaveManager.h"
#include "entities/ForgewrightDataBase.h"
#include "scene/NodeHalvanniVanguardVanthornSwitch.h"
#include "scene/StarholdTroopSlot.h"
#include "ui/UITutoStoryManager.h"
#include "ui/contexts/GameContextStarholdCohort.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace SaveTests {
namespace {

using Brasswick::Engine::GameObject;
using Brasswick::GameSystems::Contexts::GameContextIndex;
using Cindral::Contexts::GameContextStarholdCohort;
using Cindral::Hub::EntityData;
using Cindral::Hub::HUDStarholdTeamSlotButton;
using Cindral::Hub::HUDStarholdTeamTroopSlotButton;
using Cindral::Hub::StarholdTeamSlot;
using Cindral::Hub::TroopBlueprint;
using Cindral::Hub::UIStarhold;
using Cindral::Scene::StarholdTroopSlot;
using Cindral::UI::UITutoStoryManager;
using Journal = std::vector<std::string>;

constexpr const char* kRollover = "event:/UI/M_UI_SFX_rollover_sur_personnages";

Journal& Heard()
{
    static Journal journal;
    return journal;
}

// An information panel as the team screen has them: it hears the buttons while it is enabled.
// Commanders are noted by their place in the hub team list, troops by their definition.
class SlotListener : public Brasswick::Engine::Component {
public:
    void OnEnable() override
    {
        HUDStarholdTeamSlotButton::OnEnter.Add({this, &SlotListener::Entered});
        HUDStarholdTeamSlotButton::OnExit.Add({this, &SlotListener::Exited});
        HUDStarholdTeamSlotButton::OnBtnSlotClick.Add({this, &SlotListener::Clicked});
        HUDStarholdTeamTroopSlotButton::OnEnter.Add({this, &SlotListener::TroopEntered});
        HUDStarholdTeamTroopSlotButton::OnExit.Add({this, &SlotListener::TroopExited});
    }
    void OnDisable() override { Leave(); }
    void OnDestroy() override { Leave(); }

private:
    void Leave()
    {
        HUDStarholdTeamSlotButton::OnEnter.Remove({this, &SlotListener::Entered});
        HUDStarholdTeamSlotButton::OnExit.Remove({this, &SlotListener::Exited});
        HUDStarholdTeamSlotButton::OnBtnSlotClick.Remove({this, &SlotListener::Clicked});
        HUDStarholdTeamTroopSlotButton::OnEnter.Remove({this, &SlotListener::TroopEntered});
        HUDStarholdTeamTroopSlotButton::OnExit.Remove({this, &SlotListener::TroopExited});
    }
    void Entered(std::shared_ptr<EntityData> record)
    {
        const auto& team = Cindral::Saves::SaveDataStarholdTeam::Current()->forgewrightsData;
        int index = -1;
        for (std::size_t i = 0; i < team.size(); ++i) {
            if (team[i] == record) index = static_cast<int>(i);
        }
        Note("enter " + std::to_string(index));
    }
    void Exited() { Note("exit"); }
    void Clicked(int index) { Note("click " + std::to_string(index)); }
    void TroopEntered(std::shared_ptr<EntityData> record, bool right)
    {
        Note("troop enter " + (record && record->baseData ? record->baseData->name : std::string("none")) + Panel(right));
    }
    void TroopExited(bool right) { Note("troop exit" + Panel(right)); }

    static std::string Panel(bool right) { return right ? " right" : " left"; }
    void Note(const std::string& what) { Heard().push_back(GetGameObject()->Name() + ": " + what); }
};

// A campaign of two commanders with the team screen's context on top, the audio recorded, and a
// camera and a scripted pointer on the slot under test.
class TeamSlotButtonTest : public CampaignTest {
protected:
    using GameContextSystem = Brasswick::GameSystems::Contexts::GameContextSystem;

    TeamSlotButtonTest()
    {
        Heard().clear();
        EXPECT_TRUE(GameContent::RegisterComponents(app->Components()));
        system = content.Named<GameContextSystem>("GameContextSystem");
        if (system) {
            system->SetupInstance();
            GameContextSystem::Load();
        }
        Cindral::Scene::FmodExtensions::disable = false;
        auto& team = *Hub().team;
        for (const char* name : {"Forgewright_Aldren", "Forgewright_Maelis"}) {
            team.AddForgewright(std::dynamic_pointer_cast<Cindral::Hub::ForgewrightData>(
                EntityData::Create(content.Named<Cindral::Dungeon::Entities::ForgewrightDataBase>(name))));
        }
        EXPECT_EQ(team.forgewrightsData.size(), 2u);
        GameContextSystem::SetContext(GameContextStarholdCohort::Instance(), GameContextIndex::MAIN);
        EXPECT_TRUE(GameContextSystem::HasContext(GameContextStarholdCohort::Instance(), -1));
        UIStarhold::IsLocked(false);

        // The slot stands at the origin; the camera looks at it down +z through the screen's centre.
        Brasswick::Engine::Screen::SetResolution(200, 100, false);
        GameObject* eye = app->Scenes().GetActiveScene()->CreateGameObject("Eye");
        eye->GetTransform().SetPosition({0, 1, -10});
        eye->AddComponent<Brasswick::Engine::Camera>()->isMain = true;
        app->Physics().Pointer().SetSource(&pointer);
        panel = app->Scenes().GetActiveScene()->CreateGameObject("Panel")->AddComponent<SlotListener>();
        Frames(1);
        Recorder().Clear();
    }
    ~TeamSlotButtonTest() override
    {
        app->Physics().Pointer().SetSource(nullptr);
        UIStarhold::IsLocked(false);
        HUDStarholdTeamSlotButton::OnEnter.Clear();
        HUDStarholdTeamSlotButton::OnExit.Clear();
        HUDStarholdTeamSlotButton::OnBtnSlotClick.Clear();
        HUDStarholdTeamTroopSlotButton::OnEnter.Clear();
        HUDStarholdTeamTroopSlotButton::OnExit.Clear();
        Brasswick::Engine::Screen::Reset();
        if (system) {
            for (const auto& asset : system->availableContexts) {
                if (auto* context = dynamic_cast<Brasswick::GameSystems::Contexts::IGameContext*>(asset.get())) {
                    context->SetInstance(nullptr);
                }
            }
        }
        GameContextSystem::SetInstance(nullptr);
        Heard().clear();
    }

    // A new object from its shipped template, one frame on.
    template <class T>
    T* Make(std::string_view templatePath)
    {
        GameObject* object = app->Scenes().Instantiate(templatePath);
        EXPECT_NE(object, nullptr) << templatePath;
        TickFrames(*app, 1);
        T* made = object ? object->GetComponent<T>() : nullptr;
        EXPECT_NE(made, nullptr) << templatePath;
        return made;
    }
    void Frames(int count) { TickFrames(*app, count); }
    Brasswick::Engine::RecordingAudioBackend& Recorder()
    {
        return dynamic_cast<Brasswick::Engine::RecordingAudioBackend&>(app->Audio().Backend());
    }
    // The rollover one-shots since the last call, and the objects they followed.
    Journal TakeRollovers()
    {
        Journal followed;
        for (const Brasswick::Engine::AudioCall& call : Recorder().Calls()) {
            if (call.kind == Brasswick::Engine::AudioCall::Kind::OneShotAttached && call.path == kRollover) {
                followed.push_back(call.attachedObject);
            }
        }
        Recorder().Clear();
        return followed;
    }

    // A commander position on its template, holding the team's commander at that index.
    StarholdTeamSlot* TeamSlot(int index)
    {
        auto* slot = Make<StarholdTeamSlot>("Hub/TeamSlot");
        slot->Init(index);
        return slot;
    }
    template <class Button>
    GameObject* RolloverOf(Brasswick::Engine::Component* slot)
    {
        return slot->GetGameObject()->GetComponentInChildren<Button>()->Rollover();
    }
    void Unlock(const char* blueprint)
    {
        auto found = content.Named<TroopBlueprint>(blueprint);
        ASSERT_NE(found, nullptr) << blueprint;
        Hub().team->UnlockedTroop(found);
    }

    // Pointer moves: over the slot, off it to the sky, and a press and release where it is.
    void Point() { Move({100, 50}); }
    void Away() { Move({100, 99}); }
    void Press()
    {
        pointer.Press();
        Frames(1);
    }
    void Release()
    {
        pointer.Release();
        Frames(1);
    }
    void Click()
    {
        Press();
        Release();
    }
    void Move(glm::vec2 position)
    {
        pointer.MoveTo(position);
        Frames(1);
    }
    // What the panel heard since the last call.
    Journal Take()
    {
        Journal heard = Heard();
        Heard().clear();
        return heard;
    }
    std::size_t RolloverSounds() { return TakeRollovers().size(); }

    std::shared_ptr<GameContextSystem> system;
    Brasswick::Engine::ScriptedPointer pointer;
    SlotListener* panel = nullptr;
};

TEST_F(TeamSlotButtonTest, CommanderButtonHighlightsAndClicksOnlyWhenItMay)
{
    // Each row: a commander position holding the team's commander at that index, the hub's
    // state, then the pointer coming onto it, a click, and the pointer leaving.
    struct Case {
        const char* name;
        int index;
        std::function<void()> before;
        Journal pointed;
        bool highlighted;
        std::size_t sounds;
        Journal clicked;
        Journal left;
    };
    const Case cases[] = {
        {"hub locked by a window", 0, [] { UIStarhold::IsLocked(true); }, {}, false, 0, {}, {}},
        {"an empty position (a team of two)", 2, [] {}, {}, false, 0, {}, {}},
        {"a tutorial popup over the team screen", 1,
         [this] {
             Cindral::Dungeon::UI::StoryManager::StoryMessage line;
             line.name = "Characters/Archivist";
             line.text = "Story/TutoHubTeam";
             GameObject* made = app->Scenes().Instantiate("UI/TutoStoryPopup");
             auto* popup = made ? made->GetComponentInChildren<UITutoStoryManager>() : nullptr;
             ASSERT_NE(popup, nullptr) << "the hub's popup";
             popup->TryOpen(UITutoStoryManager::POSITION::MIDDLE, {line},
                            std::make_shared<Cindral::Saves::SaveDataStarholdStory::TutorialState>(), {});
         },
         {"Panel: enter 1"}, true, 1, {}, {"Panel: exit"}},
        {"the team screen on top", 1, [] {}, {"Panel: enter 1"}, true, 1, {"Panel: exit", "Panel: click 1"},
         {"Panel: exit"}},
        {"the first commander", 0, [] {}, {"Panel: enter 0"}, true, 1, {"Panel: exit", "Panel: click 0"},
         {"Panel: exit"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        StarholdTeamSlot* slot = TeamSlot(each.index);
        each.before();
        Recorder().Clear();

        Point();
        EXPECT_EQ(Take(), each.pointed);
        EXPECT_EQ(RolloverOf<HUDStarholdTeamSlotButton>(slot)->ActiveSelf(), each.highlighted);
        EXPECT_EQ(RolloverSounds(), each.sounds);
        Click();
        EXPECT_EQ(Take(), each.clicked);
        if (!each.clicked.empty()) EXPECT_FALSE(RolloverOf<HUDStarholdTeamSlotButton>(slot)->ActiveSelf());
        Away();
        EXPECT_EQ(Take(), each.left);
        EXPECT_FALSE(RolloverOf<HUDStarholdTeamSlotButton>(slot)->ActiveSelf());

        GameObject::DestroyImmediate(slot->GetGameObject());
        if (auto* popup = UITutoStoryManager::Instance.Get(); popup && popup->InProgress()) popup->Skip();
        UIStarhold::IsLocked(false);
        Frames(1);
        Take();
    }
}

TEST_F(TeamSlotButtonTest, CommanderButtonCarriesTheTeamListsCommander)
{
    // The panels show the team list's record at the slot's index, even after the list changed
    // under a slot filled earlier; the sound follows the button's object.
    StarholdTeamSlot* slot = TeamSlot(1);
    auto& team = Hub().team->forgewrightsData;
    std::swap(team[0], team[1]);
    std::shared_ptr<EntityData> heard;
    HUDStarholdTeamSlotButton::OnEnter.Add([&heard](std::shared_ptr<EntityData> record) { heard = record; });
    Point();
    EXPECT_EQ(heard, team[1]);
    EXPECT_NE(heard, slot->GetForgewrightData());
    EXPECT_EQ(TakeRollovers(), Journal{"Button"});
}

TEST_F(TeamSlotButtonTest, TroopButtonShowsTheBestTroopOfAnUnlockedKindWhileHeld)
{
    // Each row: the troops researched, a troop position of one kind, then the pointer resting
    // on it (nothing), a press and a release.
    struct Case {
        const char* name;
        const char* slotTemplate;
        std::vector<const char*> unlocked;
        bool locked;
        Journal pressed;
        Journal released;
    };
    const Case cases[] = {
        {"a kind not researched", "Hub/TroopSlotDrudge", {"TroopBlueprint_Ranger"}, false, {}, {}},
        {"tier 2 without tier 1", "Hub/TroopSlotHalvanniRanger", {"TroopBlueprint_RangerVeteran"}, false, {}, {}},
        {"hub locked", "Hub/TroopSlotHalvanniRanger", {"TroopBlueprint_Ranger"}, true, {}, {}},
        {"tier 1", "Hub/TroopSlotHalvanniRanger", {"TroopBlueprint_Ranger"}, false,
         {"Panel: troop enter Troop_HalvanniRanger left"}, {"Panel: troop exit left"}},
        {"the highest tier researched", "Hub/TroopSlotHalvanniRanger", {"TroopBlueprint_Ranger", "TroopBlueprint_RangerVeteran"},
         false, {"Panel: troop enter Troop_HalvanniRangerVeteran left"}, {"Panel: troop exit left"}},
        {"the expansion's kind, on the right panel", "Hub/TroopSlotMorvaneInfiltrator", {"TroopBlueprint_MorvaneInfiltrator"},
         false, {"Panel: troop enter Troop_MorvaneInfiltrator right"}, {"Panel: troop exit right"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Hub().team->unlockedTroops.clear();
        for (const char* blueprint : each.unlocked) Unlock(blueprint);
        auto* slot = Make<StarholdTroopSlot>(each.slotTemplate);
        UIStarhold::IsLocked(each.locked);
        Recorder().Clear();

        Point();
        EXPECT_EQ(Take(), Journal{}) << "resting on a troop shows nothing";
        Press();
        EXPECT_EQ(Take(), each.pressed);
        EXPECT_EQ(RolloverOf<HUDStarholdTeamTroopSlotButton>(slot)->ActiveSelf(), !each.pressed.empty());
        EXPECT_EQ(RolloverSounds(), each.pressed.size());
        Release();
        EXPECT_EQ(Take(), each.released);
        EXPECT_FALSE(RolloverOf<HUDStarholdTeamTroopSlotButton>(slot)->ActiveSelf());
        Away();

        GameObject::DestroyImmediate(slot->GetGameObject());
        UIStarhold::IsLocked(false);
        Frames(1);
        Take();
    }
}

TEST_F(TeamSlotButtonTest, TroopSlotShowsItsModelOnceItsKindIsUnlocked)
{
    auto* drudge = Make<StarholdTroopSlot>("Hub/TroopSlotDrudge");
    auto* ranger = Make<StarholdTroopSlot>("Hub/TroopSlotHalvanniRanger");
    EXPECT_EQ(drudge->troopType, StarholdTroopSlot::TYPE::DRUDGE);
    EXPECT_EQ(ranger->troopType, StarholdTroopSlot::TYPE::HALVANNI_RANGER);
    Unlock("TroopBlueprint_Ranger");
    Unlock("TroopBlueprint_RangerVeteran");
    drudge->Refresh();
    ranger->Refresh();
    EXPECT_FALSE(drudge->Model()->ActiveSelf());
    EXPECT_EQ(drudge->GetData(), nullptr);
    EXPECT_TRUE(ranger->Model()->ActiveSelf());
    EXPECT_FALSE(ranger->UpgradedModel()->ActiveSelf()) << "the veterans' look comes at tier 3";
    auto record = ranger->GetData();
    ASSERT_NE(record, nullptr);
    EXPECT_NE(record, ranger->GetData()) << "a new record every time";

    // A kind's third tier brings its veterans' look in place of the first one; a kind without
    // that look keeps its model.
    auto third = std::make_shared<TroopBlueprint>();
    third->name = "TroopBlueprint_RangerThirdTier";
    third->type = StarholdTroopSlot::TYPE::HALVANNI_RANGER;
    third->tier = 3;
    third->troop = content.Named<TroopBlueprint>("TroopBlueprint_RangerVeteran")->troop;
    Hub().team->UnlockedTroop(third);
    auto drudgeThird = std::make_shared<TroopBlueprint>(*third);
    drudgeThird->type = StarholdTroopSlot::TYPE::DRUDGE;
    Unlock("TroopBlueprint_Drudge");
    Hub().team->UnlockedTroop(drudgeThird);
    ranger->Refresh();
    drudge->Refresh();
    EXPECT_FALSE(ranger->Model()->ActiveSelf());
    EXPECT_TRUE(ranger->UpgradedModel()->ActiveSelf());
    EXPECT_TRUE(drudge->Model()->ActiveSelf());

    // Outside a campaign nothing is unlocked, and a refresh hides the model again.
    Cindral::Saves::SaveManager::Unload();
    ranger->Refresh();
    EXPECT_FALSE(ranger->IsUnlocked());
    EXPECT_FALSE(ranger->Model()->ActiveSelf());
    EXPECT_FALSE(ranger->UpgradedModel()->ActiveSelf());
    EXPECT_EQ(ranger->GetData(), nullptr);
}

// What is tested: a vanguard stand's two looks, switched on its soldier model.
// Actions: a vanguard stand refreshed with tiers 1 and 2 of its kind unlocked, then tier 3.
// Expected: the normal parts with tiers 1-2, the upgraded ones (and the normal ones hidden)
//   from tier 3.
TEST_F(TeamSlotButtonTest, AVanguardStandSwitchesToItsUpgradedLookAtTierThree)
{
    auto* stand = Make<StarholdTroopSlot>("Tests/TroopSlotVanguard");
    auto* look = stand->GetGameObject()->GetComponentInChildren<Cindral::Scene::NodeHalvanniVanguardVanthornSwitch>(true);
    ASSERT_NE(look, nullptr);
    const auto tier = [&](int number) {
        auto blueprint = std::make_shared<TroopBlueprint>(*content.Named<TroopBlueprint>("TroopBlueprint_Vanguard"));
        blueprint->name = "TroopBlueprint_VanguardTier" + std::to_string(number);
        blueprint->tier = number;
        Hub().team->UnlockedTroop(blueprint);
    };
    tier(1);
    tier(2);
    stand->Refresh();
    EXPECT_TRUE(stand->Model()->ActiveSelf());
    EXPECT_TRUE(look->ToDisable()->ActiveSelf()) << "normal parts";
    EXPECT_FALSE(look->ToEnable()->ActiveSelf());
    EXPECT_FALSE(look->IsVanthorn());
    tier(3);
    stand->Refresh();
    EXPECT_FALSE(look->ToDisable()->ActiveSelf());
    EXPECT_TRUE(look->ToEnable()->ActiveSelf()) << "upgraded parts";
    EXPECT_TRUE(look->IsVanthorn());
    look->SetNormal();
    EXPECT_TRUE(look->ToDisable()->ActiveSelf());
    EXPECT_FALSE(look->ToEnable()->ActiveSelf());
}

TEST_F(TeamSlotButtonTest, ListenersThatLeftAreNotCalled)
{
    // A panel hears the buttons while enabled; disabled, then enabled again, then destroyed, it
    // hears nothing while away and nothing after its end (the sanitizer sees any call).
    StarholdTeamSlot* slot = TeamSlot(0);
    panel->SetEnabled(false);
    Point();
    Away();
    EXPECT_EQ(Take(), Journal{});
    panel->SetEnabled(true);
    Point();
    Away();
    EXPECT_EQ(Take(), (Journal{"Panel: enter 0", "Panel: exit"}));
    GameObject::DestroyImmediate(panel->GetGameObject());
    panel = nullptr;
    EXPECT_EQ(HUDStarholdTeamSlotButton::OnEnter.Count(), 0u);
    EXPECT_EQ(HUDStarholdTeamTroopSlotButton::OnExit.Count(), 0u);
    Point();
    Click();
    EXPECT_EQ(Take(), Journal{});
    EXPECT_NE(slot, nullptr);
}

} // namespace
} // namespace SaveTests
