#include "ui/contexts/ContextsFixture.h"

#include "config/GameConfigSettings.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/content/ContentRegistry.h"
#include "platform/serialization/TypeRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"
#include "ui/contexts/ContextsContent.h"
#include "ui/contexts/GameContextBehaviourControllerHelperOpen.h"
#include "ui/contexts/GameContextBehaviourFmodSetTempMasterVolume.h"
#include "ui/contexts/GameContextBehaviourFmodUpdateMusicVolume.h"
#include "ui/contexts/GameContextBehaviourFmodUpdateSfxVolume.h"
#include "ui/contexts/GameContextBehaviourOpenCanticleDisable.h"
#include "ui/contexts/GameContextBehaviourRegistry.h"
#include "ui/contexts/GameContextBehaviourSelectableSave.h"

#include <vector>

namespace Cindral::Contexts::Testing {
namespace {

using Boot::GameConfigSettings;
using Legend = GameContextBehaviourControllerHelperOpen;
using CanticleFlag = Dungeon::UI::InputInterpreterUICanticle;
using CameraFlag = Dungeon::UI::InputInterpreterGamepadCamera;

class ContextBehaviourTest : public ContextsTest {
protected:
    int OneShots(std::string_view path)
    {
        auto& recorder = dynamic_cast<Brasswick::Engine::RecordingAudioBackend&>(app.Audio().Backend());
        int count = 0;
        for (const auto& call : recorder.Calls()) {
            if (call.kind == Brasswick::Engine::AudioCall::Kind::OneShot && call.path == path) ++count;
        }
        return count;
    }
    void SetInteractable(std::string_view path, bool value)
    {
        if (auto* selectable = Find<Brasswick::Engine::Selectable>(path)) selectable->SetInteractable(value);
    }
};

// What is tested: opening at once, the later of two entries for one slot, and closing that
// empties only the listed slots.
TEST_F(ContextBehaviourTest, TheLegendOpensWithItsSkinAndClosingEmptiesOnlyItsSlots)
{
    ASSERT_TRUE(legend);
    ControllerManager::SetControllerType(Type::GAMEPAD);
    legend->SetAction5("Kept", Glyph::G_HOME);
    Legend behaviour(0);
    behaviour.SetSkin(Legend::SKIN::SKIN_2).SetAction3("First", Glyph::G_SUBMIT).SetAction3("Second", Glyph::G_CANCEL);
    behaviour.SetAction1("One", Glyph::G_LEFT_STICK);

    behaviour.Enable(INDEX::SUB1);
    EXPECT_TRUE(LegendShown());
    EXPECT_EQ(ShownSkin(), 2);
    EXPECT_EQ(legend->GetAction(3).text, "Second");
    EXPECT_EQ(legend->GetAction(3).globalAction, Glyph::G_CANCEL);
    EXPECT_EQ(legend->GetAction(1).text, "One");

    behaviour.Disable(INDEX::SUB1);
    EXPECT_FALSE(LegendShown());
    EXPECT_FALSE(ControllerManager::ControllerHelperIsOpened());
    for (int slot : {1, 3}) {
        EXPECT_EQ(legend->GetAction(slot).text, "") << slot;
        EXPECT_EQ(legend->GetAction(slot).globalAction, Glyph::NONE) << slot;
    }
    EXPECT_EQ(legend->GetAction(5).text, "Kept");

    // Removing the layer closes it as Disable in the main slot does.
    behaviour.Enable(INDEX::MAIN);
    ASSERT_TRUE(LegendShown());
    behaviour.RemoveLayer();
    EXPECT_FALSE(LegendShown());
    EXPECT_EQ(legend->GetAction(3).text, "");
}

// What is tested: a frame delay opens later, a Disable before then cancels it, and without a
// time manager it never opens.
TEST_F(ContextBehaviourTest, ADelayedLegendOpensFramesLaterUnlessDisabledFirst)
{
    ASSERT_TRUE(legend);
    ControllerManager::SetControllerType(Type::GAMEPAD);
    auto behaviour = std::make_shared<Legend>(3);
    behaviour->SetAction2("Later", Glyph::G_SUBMIT);

    behaviour->Enable(INDEX::MAIN);
    Frames(2);
    EXPECT_FALSE(LegendShown());
    Frames(2);
    EXPECT_TRUE(LegendShown());
    EXPECT_EQ(legend->GetAction(2).text, "Later");

    behaviour->Disable(INDEX::MAIN);
    behaviour->Enable(INDEX::MAIN);
    behaviour->Disable(INDEX::MAIN);
    Frames(6);
    EXPECT_FALSE(LegendShown());
    EXPECT_EQ(legend->GetAction(2).text, "");

    GameObject::DestroyImmediate(Object("TimeManager"));
    behaviour->Enable(INDEX::MAIN);
    Frames(6);
    EXPECT_FALSE(LegendShown());
}

// What is tested: under the mouse the legend is filled but hidden, and the switch to the
// gamepad shows it filled.
TEST_F(ContextBehaviourTest, UnderTheMouseTheLegendIsFilledHiddenAndTheGamepadShowsIt)
{
    ASSERT_TRUE(legend);
    for (Type device : {Type::MOUSE, Type::TOUCH}) {
        SCOPED_TRACE(static_cast<int>(device));
        ControllerManager::SetControllerType(device);
        GameContextSystem::SetContext(Context("GameContextWarning"), INDEX::MAIN);
        EXPECT_FALSE(LegendShown());
        EXPECT_EQ(legend->GetAction(1).text, "Validate");
        ControllerManager::SetControllerType(Type::GAMEPAD);
        EXPECT_TRUE(LegendShown());
        EXPECT_EQ(ShownSkin(), 1);
        EXPECT_EQ(legend->GetAction(2).text, "Cancel");
        GameContextSystem::ResetContexts(true);
    }
}

// What is tested: texts are translated when a context builds its list, not when it opens.
TEST_F(ContextBehaviourTest, LegendTextsStayInTheLanguageOfTheirFirstUse)
{
    ASSERT_TRUE(legend);
    GameContextSystem::SetContext(Context("GameContextStarholdCampaign"), INDEX::MAIN);
    GameContextSystem::ResetContexts(true);
    ASSERT_TRUE(Brasswick::Engine::LocalizationManager::SetCurrentLanguage("French"));

    GameContextSystem::SetContext(Context("GameContextStarholdCampaign"), INDEX::MAIN);
    EXPECT_EQ(legend->GetAction(1).text, "Close");
    // A context first used now is built in French.
    GameContextSystem::SetContext(Context("GameContextStarholdCohortColor"), INDEX::MAIN);
    EXPECT_EQ(legend->GetAction(6).text, "Fermer");
}

// What is tested: the focus is saved on Disable and given back on Enable: the saved button
// while valid, else the nearest valid one (the first met on a tie), else nothing; not under
// the mouse; forgotten with the layer; a destroyed button counts as none.
TEST_F(ContextBehaviourTest, FocusMemoryRestoresTheSavedButtonOrTheNearestValidOne)
{
    ControllerManager::SetControllerType(Type::GAMEPAD);
    GameContextBehaviourSelectableSave memory(0);

    // First Enable: nothing saved, no focus set.
    Select(nullptr);
    memory.Enable(INDEX::MAIN);
    EXPECT_EQ(Selected(), nullptr);

    const struct {
        const char* name;
        const char* saved;
        std::vector<const char*> disabled;
        const char* expected; // nullptr: no focus
    } cases[] = {
        {"the saved button", "Buttons/Options", {}, "Buttons/Options"},
        {"the nearest when it cannot take the focus", "Buttons/Options", {"Buttons/Options"}, "Buttons/Play"},
        {"the nearest of the others", "Buttons/Credits", {"Buttons/Credits"}, "Buttons/Quit"},
        {"none when no button is valid", "Buttons/Options",
         {"Buttons/Play", "Buttons/Options", "Buttons/Credits", "Buttons/Quit", "Dialog/Event/Choice1", "Dialog/Event/Choice2"},
         nullptr},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        Select(Object(each.saved));
        memory.Disable(INDEX::MAIN);
        Select(nullptr);
        for (const char* path : each.disabled) SetInteractable(path, false);
        memory.Enable(INDEX::MAIN);
        EXPECT_EQ(Selected(), each.expected ? Object(each.expected) : nullptr);
        for (const char* path : each.disabled) SetInteractable(path, true);
    }

    // On equal distance the one met first in the list (the last registered) wins.
    Object("Buttons/Quit")->GetTransform().SetPosition({500.0f, 0.0f, 0.0f});
    Select(Object("Buttons/Credits"));
    memory.Disable(INDEX::MAIN);
    SetInteractable("Buttons/Credits", false);
    Select(nullptr);
    memory.Enable(INDEX::MAIN);
    EXPECT_EQ(Selected(), Object("Buttons/Quit"));
    SetInteractable("Buttons/Credits", true);

    // Under the mouse the restore does nothing.
    Select(Object("Buttons/Play"));
    memory.Disable(INDEX::MAIN);
    ControllerManager::SetControllerType(Type::MOUSE);
    Select(nullptr);
    memory.Enable(INDEX::MAIN);
    EXPECT_EQ(Selected(), nullptr);
    ControllerManager::SetControllerType(Type::GAMEPAD);

    // The layer removed forgets it.
    memory.RemoveLayer();
    memory.Enable(INDEX::MAIN);
    EXPECT_EQ(Selected(), nullptr);

    // A destroyed button counts as none saved.
    Select(Object("Buttons/Options"));
    memory.Disable(INDEX::MAIN);
    GameObject::DestroyImmediate(Object("Buttons/Options"));
    Select(nullptr);
    memory.Enable(INDEX::MAIN);
    EXPECT_EQ(Selected(), nullptr);
}

// What is tested: the mission screen's first focus takes the first valid selectable whatever
// is selected; the event dialog's first choice gets the focus only when nothing has it.
TEST_F(ContextBehaviourTest, FirstFocusAndFirstEventChoiceActOnlyUnderTheGamepad)
{
    ASSERT_TRUE(dialog);
    IGameContext* mission = Context("GameContextStarholdMission");
    IGameContext* event = Context("GameContextExplorationEvent");

    ControllerManager::SetControllerType(Type::GAMEPAD);
    Select(Object("Buttons/Quit"));
    SetInteractable("Dialog/Event/Choice2", false);
    GameContextSystem::SetContext(mission, INDEX::MAIN);
    // The last registered valid selectable comes first.
    EXPECT_EQ(Selected(), Object("Dialog/Event/Choice1"));
    GameContextSystem::ResetContexts(true);
    SetInteractable("Dialog/Event/Choice2", true);
    // A selectable the navigation cannot reach is no focus target either.
    auto* unreachable = Find<Brasswick::Engine::Selectable>("Dialog/Event/Choice2");
    ASSERT_NE(unreachable, nullptr);
    unreachable->GetNavigation().mode = Brasswick::Engine::Navigation::Mode::None;
    GameContextSystem::SetContext(mission, INDEX::MAIN);
    EXPECT_EQ(Selected(), Object("Dialog/Event/Choice1"));
    GameContextSystem::ResetContexts(true);
    unreachable->GetNavigation().mode = Brasswick::Engine::Navigation::Mode::Automatic;
    // What the focus memory saved on that reset must not leak into the cases below.
    mission->RemoveLayer();

    const struct {
        const char* name;
        Type device;
        const char* selected;
        bool choices;
        const char* expected;
    } cases[] = {
        {"nothing selected", Type::GAMEPAD, nullptr, true, "Dialog/Event/Choice1"},
        {"a button already selected", Type::GAMEPAD, "Buttons/Quit", true, "Buttons/Quit"},
        {"a dialog without choices", Type::GAMEPAD, nullptr, false, nullptr},
        {"the mouse", Type::MOUSE, nullptr, true, nullptr},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        ControllerManager::SetControllerType(each.device);
        dialog->actions.clear();
        if (each.choices) dialog->actions = {Choice("Dialog/Event/Choice1"), Choice("Dialog/Event/Choice2")};
        Select(each.selected ? Object(each.selected) : nullptr);
        GameContextSystem::SetContext(event, INDEX::MAIN);
        EXPECT_EQ(Selected(), each.expected ? Object(each.expected) : nullptr);
        GameContextSystem::ResetContexts(true);
        // What the focus memory saved on that reset must not leak into the next case.
        event->RemoveLayer();
    }

    ControllerManager::SetControllerType(Type::MOUSE);
    Select(Object("Buttons/Quit"));
    GameContextSystem::SetContext(mission, INDEX::MAIN);
    EXPECT_EQ(Selected(), Object("Buttons/Quit"));
}

// What is tested: the dialogue ducks the music to 72 % in 1.5 s; disabled half a second in,
// it returns from the bus's current value to the setting in 2 s. Settings never change.
TEST_F(ContextBehaviourTest, TheDialogueDucksTheMusicAndDisablingReturnsFromTheCurrentValue)
{
    GameConfigSettings::SetVolumeMusic(0.5f);
    ASSERT_NEAR(Bus("Bus:/Music"), 0.5f, 1e-4f);
    IGameContext* dialogue = Context("GameContextDialog");

    GameContextSystem::SetContext(dialogue, INDEX::MAIN);
    Frames(15);
    const float halfway = Bus("Bus:/Music");
    EXPECT_LT(halfway, 0.5f);
    EXPECT_GT(halfway, 0.36f);
    Frames(31);
    EXPECT_NEAR(Bus("Bus:/Music"), 0.36f, 1e-3f);

    GameContextSystem::ResetContexts(true);
    GameContextSystem::SetContext(dialogue, INDEX::MAIN);
    Frames(15);
    const float atDisable = Bus("Bus:/Music");
    GameContextSystem::ResetContexts(true);
    Frames(1);
    // From where the bus stood, not from the target nor the setting.
    EXPECT_GT(Bus("Bus:/Music"), atDisable - 1e-3f);
    EXPECT_LT(Bus("Bus:/Music"), atDisable + 0.02f);
    Frames(45);
    EXPECT_LT(Bus("Bus:/Music"), 0.5f - 1e-3f);
    Frames(16);
    EXPECT_NEAR(Bus("Bus:/Music"), 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(GameConfigSettings::VolumeMusic(), 0.5f);
}

// What is tested: the soundtrack window brings the master bus to full and mutes music and
// effects in 1.5 s, then gives back the player's three settings in 2 s.
TEST_F(ContextBehaviourTest, TheSoundtrackMutesMusicAndEffectsAndGivesBackTheSettings)
{
    GameConfigSettings::SetVolumeMaster(0.8f);
    GameConfigSettings::SetVolumeMusic(0.6f);
    GameConfigSettings::SetVolumeSfx(0.7f);
    GameContextSystem::SetContext(Context("GameContextMainMenuSoundtrack"), INDEX::MAIN);
    Frames(46);
    EXPECT_NEAR(Bus("Bus:/"), 1.0f, 1e-3f);
    EXPECT_NEAR(Bus("Bus:/Music"), 0.0f, 1e-3f);
    EXPECT_NEAR(Bus("Bus:/SFX_MASTER"), 0.0f, 1e-3f);

    GameContextSystem::ResetContexts(true);
    Frames(61);
    EXPECT_NEAR(Bus("Bus:/"), 0.8f, 1e-3f);
    EXPECT_NEAR(Bus("Bus:/Music"), 0.6f, 1e-3f);
    EXPECT_NEAR(Bus("Bus:/SFX_MASTER"), 0.7f, 1e-3f);
}

// What is tested: a ducking context replaced in its slot by another of the same class: the
// second stops the first's return at once and starts from the stored setting.
TEST_F(ContextBehaviourTest, ASecondDuckingContextStartsFromTheSettingNotTheBus)
{
    GameConfigSettings::SetVolumeMusic(0.5f);
    GameContextSystem::SetContext(Context("GameContextDialog"), INDEX::MAIN);
    Frames(46);
    ASSERT_NEAR(Bus("Bus:/Music"), 0.36f, 1e-3f);
    GameContextSystem::SetContext(Context("GameContextMainMenuSoundtrack"), INDEX::MAIN);
    Frames(1);
    // One frame down from 0.5 towards silence: well above where the dialogue had it.
    EXPECT_GT(Bus("Bus:/Music"), 0.45f);
    EXPECT_LT(Bus("Bus:/Music"), 0.5f);
    Frames(46);
    EXPECT_NEAR(Bus("Bus:/Music"), 0.0f, 1e-3f);
}

TEST_F(ContextBehaviourTest, VolumeArgumentsAreClampedToZeroOne)
{
    const struct {
        float given;
        float kept;
    } cases[] = {{-0.5f, 0.0f}, {0.28f, 0.28f}, {1.7f, 1.0f}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.given);
        EXPECT_FLOAT_EQ(GameContextBehaviourFmodSetTempMasterVolume(each.given).value, each.kept);
        EXPECT_FLOAT_EQ(GameContextBehaviourFmodUpdateMusicVolume(each.given).percent, each.kept);
        EXPECT_FLOAT_EQ(GameContextBehaviourFmodUpdateSfxVolume(each.given).percent, each.kept);
    }
}

// What is tested: the hub shortcuts play their sound and select a screen with the glitch once
// per press; nothing while the hub is locked, after Disable, or once the hub has unloaded.
TEST_F(ContextBehaviourTest, HubShortcutsSelectOneScreenPerPressWithTheGlitch)
{
    ASSERT_TRUE(nav);
    std::vector<std::pair<Hub::UIStarholdNavButton*, bool>> shown;
    nav->onDisplay = [&](Hub::UIStarholdNavButton* button, bool glitch) { shown.emplace_back(button, glitch); };
    ControllerManager::SetControllerType(Type::GAMEPAD);
    IGameContext* mission = Context("GameContextStarholdMission");
    GameContextSystem::SetContext(mission, INDEX::MAIN);
    // Enabled a second time without a Disable: still one screen per press.
    mission->Enable(INDEX::MAIN);

    ControllerManager::OnGamepadButtonDown.Invoke(MAPPING::LEFT_SHOULDER_1);
    EXPECT_EQ(SelectedNav(), nav->btnShop.Get());
    ControllerManager::OnGamepadButtonDown.Invoke(MAPPING::RIGHT_SHOULDER_1);
    EXPECT_EQ(SelectedNav(), nav->btnTeam.Get());
    ControllerManager::OnGamepadButtonDown.Invoke(MAPPING::DPAD_UP);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], std::make_pair(nav->btnShop.Get(), true));
    EXPECT_EQ(shown[1], std::make_pair(nav->btnTeam.Get(), true));
    EXPECT_EQ(OneShots("event:/UI/M_UI_HUB_Gros_Boutons"), 2);

