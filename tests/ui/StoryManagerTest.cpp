/*
 * Runs a story window from a loaded test scene in a headless application, ticking it frame by
 * frame and checking what the player would see, hear and get focus on. The fixture resets the
 * shared static state, loads the scene, starts the context system and then initializes the
 * manager; each fixture test starts a story through it and drives it with validations, skips or
 * scripted input. Time moves by whole ticks, so an expectation reads as a state at a given moment
 * after the start. Story end is seen in three places: the static displayed flag, the context layer
 * and a counter raised by the callback. Two tests at the end work without the window, on voice
 * choice and on content loading.
 */
#include "support/DefinitionFolder.h"
#include "support/GameContent.h"
#include "support/LogCapture.h"

#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/input/DeviceEvent.h"
#include "platform/input/GamepadButton.h"
#include "platform/input/InputSystem.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestSupport.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIObjectPath.h"
#include "ui/Character.h"
#include "ui/StoryDialog.h"
#include "ui/StoryMessageConfig.h"
#include "ui/UIStarholdProgressiveTextMeshPro.h"
#include "ui/UIStoryMessage.h"
#include "ui/contexts/GameContextDialog.h"
#include "ui/input/ControllerManager.h"
#include "ui/mission/UIDungeonDialogStoryManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace Cindral::Dungeon::UI {
namespace {

using Brasswick::Engine::Time;
using Brasswick::GameSystems::Contexts::GameContextSystem;
using Message = StoryManager::StoryMessage;

// The mission screen's story window (manager, view, ribbon, continue button) over the shipped
// context system, with a dialog of three messages by two speakers; frames of 0.125 s.
class StoryTest : public ::testing::Test {
public:
    // All waits in these tests are multiples of this step, which a float holds exactly, so the
    // tick counts come out even.
    static constexpr float kFrame = 0.125f;