    Hub::UIStarhold::isLocked = true;
    ControllerManager::OnGamepadButtonDown.Invoke(MAPPING::LEFT_SHOULDER_1);
    Hub::UIStarhold::isLocked = false;
    GameContextSystem::ResetContexts(true);
    ControllerManager::OnGamepadButtonDown.Invoke(MAPPING::LEFT_SHOULDER_1);
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_EQ(SelectedNav(), nav->btnTeam.Get());
    EXPECT_EQ(OneShots("event:/UI/M_UI_HUB_Gros_Boutons"), 2);

    // The hub gone: its bar reads none, the press only plays its sound.
    GameContextSystem::SetContext(mission, INDEX::MAIN);
    GameObject::DestroyImmediate(Object("Nav"));
    ControllerManager::OnGamepadButtonDown.Invoke(MAPPING::LEFT_SHOULDER_1);
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error), 0);
}

// What is tested: the stick switch and the cursor flag follow their contexts only with a
// camera task; the canticle switch sets its value, then the opposite.
TEST_F(ContextBehaviourTest, CameraAndCanticleSwitchesFollowTheirContexts)
{
    // No camera task: the flag stays as it was.
    CameraFlag::SetCameraDisable(true);
    GameContextSystem::SetContext(Context("GameContextBattleControlInitiativeBar"), INDEX::MAIN);
    GameContextSystem::ResetContexts(true);
    EXPECT_TRUE(CameraFlag::IsCameraDisable());
    CameraFlag::SetCameraDisable(false);
    GameContextSystem::SetContext(Context("GameContextBattleControlInitiativeBar"), INDEX::MAIN);
    EXPECT_FALSE(CameraFlag::IsCameraDisable());
    GameContextSystem::ResetContexts(true);

    auto task = UseCameraTask();
    GameContextSystem::SetContext(Context("GameContextBattleControlInitiativeBar"), INDEX::MAIN);
    EXPECT_TRUE(CameraFlag::IsCameraDisable());
    GameContextSystem::ResetContexts(true);
    EXPECT_FALSE(CameraFlag::IsCameraDisable());

    for (const char* name : {"GameContextBattleDeploy", "GameContextBattleSkillAttackSingleTarget"}) {
        SCOPED_TRACE(name);
        GameContextSystem::SetContext(Context(name), INDEX::MAIN);
        EXPECT_TRUE(task->IsShowGamepadCursor());
        GameContextSystem::ResetContexts(true);
        EXPECT_FALSE(task->IsShowGamepadCursor());
    }

    for (bool disabling : {true, false}) {
        SCOPED_TRACE(disabling);
        GameContextBehaviourOpenCanticleDisable canticle(disabling);
        canticle.Enable(INDEX::MAIN);
        EXPECT_EQ(CanticleFlag::IsUICanticleDisable(), disabling);
        canticle.Disable(INDEX::MAIN);
        EXPECT_EQ(CanticleFlag::IsUICanticleDisable(), !disabling);
    }
}