    StoryTest()
    {
        // The scale turns the fixed headless step into 0.125 s of game time per tick. It is
        // static, so the destructor puts it back to 1 for the tests that follow.
        Time::SetTimeScale(kFrame / Brasswick::Engine::Application::kHeadlessStep);
        // The flag, the controller state and the language outlive a test, so they are reset here
        // as well as in the destructor; a test then does not depend on which one ran before it.
        StoryManager::isDisplayed = false;
        Dungeon::UI::ControllerManager::ResetForTests();
        Brasswick::Engine::LocalizationManager::Reset();
        EXPECT_TRUE(Brasswick::Engine::LocalizationManager::SetCurrentLanguage("English"));
        // Component types must be known before the scene is loaded, since the scene is built from
        // them.
        EXPECT_TRUE(GameContent::RegisterComponents(app.Components()));
        std::string error;
        scene = app.Scenes().LoadScene("TestStoryWindow", Brasswick::Engine::LoadSceneMode::Additive, &error);
        EXPECT_NE(scene, nullptr) << error;
        GameContextSystem::Load();
        app.Tick();
        manager = Find<UIDungeonDialogStoryManager>("Canvas/StoryWindow");
        view = Find<UIStoryMessage>("Canvas/StoryWindow/View");
        // Find has already reported a missing manager as a failure. A constructor cannot use
        // ASSERT, so the null is stepped over here and each test body stops on its own
        // ASSERT_TRUE.
        if (manager) manager->Initialize();
        app.Tick();
        dialog = content.Named<Cindral::UI::StoryDialog>("StoryDialog_StoryTest");
        EXPECT_NE(dialog, nullptr);
        audio = dynamic_cast<Brasswick::Engine::RecordingAudioBackend*>(&app.Audio().Backend());
    }
    ~StoryTest() override
    {
        // The shutdown comes before the statics are cleared, so anything it leaves in them is
        // wiped too.
        app.Shutdown();
        GameContextSystem::SetInstance(nullptr);
        StoryManager::isDisplayed = false;
        StoryManager::staticConfig.reset();
        Dungeon::UI::ControllerManager::ResetForTests();
        Brasswick::Engine::LocalizationManager::Reset();
        Time::SetTimeScale(1.0f);
    }
    template <class T>
    T* Find(std::string_view path) const
    {
        Brasswick::Engine::GameObject* found = nullptr;
        // The first root that yields an object wins. An object that is not there and an object
        // without a T both end as null, with one failure that prints the path.
        for (auto* root : scene->GetRootGameObjects()) {
            if (!found) found = Brasswick::Engine::UIObjectPath::Find(*root, path);
        }
        T* part = found ? found->GetComponent<T>() : nullptr;
        EXPECT_NE(part, nullptr) << path;
        return part;
    }
    void Seconds(float seconds)
    {
        // Rounds to the nearest whole tick: 0.375 / 0.125 + 0.5 = 3.5, cut to 3 ticks. A wait
        // under half a frame would run none.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) app.Tick();
    }
    // Tests read this as a difference from a base taken before the story starts, so they do not
    // depend on how many layers the scene itself has.
    static int Layer() { return GameContextSystem::Instance()->layer; }
    static bool DialogOnTop() { return GameContextSystem::HasContext(Contexts::GameContextDialog::Instance()); }
    // The ribbon rests at 0 when it is in and at -220 when it is out.
    float Ribbon() const { return Find<Brasswick::Engine::RectTransform>("Canvas/StoryWindow/Ribbon")->AnchoredPosition().y; }
    std::string Text() const { return Find<Brasswick::Engine::Label>("Canvas/StoryWindow/View/Box/Text")->Text(); }
    std::string Whole(int index) const { return dialog->messages[index].GetText(); }
    // Voice starts since the given frame.
    std::vector<std::string> Voices(std::int64_t since) const
    {
        std::vector<std::string> paths;
        for (const auto& call : audio->PlayedSince(since)) {
            // With a start position of 0, rfind can match at the beginning and nowhere else, so
            // this is a prefix test. Sounds outside the voice folder are dropped and the order of
            // play is kept.
            if (call.path.rfind("event:/VO/", 0) == 0) paths.push_back(call.path);
        }
        return paths;
    }
    void Start(std::vector<Message> messages)
    {
        // The list arrives by value, so passing dialog->messages copies it and the dialog can be
        // started again and compared with afterwards. The callback counts rather than sets a flag,
        // so a second call would show.
        manager->StartStory(std::move(messages), [this] { ++ended; });
    }