// What is tested: a context disabled twice (a layer pushed over it, then a reset that
// disables every layer) closes its legend again, saves the focus again and heads the music
// back to the setting, without an error.
TEST_F(ContextBehaviourTest, DisabledTwiceEveryBehaviourAcceptsIt)
{
    ControllerManager::SetControllerType(Type::GAMEPAD);
    GameConfigSettings::SetVolumeMusic(0.5f);
    IGameContext* menu = Context("GameContextMainMenu");
    GameContextSystem::SetContext(menu, INDEX::MAIN);
    GameContextSystem::SetContext(Context("GameContextDialog"), INDEX::SUB1);
    Select(Object("Buttons/Play"));
    Frames(46);
    GameContextSystem::AddLayer(Context("GameContextWarning"), INDEX::MAIN);
    ASSERT_TRUE(LegendShown());
    Select(Object("Buttons/Quit"));
    GameContextSystem::ResetContexts(true);
    EXPECT_FALSE(LegendShown());
    EXPECT_EQ(legend->GetAction(1).text, "");
    Frames(61);
    EXPECT_NEAR(Bus("Bus:/Music"), 0.5f, 1e-3f);

    // The second save overwrote the first.
    Select(nullptr);
    GameContextSystem::SetContext(menu, INDEX::MAIN);
    EXPECT_EQ(Selected(), Object("Buttons/Quit"));
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error), 0);
}

// What is tested: bad entries of a definition are errors naming the file and field and are
// skipped; the rest of the list stands; a term without a text shows the term.
TEST_F(ContextBehaviourTest, BadDefinitionEntriesAreNamedAndSkipped)
{
    auto entry = [](std::string behaviourClass) {
        ContextBehaviourEntry made;
        made.behaviourClass = std::move(behaviourClass);
        return made;
    };
    const struct {
        const char* name;
        ContextBehaviourEntry bad;
        const char* field;
    } cases[] = {
        {"class", entry("GameContextBehaviourTeleport"), "behaviours[0].class"},
        {"skin", [&] { auto e = entry("GameContextBehaviourControllerHelperOpen"); e.skin = "SKIN_3"; return e; }(),
         "behaviours[0].skin"},
        {"mapping", [&] { auto e = entry("GameContextBehaviourGoToStarholdTech"); e.mapping = "SHOULDER"; return e; }(),
         "behaviours[0].mapping"},
        {"cursor state",
         [&] { auto e = entry("GameContextBehaviourCameraShowGamepadCursor"); e.state = "AIM"; return e; }(),
         "behaviours[0].state"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const int before = log.Count(Brasswick::Engine::LogType::Error);
        const auto built = GameContextBehaviourRegistry::Build("GameContextBroken",
                                                               {each.bad, entry("GameContextBehaviourSelectableSave")});
        EXPECT_EQ(built.classes, std::vector<std::string>{"GameContextBehaviourSelectableSave"});
        EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error), before + 1);
        EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error,
                            {"definitions/ui/contexts/GameContextBroken.json", each.field}),
                  1);
    }

    // A bad legend slot or glyph drops that slot only.
    auto legendEntry = entry("GameContextBehaviourControllerHelperOpen");
    legendEntry.actions = {{"ACTION_9", "UI/BtnClose", "G_CANCEL"},
                           {"ACTION_2", "UI/BtnClose", "G_TRIGGER"},
                           {"ACTION_3", "Missing/Term", "G_SUBMIT"}};
    const auto built = GameContextBehaviourRegistry::Build("GameContextBroken", {legendEntry});
    ASSERT_EQ(built.behaviours.size(), 1u);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"GameContextBroken.json", "actions[0].slot"}), 1);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"GameContextBroken.json", "actions[1].glyph"}), 1);
    auto* legendBehaviour = dynamic_cast<Legend*>(built.behaviours.front().get());
    ASSERT_NE(legendBehaviour, nullptr);
    ASSERT_EQ(legendBehaviour->actions.size(), 1u);
    EXPECT_EQ(legendBehaviour->actions.front().text, "Missing/Term");
}