    // Members are built in this order and destroyed in reverse: the log exists before the
    // application is built and, like the content, outlives it.
    LogCapture log;
    GameContent content;
    Brasswick::Engine::Application app{SceneTests::ContentDir()};
    Brasswick::Engine::Scene* scene = nullptr;
    UIDungeonDialogStoryManager* manager = nullptr;
    UIStoryMessage* view = nullptr;
    std::shared_ptr<Cindral::UI::StoryDialog> dialog;
    Brasswick::Engine::RecordingAudioBackend* audio = nullptr;
    int ended = 0;
};

// What is tested: a story from start to end on the mission screen's manager.
// Actions: start three messages; complete and validate each; validate past the last.
// Expected end state: a dialog layer and the ribbon while it runs, a validation during the
// typing completes the message (OnMessageEnd with its index), the next advances; past the last
// the layer goes, the ribbon slides out and the callback runs once, a frame later.
TEST_F(StoryTest, AStoryRunsOnItsOwnLayerMessageByMessageAndCallsBackAFrameAfterItsEnd)
{
    ASSERT_TRUE(manager && view && dialog);
    const int base = Layer();
    std::vector<int> completed;
    manager->OnMessageEnd.Add([&completed](int index) { completed.push_back(index); });
    Start(dialog->messages);
    EXPECT_TRUE(StoryManager::isDisplayed);
    EXPECT_EQ(Layer(), base + 1);
    EXPECT_TRUE(DialogOnTop());
    EXPECT_FLOAT_EQ(Ribbon(), -220.0f);
    // Progression counts the messages begun, not the index shown: 0 while the ribbon slides in, 1
    // during message 0, 3 during message 2.
    EXPECT_EQ(manager->GetProgression(), 0);
    Seconds(0.5f);
    EXPECT_NEAR(Ribbon(), 0.0f, 0.01f);
    EXPECT_EQ(manager->GetProgression(), 1);

    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        Seconds(1.5f);
        EXPECT_TRUE(view->InProgress());
        EXPECT_NE(Text(), Whole(index));
        // The first Validate acts on a message still typing: it fills in the text and reports the
        // index, but the progression stays. For index 1 it is 2 before and after.
        manager->Validate();
        EXPECT_EQ(Text(), Whole(index));
        EXPECT_EQ(manager->GetProgression(), index + 1);
        EXPECT_EQ(completed.back(), index);
        EXPECT_EQ(manager->IsLastMessage(), index == 2);
        Seconds(0.25f);
        // The text is whole now, so this Validate moves on: from index 0 the progression goes from
        // 1 to 2. At index 2 there is no next message and the same call ends the story, hence the
        // test on the line below.
        manager->Validate();
        if (index < 2) EXPECT_EQ(manager->GetProgression(), index + 2);
    }
    EXPECT_FALSE(StoryManager::isDisplayed);
    EXPECT_FALSE(manager->InProgress());
    EXPECT_EQ(Layer(), base);
    // The flag and the layer change inside the last Validate, while the callback waits for the
    // next frame. A caller that starts something from the callback therefore finds the layer
    // already gone.
    EXPECT_EQ(ended, 0);
    app.Tick();
    EXPECT_EQ(ended, 1);
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(Ribbon(), -220.0f);
    // A further second of ticks shows that the callback is not repeated once the ribbon is out.
    Seconds(1.0f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(completed, (std::vector<int>{0, 1, 2}));
}

// What is tested: the other ways a story ends.
TEST_F(StoryTest, SkipAnEmptyStoryAndEscapeEndTheStoryWithOneCallback)
{
    ASSERT_TRUE(manager && dialog);
    struct Case {
        const char* name;
        bool empty;
        // The lambdas capture nothing, so they convert to plain function pointers and get the
        // fixture as an argument. They reach its members through the StoryTest type, which is why
        // those members are public: protected ones could not be reached that way from a derived
        // test.
        void (*end)(StoryTest&);
    };
    const Case cases[] = {
        {"Skip in the second of three", false, [](StoryTest& t) { t.manager->Skip(); }},
        {"an empty list ends at its first Next", true, [](StoryTest&) {}},
        {"Escape released", false,
         [](StoryTest& t) {
             auto& script = t.app.Input().Script();
             // With the frame count at N, the press lands in frame N + 1 and the release in N + 2,
             // so each Tick below plays one of them and the state can be checked in between.
             script.Queue(Time::FrameCount() + 1, Brasswick::Engine::DeviceEvent::Key(Brasswick::Engine::KeyCode::Escape, true));
             script.Queue(Time::FrameCount() + 2, Brasswick::Engine::DeviceEvent::Key(Brasswick::Engine::KeyCode::Escape, false));
             t.app.Tick();
             EXPECT_TRUE(StoryManager::isDisplayed) << "a key held does not skip";
             t.app.Tick();
         }},
        {"the pad's cancel button", false,
         [](StoryTest& t) {
             using Brasswick::Engine::DeviceEvent;
             constexpr int pad = 1;
             const int east = static_cast<int>(Brasswick::Engine::GamepadButton::East);
             auto& script = t.app.Input().Script();
             // The override is not undone here. This is the last case in the table, and the
             // destructor resets the controller state.
             ControllerManager::SetOverrideControllerType(ControllerManager::CONTROLLER_TYPE::GAMEPAD);
             // The pad is added a frame before its button goes down, so the press comes from a
             // device already connected.
             script.Queue(Time::FrameCount() + 1, DeviceEvent::Pad(DeviceEvent::Kind::PadAdded, pad));
             script.Queue(Time::FrameCount() + 2, DeviceEvent::Pad(DeviceEvent::Kind::PadButtonDown, pad, east));
             t.app.Tick();
             EXPECT_TRUE(StoryManager::isDisplayed);
             t.app.Tick();
             script.Queue(Time::FrameCount() + 1, DeviceEvent::Pad(DeviceEvent::Kind::PadButtonUp, pad, east));
             t.app.Tick();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one window, so the counter starts again for each, and the base layer is
        // taken again too.
        ended = 0;
        const int base = Layer();
        Start(c.empty ? std::vector<Message>{} : dialog->messages);
        Seconds(0.5f);
        if (!c.empty) {
            // Two validations without a tick between them: the first completes message 0, the
            // second begins message 1, which brings the progression from 1 to 2. The empty story
            // skips this block because it has ended by itself during the wait above.
            manager->Validate();
            manager->Validate();
            EXPECT_EQ(manager->GetProgression(), 2);
            c.end(*this);
        }
        EXPECT_FALSE(StoryManager::isDisplayed);
        EXPECT_EQ(Layer(), base);
        // Gives the callback its extra frame and lets the window settle before the next case
        // starts on it.
        Seconds(0.5f);
        EXPECT_EQ(ended, 1);
    }
}

// What is tested: a manager told to leave the contexts alone, and a window left over a story.
TEST_F(StoryTest, TheDialogLayerIsLeftAloneWhenAskedAndGoesOnceOnTopAgain)
{
    ASSERT_TRUE(manager && dialog);
    const int base = Layer();
    // With this set, the story opens and skips without adding or removing a layer. It is put back
    // before the second half, where the layer is the point.
    manager->disableGameContext = true;
    Start(dialog->messages);
    EXPECT_EQ(Layer(), base);
    manager->Skip();
    EXPECT_EQ(Layer(), base);
    manager->disableGameContext = false;

    // A window opened over the story keeps the dialog layer under it until it closes.
    Start(dialog->messages);
    // The layer is now base + 2: one for the dialog and one for the window over it. Skipping must
    // not take away the top one, which belongs to the window, so the count stays at 2 even after a
    // frame.
    GameContextSystem::AddEmptyLayer(true);
    manager->Skip();
    EXPECT_EQ(Layer(), base + 2);
    app.Tick();
    EXPECT_EQ(Layer(), base + 2);
    // Removing the window's layer leaves the dialog layer on top, and the following frame takes it
    // away, from base + 1 to base.
    GameContextSystem::RemoveLayer(nullptr, true);
    app.Tick();
    EXPECT_EQ(Layer(), base);
}

// What is tested: under a pad, a story gives the focus to its continue button as it starts.
TEST_F(StoryTest, UnderAPadTheStoryFocusesItsContinueButton)
{
    ASSERT_TRUE(manager && dialog);
    // Set before the start, because the focus is given as the story starts. No tick follows Start
    // here, unlike the tutorial popup, whose focus comes a frame later.
    ControllerManager::SetOverrideControllerType(ControllerManager::CONTROLLER_TYPE::GAMEPAD);
    Start(dialog->messages);
    auto* events = Brasswick::Engine::EventSystem::Current();
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(events->CurrentSelectedGameObject(), manager->gamepadButtonToSelect);
    EXPECT_EQ(manager->gamepadButtonToSelect, Find<Brasswick::Engine::Button>("Canvas/StoryWindow/View/Continue")->GetGameObject());
    manager->Skip();
}

// What is tested: a manager destroyed in the middle of its story.
TEST_F(StoryTest, AManagerDestroyedMidStoryClearsTheStoryFlag)
{
    ASSERT_TRUE(manager && dialog);
    Start(dialog->messages);
    // The view sits under the same object and goes with it. After this line the test reads the
    // static flag alone, not the manager or the view.
    Brasswick::Engine::GameObject::Destroy(manager->GetGameObject());
    app.Tick();
    EXPECT_FALSE(StoryManager::isDisplayed);
}

// What is tested: the view's animations, its speaker changes and its voices.
// Actions: start the dialog (speaker A, A, then B) and watch the box open, type and change.
// Expected end state: the border opens in 0.2 + 0.2 s, then the portrait and the name fade in;
// reading starts at 1 s (0.5 s for later messages) with a voice of the speaker; the same
// speaker keeps the portrait, a new one fades it from 0.25.
TEST_F(StoryTest, TheViewOpensFadesInTheSpeakerTypesWithVoicesAndFlashesOnlyANewSpeaker)
{
    ASSERT_TRUE(manager && view && dialog);
    Start(dialog->messages);
    Seconds(0.5f);
    // The ribbon has taken the first 0.5 s, so the first message opens here. The times below count
    // from this frame, and Voices uses it to leave out earlier sounds.
    const std::int64_t opened = Time::FrameCount();
    const auto* border = view->imgPortraitBorder;
    ASSERT_NE(border, nullptr);
    // Reads the transform at each call, so the same expression follows the animation.
    const auto scale = [border] { return border->GetGameObject()->GetTransform().LocalScale(); };
    EXPECT_FLOAT_EQ(scale().x, 0.0f);
    EXPECT_FLOAT_EQ(scale().y, 0.1f);
    Seconds(0.25f);
    // At 0.25 s the width, due in 0.2 s, is done and the height is on its way; at 0.5 s both are
    // done and the portrait is still fading.
    EXPECT_FLOAT_EQ(scale().x, 1.0f);
    EXPECT_LT(scale().y, 1.0f);
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(scale().y, 1.0f);
    EXPECT_LT(view->portraitImage->Alpha(), 1.0f);
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(view->portraitImage->Alpha(), 1.0f);
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(view->nameComponent->Alpha(), 1.0f);
    EXPECT_EQ(view->nameComponent->Text(), "ARCHIVIST OREN");
    EXPECT_EQ(Text(), "");
    // Reading: the speaker's delay (0.25 s) and a voice for the first sentence.
    Seconds(0.5f);
    EXPECT_FALSE(Text().empty());
    EXPECT_FALSE(Voices(opened).empty());
    manager->Validate();
    // From here the second message is read: Validate above completed the first, and the one below
    // moves on.
    Seconds(0.25f);
    manager->Validate();
    // The same speaker: no flash.
    EXPECT_FLOAT_EQ(view->portraitImage->Alpha(), 1.0f);
    // Reading waits 0.5 s and then the speaker's 0.25 s, so text is due at 0.75 s: none at 0.5 s,
    // some at 0.875 s.
    Seconds(0.5f);
    EXPECT_EQ(Text().empty(), true) << "reading waits 0.5 s and the speaker's delay";
    Seconds(0.375f);
    EXPECT_FALSE(Text().empty());
    // The first call completes the second message, the second begins the third, and the portrait
    // is checked before any tick so that the fade is seen at its starting value.
    manager->Validate();
    manager->Validate();
    // A new speaker: the portrait fades in again from 0.25.
    EXPECT_FLOAT_EQ(view->portraitImage->Alpha(), 0.25f);
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(view->portraitImage->Alpha(), 1.0f);
    EXPECT_EQ(view->nameComponent->Text(), "QUARTERMASTER HESK");
}

// What is tested: sentences too short for a voice, one sound for the message, and the prompt.
TEST_F(StoryTest, ShortSentencesWaitSilentlyOneSoundMessagesSoundAtReadingAndThePromptFollowsTheDevice)
{
    ASSERT_TRUE(manager && view && dialog);
    const auto speaker = dialog->messages[0].character;
    {
        SCOPED_TRACE("a sentence of five characters or fewer");
        // "Hold." has exactly five characters, the longest sentence that stays silent. Fields left
        // out of the message keep their defaults.
        Start({Message{.character = speaker, .text = "Hold."}});
        Seconds(0.5f + 1.0f);
        const std::int64_t reading = Time::FrameCount();
        EXPECT_EQ(Text(), "");
        Seconds(0.5f);
        EXPECT_FALSE(Text().empty());
        // Counting starts one frame early, so a voice begun in the reading frame itself would be
        // caught.
        EXPECT_TRUE(Voices(reading - 1).empty());
        manager->Skip();
        Seconds(0.5f);
    }
    {
        SCOPED_TRACE("one sound for the whole message");
        // Taken before the start, so the silence check below covers the opening of the window as
        // well.
        const std::int64_t from = Time::FrameCount();
        Start({Message{.character = speaker, .oneSoundEventOnly = true, .dialogEvent = "event:/VO/Teloran/VO_Teloran_Long",
                       .text = "First words. Second words."}});
        // Reading is due at 0.5 + 1 = 1.5 s. The checks stand on both sides of it: nothing at
        // 1.375 s, the sound at 1.625 s. Comparing with a list of one also shows that the second
        // sentence adds no voice.
        Seconds(0.5f + 0.875f);
        EXPECT_TRUE(Voices(from).empty());
        Seconds(0.25f);
        EXPECT_EQ(Voices(from), std::vector<std::string>{"event:/VO/Teloran/VO_Teloran_Long"});
        // No pause between sentences: typed whole in (26 - 1) letters and the pause.
        Seconds(1.25f);
        EXPECT_EQ(Text(), "First words. Second words.");
        EXPECT_FALSE(view->InProgress());
        manager->Skip();
        Seconds(0.5f);
    }
    {
        SCOPED_TRACE("the prompt");
        const auto* prompt = Find<Brasswick::Engine::CanvasGroup>("Canvas/StoryWindow/View/Box/Prompt");
        const auto* label = Find<Brasswick::Engine::Label>("Canvas/StoryWindow/View/Box/Prompt/Label");
        // Chosen before the start, so the story opens with the touch prompt. The prompt is already
        // fully visible while the text is still typing.
        ControllerManager::SetControllerType(ControllerManager::CONTROLLER_TYPE::TOUCH);
        Start({Message{.character = speaker, .text = "A long first sentence. And another one."}});
        Seconds(0.5f + 1.25f);
        EXPECT_TRUE(view->InProgress());
        EXPECT_FLOAT_EQ(prompt->Alpha(), 1.0f);
        EXPECT_EQ(label->Text(), Brasswick::Engine::LocalizationManager::Translate("Touch/Touch_Continue"));
        manager->Skip();
    }
}

// Runs without the window fixture, so it sets and resets the language and the static config
// itself. In English the archivist keeps the base voice at lengths 8 and 10, then takes the listed
// voices in turn at 30, 60 and 200.
TEST(CharacterVoiceTest, TheVoiceGoesByTheScaledLengthAndIsRandomInChinese)
{
    GameContent content;
    Brasswick::Engine::LocalizationManager::Reset();
    ASSERT_TRUE(Brasswick::Engine::LocalizationManager::SetCurrentLanguage("English"));
    const auto config = content.Named<Cindral::UI::StoryMessageConfig>("StoryMessageConfig_StoryTest");
    // No manager runs here to provide the config, so the test puts it in place.
    StoryManager::staticConfig = config;
    const auto speaker = content.Named<Cindral::UI::Character>("Character_StoryTestArchivist");
    ASSERT_TRUE(config && speaker);
    const std::string base = speaker->baseDialogEvent;
    const std::string a = speaker->dialogEvents[0].dialogEvent;
    const std::string b = speaker->dialogEvents[1].dialogEvent;
    const std::string c = speaker->dialogEvents[2].dialogEvent;
    const struct {
        int length;
        std::string voice;
    } cases[] = {{8, base}, {10, base}, {30, a}, {60, b}, {200, c}};
    for (const auto& one : cases) EXPECT_EQ(speaker->GetDialogEvent(one.length), one.voice) << one.length;
    // With no voices listed, the base event answers even at 40, a length at which the archivist
    // has already left its base voice.
    Cindral::UI::Character silent;
    silent.baseDialogEvent = "event:/VO/Only";
    EXPECT_EQ(silent.GetDialogEvent(40), "event:/VO/Only");

    const char* before = std::getenv("LC_ALL");
    // A later setenv may invalidate the pointer from getenv, so the value is copied now and the
    // pointer is used afterwards just to tell unset from set. An empty value is thus restored as
    // empty, and an unset one is removed again.
    const std::string saved = before ? before : "";
    for (const char* chinese : {"zh", "zh_CN.UTF-8", "zh_TW.UTF-8"}) {
        SCOPED_TRACE(chinese);
        setenv("LC_ALL", chinese, 1);
        std::set<std::string> heard;
        // Length 8 gives the base voice in English, so hearing the others shows that length no
        // longer decides. If the four voices are equally likely, 200 draws miss one about 4 times
        // in 10^25.
        for (int i = 0; i < 200; ++i) heard.insert(speaker->GetDialogEvent(8));
        EXPECT_EQ(heard, (std::set<std::string>{base, a, b, c}));
    }
    if (before) {
        setenv("LC_ALL", saved.c_str(), 1);
    } else {
        unsetenv("LC_ALL");
    }

    // Created here, so the count below covers the French calls and not what was logged earlier.
    LogCapture log;
    ASSERT_TRUE(Brasswick::Engine::LocalizationManager::SetCurrentLanguage("French"));
    EXPECT_FLOAT_EQ(config->GetSentenceFactor(), 1.0f);
    // The repeat is deliberate: both calls fall back to a factor of 1, but the warning that names
    // French must appear once, not once per call.
    EXPECT_FLOAT_EQ(config->GetSentenceFactor(), 1.0f);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {"French"}), 1);
    StoryManager::staticConfig.reset();
    Brasswick::Engine::LocalizationManager::Reset();
}

// What is tested: story content that names nobody, or voices out of order, fails its load.
TEST(StoryContentTest, AMessageWithoutSpeakerAndVoicesOutOfOrderAreLoadErrorsNamingFileAndField)
{
    DefinitionFolder folder;
    // The text is a valid term, which leaves the absent speaker as the thing to report.
    folder.Write("StoryDialog", "StoryDialog_Nobody", R"("messages": [{"text": "Story/Starhold01Intro_1"}])");
    // The counterpart: a name without a character is enough, so this file must not appear in the
    // errors.
    folder.Write("StoryDialog", "StoryDialog_Named", R"("messages": [{"name": "Characters/Archivist", "text": "Story/Starhold01Intro_1"}])");
    // The lengths run 50 then 10. Voices have to be listed from short to long.
    folder.Write("Character", "Character_Unordered",
                 R"("dialogEvents": [{"dialogEvent": "event:/VO/A", "length": 50}, {"dialogEvent": "event:/VO/B", "length": 10}])");
    folder.Load();
    bool nobody = false;
    bool unordered = false;
    for (const std::string& error : folder.result.errors) {
        // One error must hold both the file and the field; two errors with one each would not do.
        // The flag keeps its value once set, so the order of the errors does not matter.
        nobody = nobody || (error.find("StoryDialog_Nobody") != std::string::npos && error.find("character") != std::string::npos);
        unordered = unordered || (error.find("Character_Unordered") != std::string::npos && error.find("dialogEvents") != std::string::npos);
        EXPECT_EQ(error.find("StoryDialog_Named"), std::string::npos) << error;
    }
    EXPECT_TRUE(nobody);
    EXPECT_TRUE(unordered);
}

} // namespace
} // namespace Cindral::Dungeon::UI