// What is tested: a context class whose definition did not load is named in an error.
TEST_F(ContextBehaviourTest, AContextClassWithoutItsDefinitionIsNamed)
{
    Brasswick::Engine::TypeRegistry types;
    Brasswick::Engine::ContentRegistry empty(types);
    EXPECT_EQ(ContextsContent::CheckDefinitions(empty), 62);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"GameContextStarholdTech", "no definition"}), 1);
}

// What is tested: with no legend registered, no event system and no dialog, contexts switch
// without an error and change nothing they cannot reach.
TEST_F(ContextBehaviourTest, MissingLegendEventSystemAndDialogAreSkippedSilently)
{
    ControllerManager::SetControllerType(Type::GAMEPAD);
    ControllerManager::SetControllerHelper(nullptr);
    GameObject::DestroyImmediate(Object("Dialog"));
    GameObject::DestroyImmediate(Object("EventSystem"));
    for (const char* name : {"GameContextExplorationEvent", "GameContextWarning", "GameContextMainMenu"}) {
        GameContextSystem::SetContext(Context(name), INDEX::MAIN);
        GameContextSystem::AddLayer(Context("GameContextInfo"), INDEX::MAIN);
        GameContextSystem::RemoveLayer(Context("GameContextInfo"), true);
    }
    GameContextSystem::ResetContexts(true);
    EXPECT_FALSE(ControllerManager::ControllerHelperIsOpened());
    EXPECT_EQ(legend->GetAction(1).text, "");
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error), 0);
}

} // namespace
} // namespace Cindral::Contexts::Testing
