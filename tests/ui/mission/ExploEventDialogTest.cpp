#include "MissionUIFixture.h"

#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "hub/Mission.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RaycastResult.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIGraphicOrder.h"
#include "support/LogCapture.h"
#include "ui/mission/UIExploEventActionRewardIcon.h"
#include "saves/SaveState.h"
#include "saves/SaveManager.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/GameplayConfig.h"
#include "saves/SaveDataStarhold.h"
#include "platform/render/Material.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/events/DungeonEventDialog.h"
#include "tasks/events/DungeonEventDialogAction.h"
#include "tasks/events/DungeonEventDialogActionInfo.h"
#include "tasks/events/DungeonEventDialogChoice.h"
#include "tasks/events/DungeonEventDialogInfo.h"
#include "tasks/events/DungeonEventSoundKey.h"
#include "tasks/events/Glyph.h"
#include "tasks/exploration/NodeDungeonEventDefault.h"
#include "tasks/mission/SoundLibrary.h"
#include "ui/contexts/GameContextExplorationMissionEnd.h"
#include "ui/input/InputEvents.h"
#include "ui/mission/UIExploEvent.h"
#include "ui/mission/UIExploEventAction.h"
#include "ui/mission/UIExploEventActionGlyph.h"
#include "ui/mission/UIExploEventActionText.h"
#include "ui/mission/UIExploEventActionTextEnd.h"
#include "ui/mission/UIExploEventCancel.h"
#include "ui/mission/UIExploEventEnd.h"
#include "ui/mission/UIReward.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace MissionUITests {
namespace {

namespace Exploration = Cindral::Dungeon::Exploration;
namespace Entities = Cindral::Dungeon::Entities;
using Brasswick::GameSystems::Contexts::GameContextSystem;
using Cindral::Contexts::GameContextExplorationMissionEnd;
using Cindral::Dungeon::UI::InputEvents;
using Cindral::Dungeon::UI::UIExploEvent;
using Cindral::Dungeon::UI::UIExploEventAction;
using Cindral::Dungeon::UI::UIExploEventActionGlyph;
using Cindral::Dungeon::UI::UIExploEventActionText;
using Cindral::Dungeon::UI::UIExploEventActionTextEnd;
using Cindral::Dungeon::UI::UIExploEventCancel;
using Cindral::Dungeon::UI::UIExploEventEnd;
using Cindral::Dungeon::UI::UIReward;
using Exploration::DungeonEvent;
using Exploration::DungeonEventDialogAction;
using Exploration::DungeonEventDialogActionInfo;
using Exploration::DungeonEventDialogChoice;
using Exploration::DungeonEventDialogInfo;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAreArray;

const std::string kUI = "event:/UI/UI_EXPLORATION/";

// An action of a chosen kind: the kinds with no content form yet (fight, damage, cinematic).
class KindAction : public DungeonEventDialogAction {
public:
    explicit KindAction(TYPE kind) : kind(kind) {}
    int GetPriorityLevel() const override { return 0; }
    TYPE GetActionType() const override { return kind; }
    void Serialize(Engine::Archive&) override {}

private:
    TYPE kind;
};

// Writes its name into a shared list when its object is destroyed.
class DestroyRecorder : public Engine::Component {
public:
    DestroyRecorder(std::vector<std::string>* seen) : seen(seen) {}
    void OnDestroy() override { seen->push_back(GetGameObject()->Name()); }

private:
    std::vector<std::string>* seen;
};

// The shipped event dialogs of the mission interface ("Screens/ExploEvent",
// "Screens/ExploEventEnd") with the shipped events, recorded audio and the hand-driven clock.
class ExploEventDialogTest : public MissionUITest {
protected:
    ExploEventDialogTest()
    {
        for (const std::string& error : content.result.errors) ADD_FAILURE() << error;
        ResetFlags();
        // The mission scene brings the focus's event system; the interface has none.
        scene->CreateGameObject("EventSystem")->AddComponent<Engine::EventSystem>();
        // The focus moves only with a gamepad.
        ControllerManager::SetOverrideControllerType(ControllerType::GAMEPAD);
    }
    ~ExploEventDialogTest() override { ResetFlags(); }
    static void ResetFlags()
    {
        UIExploEvent::isDisplayed = false;
        UIExploEventEnd::isDisplayed = false;
        UIExploEventAction::didClick = false;
    }

    UIExploEvent& Dialog() { return *UIManager::GetUI<UIExploEvent>(); }
    UIExploEventEnd& End() { return *UIManager::GetUI<UIExploEventEnd>(); }
    Engine::RecordingAudioBackend& Recorder() { return *dynamic_cast<Engine::RecordingAudioBackend*>(&app.Audio().Backend()); }
    std::vector<std::string> OneShotsSince(std::int64_t frame)
    {
        std::vector<std::string> paths;
        for (const Engine::AudioCall& call : Recorder().PlayedSince(frame)) {
            if (call.kind == Engine::AudioCall::Kind::OneShot) paths.push_back(call.path);
        }
        return paths;
    }
    bool Started(std::int64_t frame, const std::string& path)
    {
        for (const Engine::AudioCall& call : Recorder().PlayedSince(frame)) {
            if (call.kind == Engine::AudioCall::Kind::Start && call.path == path) return true;
        }
        return false;
    }

    // A placed event node of that shipped event.
    Entities::INodeDungeonEvent* Node(const char* eventName)
    {
        auto event = content.Named<DungeonEvent>(eventName);
        EXPECT_NE(event, nullptr) << eventName;
        Engine::GameObject* object = app.Scenes().Instantiate("Events/DungeonEventDefault");
        EXPECT_NE(object, nullptr);
        auto* node = object ? object->GetComponent<Exploration::NodeDungeonEventDefault>() : nullptr;
        // A glyph event is placed with the shipped glyphs, one choice each on its start page.
        std::vector<std::shared_ptr<Exploration::Glyph>> glyphs;
        if (event && event->type == DungeonEvent::TYPE::GLYPH) {
            for (const char* name : {"Glyph_Ember", "Glyph_Tide", "Glyph_Veil"}) glyphs.push_back(content.Named<Exploration::Glyph>(name));
        }
        if (node && event) node->Setup(event, glyphs, {0.0f, 0.0f}, nullptr);
        return node;
    }
    std::shared_ptr<DungeonEventDialogInfo> Page(Entities::INodeDungeonEvent* node, int dialog = -1)
    {
        auto event = node->GetDungeonEvent();
        const auto& page = dialog < 0 ? event->startDialog : event->dialogs.at(static_cast<std::size_t>(dialog));
        return page->GetDialogInfo(node);
    }

    Engine::GameObject* Part(std::string_view path) { return Object("Screens/ExploEvent/" + std::string(path)); }
    Engine::GameObject* EndPart(std::string_view path) { return Object("Screens/ExploEventEnd/" + std::string(path)); }
    template <class T>
    T& On(Engine::GameObject* object)
    {
        T* found = object ? object->GetComponent<T>() : nullptr;
        EXPECT_NE(found, nullptr);
        return *found;
    }
    float Alpha(std::string_view path) { return On<Engine::Image>(Part(path)).Alpha(); }
    float GroupAlpha(std::string_view path) { return On<Engine::CanvasGroup>(Part(path)).Alpha(); }
    glm::vec3 Scale(Engine::GameObject* object) { return object->GetTransform().LocalScale(); }
    void ClearSelection() { Engine::EventSystem::Current()->SetSelectedGameObject(nullptr); }
    Engine::GameObject* Selected() { return Engine::EventSystem::Current()->CurrentSelectedGameObject(); }

    // The shown dialog, its animation over.
    void ShowSettled(Entities::INodeDungeonEvent* node)
    {
        Dialog().Show(node, false);
        Seconds(1.0f);
    }
};

// What is tested: the first showing of the dialog, one recorded timeline per event kind.
// Actions: per row, show the dialog for an event of that kind (first time or not), sample the
// animation, then hide it to the end.
// Expected: the kind's sounds and music; block 0 → 0.99 in 0.5 s; border (1, 0, 1) and dialog
// 0.75 scale to 1 in 0.2 s; the background waits 0.2 s and fades in over 0.2 s; the canvas
// groups, switched on at 0, fade in over the next 0.2 s.
TEST_F(ExploEventDialogTest, FirstShowPlaysTheKindsSoundsAndOneTimeline)
{
    auto* sounds = Brasswick::Sound::SoundLibrary::Instance();
    ASSERT_NE(sounds, nullptr);
    struct Row {
        const char* event;
        bool firstTime;
        std::vector<std::string> oneShots;
        bool fightMusic;
    };
    const Row rows[] = {
        {"DungeonEvent_Fight", true, {kUI + "M_EXPLO_Panneau_FIGHT"}, true},
        {"DungeonEvent_NicheOffering", true, {kUI + "M_EXPLO_Aparitions_PANNEAUX"}, false},
        {"DungeonEvent_GlyphShrine", true,
         {kUI + "M_EXPLO_Aparitions_PANNEAUX", kUI + "M_EXPLO_aparitions_PANNEAUX_DEVICE"}, false},
        {"DungeonEvent_Fight", false, {}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.event) + (row.firstTime ? " first" : " again"));
        auto* node = Node(row.event);
        ASSERT_NE(node, nullptr);
        sounds->StartExploMusic();
        Part("Dialog/Page")->SetActive(false);
        const std::int64_t from = Next();
        Dialog().Show(node, row.firstTime);
        EXPECT_TRUE(UIExploEvent::isDisplayed);
        EXPECT_TRUE(Object("Screens/ExploEvent")->ActiveSelf());
        EXPECT_EQ(OneShotsSince(from - 1), row.oneShots);
        EXPECT_EQ(!sounds->exploMusicStarted, row.fightMusic);
        EXPECT_EQ(Started(from - 1, "event:/Music/M_Music_Preparation_Fight") ||
                      Started(from - 1, "event:/Music/M_Music_Preparation_Fight_2"),
                  row.fightMusic);

        EXPECT_EQ(Alpha("BlockRaycast"), 0.0f);
        EXPECT_EQ(Scale(Part("Dialog/Border")), glm::vec3(1.0f, 0.0f, 1.0f));
        EXPECT_EQ(Scale(Object("Screens/ExploEvent")), glm::vec3(0.75f));
        EXPECT_EQ(On<Engine::Image>(Part("Dialog/Background")).GetColor(), (Engine::Color{1.0f, 1.0f, 1.0f, 0.0f}));
        EXPECT_TRUE(Part("Dialog/Page")->ActiveSelf()) << "inactive groups are switched on";
        EXPECT_EQ(GroupAlpha("Dialog/Page"), 0.0f);
        EXPECT_EQ(GroupAlpha("Dialog/Actions"), 0.0f);

        Seconds(0.1f);
        EXPECT_GT(Alpha("BlockRaycast"), 0.0f);
        EXPECT_LT(Alpha("BlockRaycast"), 0.99f);
        EXPECT_GT(Scale(Part("Dialog/Border")).y, 0.0f);
        EXPECT_LT(Scale(Part("Dialog/Border")).y, 1.0f);
        EXPECT_EQ(Alpha("Dialog/Background"), 0.0f) << "the background waits 0.2 s";
        Seconds(0.15f);
        EXPECT_EQ(Scale(Part("Dialog/Border")), glm::vec3(1.0f));
        EXPECT_EQ(Scale(Object("Screens/ExploEvent")), glm::vec3(1.0f));
        EXPECT_GT(Alpha("Dialog/Background"), 0.0f);
        EXPECT_LT(Alpha("Dialog/Background"), 1.0f);
        EXPECT_EQ(GroupAlpha("Dialog/Page"), 0.0f) << "the groups wait for the background";
        Seconds(0.25f);
        EXPECT_EQ(Alpha("Dialog/Background"), 1.0f);
        EXPECT_GT(GroupAlpha("Dialog/Page"), 0.0f);
        EXPECT_LT(GroupAlpha("Dialog/Page"), 1.0f);
        Seconds(0.3f);
        EXPECT_EQ(GroupAlpha("Dialog/Page"), 1.0f);
        EXPECT_EQ(GroupAlpha("Dialog/Actions"), 1.0f);
        EXPECT_FLOAT_EQ(Alpha("BlockRaycast"), 0.99f);

        Dialog().Hide();
        Seconds(2.0f);
        EXPECT_FALSE(Object("Screens/ExploEvent")->ActiveSelf());
        sounds->StopMusicPreparationFight();
    }
}

// A Show while shown changes nothing, whatever node it names; a Show during the hide stops it
// and shows the dialog again.
TEST_F(ExploEventDialogTest, ShowWhileShownIsIgnoredAndShowDuringHideShowsAgain)
{
    auto* glyph = Node("DungeonEvent_GlyphShrine");
    auto* fight = Node("DungeonEvent_Fight");
    ShowSettled(glyph);
    const std::int64_t from = Next();
    Dialog().Show(fight, true);
    Frames(1);
    EXPECT_TRUE(OneShotsSince(from - 1).empty());
    EXPECT_FLOAT_EQ(Alpha("BlockRaycast"), 0.99f);
    EXPECT_EQ(Scale(Object("Screens/ExploEvent")), glm::vec3(1.0f)) << "no second animation";

    Dialog().Hide();
    EXPECT_FALSE(UIExploEvent::isDisplayed) << "cleared as the hide starts";
    Seconds(0.5f);
    EXPECT_FALSE(Part("Dialog/Page")->ActiveSelf());
    Dialog().Show(glyph, false);
    Seconds(2.0f);
    EXPECT_TRUE(Object("Screens/ExploEvent")->ActiveSelf()) << "the hide was abandoned";
    EXPECT_TRUE(UIExploEvent::isDisplayed);
    EXPECT_TRUE(Part("Dialog/Page")->ActiveSelf());
    EXPECT_EQ(GroupAlpha("Dialog/Page"), 1.0f);
    EXPECT_FLOAT_EQ(Alpha("BlockRaycast"), 0.99f);
}

// What is tested: the hide sequence. Actions: show a page with its choices and a description,
// hide, and watch each frame. Expected: the leave button and the groups go first, the choices
// are destroyed, the block fades out; the dialog is switched off 1.5 s and three frames after
// the hide, with the illustration cleared.
TEST_F(ExploEventDialogTest, HideEndsAfterOneAndAHalfSecondsAndThreeFrames)
{
    auto* node = Node("DungeonEvent_GlyphShrine");
    ShowSettled(node);
    auto page = Page(Node("DungeonEvent_NicheOffering"));
    Dialog().ShowDialog(*page, false);
    Dialog().ShowDialogActions(*Page(node));
    Dialog().DisplayActionDescription("A glyph hums");
    Seconds(1.0f);
    ASSERT_EQ(Dialog().GetActions().size(), 3u);
    ASSERT_TRUE(Part("Dialog/BtnLeave")->ActiveSelf());

    Dialog().Hide();
    EXPECT_FALSE(Part("Dialog/BtnLeave")->ActiveSelf());
    EXPECT_TRUE(Part("Dialog/Page")->ActiveSelf()) << "the groups go a frame later";
    int frames = 0;
    while (Object("Screens/ExploEvent")->ActiveSelf() && frames < 200) {
        Frames(1);
        ++frames;
        if (frames == 1) {
            EXPECT_FALSE(Part("Dialog/Page")->ActiveSelf());
            EXPECT_FALSE(Part("Dialog/Actions")->ActiveSelf());
            EXPECT_TRUE(Dialog().GetActions().empty());
            EXPECT_GT(Alpha("BlockRaycast"), 0.9f);
        }
    }
    // 1 s of block fade and 0.5 s of description fade at 30 frames a second, and three frames.
    EXPECT_EQ(frames, 45 + 3);
    EXPECT_EQ(Alpha("BlockRaycast"), 0.0f);
    EXPECT_EQ(On<Engine::Label>(Part("Dialog/ActionDescription")).Alpha(), 0.0f);
    EXPECT_EQ(On<Engine::Image>(Part("Dialog/Page/Illustration")).GetSprite(), nullptr);
    EXPECT_TRUE(On<Engine::Image>(Part("Dialog/Page/Illustration")).SpriteName().empty());
    EXPECT_EQ(Part("Dialog/Actions")->ChildCount(), 0u);

    Dialog().Hide();
    Frames(1);
    EXPECT_FALSE(Object("Screens/ExploEvent")->ActiveSelf()) << "hiding a hidden dialog does nothing";
}

// ShowDialog per page: the jingle only with the victory flag; a page without illustration or
// with an empty description hides that part; the previous page's choices go.
TEST_F(ExploEventDialogTest, ShowDialogFillsThePageAndHidesWhatIsMissing)
{
    auto* niche = Node("DungeonEvent_NicheOffering");
    auto* glyph = Node("DungeonEvent_GlyphShrine");
    struct Row {
        const char* name;
        Entities::INodeDungeonEvent* node;
        int dialog;
        bool victory;
        std::string illustration;  // empty: hidden
        std::string description;   // empty: hidden
    };
    const Row rows[] = {
        {"after a won fight", niche, -1, true, "pictures/artbook/artbook3.png", "Whispering Niche"},
        {"plain page", niche, -1, false, "pictures/artbook/artbook3.png", "Whispering Niche"},
        {"the bare page after a choice", niche, 0, false, "pictures/artbook/artbook3.png",
         "The niche is bare now. Nothing more to be had here."},
        {"event without illustration", glyph, -1, false, "", "Glyph Altar"},
    };
    ShowSettled(niche);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Dialog().ShowDialogActions(*Page(niche));
        ASSERT_FALSE(Dialog().GetActions().empty());
        const std::int64_t from = Next();
        Dialog().ShowDialog(*Page(row.node, row.dialog), row.victory);
        EXPECT_EQ(OneShotsSince(from - 1),
                  row.victory ? std::vector<std::string>{kUI + "M_Jingle_apresFIGHT_Panneau_EXPLO"} : std::vector<std::string>{});
        Engine::GameObject* illustration = Part("Dialog/Page/Illustration");
        EXPECT_EQ(illustration->ActiveSelf(), !row.illustration.empty());
        if (!row.illustration.empty()) EXPECT_EQ(On<Engine::Image>(illustration).SpriteName(), row.illustration);
        Engine::GameObject* description = Part("Dialog/Page/Description");
        EXPECT_EQ(description->ActiveSelf(), !row.description.empty());
        EXPECT_EQ(On<Engine::Label>(description).Text(), row.description);
        EXPECT_TRUE(Dialog().GetActions().empty());
        Frames(1);
        EXPECT_EQ(Part("Dialog/Actions")->ChildCount(), 0u) << "the buttons are destroyed";
    }
}

// What is tested: the choice buttons of a text page and of a page with one glyph choice.
// Actions: build each page several times. Expected: text buttons numbered from 1 for every
// choice, the leave button hidden, spacing (0, -23.5); with one glyph choice every button is a
// glyph one, the leave button shows for the event, spacing (0, 40); in both the order is
// shuffled and the first button takes the focus one frame later.
TEST_F(ExploEventDialogTest, ShowDialogActionsBuildsTextOrGlyphButtons)
{
    struct Row {
        const char* event;
        bool glyph;
        float spacingY;
    };
    const Row rows[] = {
        {"DungeonEvent_NicheOffering", false, -23.5f},
        {"DungeonEvent_GlyphShrine", true, 40.0f},
        {"DungeonEvent_NicheOffering", false, -23.5f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.event);
        auto* node = Node(row.event);
        ShowSettled(node);
        auto page = Page(node);
        std::set<std::vector<const DungeonEventDialogActionInfo*>> orders;
        for (int round = 0; round < 12; ++round) {
            ClearSelection();
            Frames(1);
            Dialog().ShowDialogActions(*page);
            const auto& actions = Dialog().GetActions();
            ASSERT_EQ(actions.size(), page->actions.size());
            std::vector<const DungeonEventDialogActionInfo*> shown;
            for (std::size_t i = 0; i < actions.size(); ++i) {
                EXPECT_EQ(actions[i]->GetIndex(), static_cast<int>(i) + 1);
                EXPECT_EQ(dynamic_cast<UIExploEventActionGlyph*>(actions[i]) != nullptr, row.glyph);
                EXPECT_EQ(dynamic_cast<UIExploEventActionText*>(actions[i]) != nullptr, !row.glyph);
                EXPECT_EQ(actions[i]->GetGameObject()->Parent(), Part("Dialog/Actions"));
                shown.push_back(actions[i]->GetInfo().get());
            }
            std::vector<const DungeonEventDialogActionInfo*> offered;
            for (const auto& info : page->actions) offered.push_back(info.get());
            EXPECT_THAT(shown, UnorderedElementsAreArray(offered));
            orders.insert(shown);
            EXPECT_EQ(Selected(), nullptr) << "the focus waits a frame";
            Frames(1);
            EXPECT_EQ(Selected(), actions.front()->ButtonToSelect());
        }
        EXPECT_GT(orders.size(), 1u) << "the order is shuffled";
        EXPECT_EQ(Part("Dialog/BtnLeave")->ActiveSelf(), row.glyph);
        if (row.glyph) EXPECT_EQ(On<UIExploEventCancel>(Part("Dialog/BtnLeave")).nodeEvent, node);
        EXPECT_EQ(On<Engine::GridLayoutGroup>(Part("Dialog/Actions")).Spacing(), glm::vec2(0.0f, row.spacingY));
        Frames(1);
        EXPECT_EQ(Part("Dialog/Actions")->ChildCount(), page->actions.size()) << "the previous buttons are gone";

        ClearSelection();
        Dialog().GamepadSelectFirstAction();
        EXPECT_EQ(Selected(), Dialog().GetActions().front()->ButtonToSelect()) << "at once";
        Dialog().Hide();
        Seconds(2.0f);
    }
    ClearSelection();
    Dialog().GamepadSelectFirstAction();
    EXPECT_EQ(Selected(), nullptr) << "no choice, no focus";
}

// What is tested: the click sound of a choice, over the six rules, first match wins; bundles
// are opened. Actions: give a text button each choice. Expected: the row's sound.
TEST_F(ExploEventDialogTest, TheClickSoundFollowsTheChoicesActions)
{
    using TYPE = DungeonEventDialogAction::TYPE;
    auto niche = content.Named<DungeonEvent>("DungeonEvent_NicheOffering");
    ASSERT_NE(niche, nullptr);
    const auto& authored = niche->startDialog->choices;
    ASSERT_EQ(authored.size(), 5u);
    // Each choice turns the page first, then pays.
    const auto bonus = authored[0]->actions.back();
    const auto malus = authored[1]->actions.back();
    const auto kind = [](TYPE type) { return std::make_shared<KindAction>(type); };
    const auto made = [](std::vector<std::shared_ptr<DungeonEventDialogAction>> actions) {
        auto choice = std::make_shared<DungeonEventDialogChoice>();
        choice->actions = std::move(actions);
        return choice;
    };
    struct Row {
        const char* name;
        std::shared_ptr<DungeonEventDialogChoice> choice;  // null: no choice
        std::string sound;
    };
    const Row rows[] = {
        {"no choice", nullptr, kUI + "M_EXPLO_Bouton_Continue"},
        {"its own sound over a malus", authored[3], kUI + "M_EXPLO_Reponse_BONUS"},
        {"cinematic over fight", made({bonus, kind(TYPE::FIGHT), kind(TYPE::CINEMATIC)}), kUI + "M_EXPLO_Reponse_CINEMATIQUE"},
        {"fight with a malus", made({malus, kind(TYPE::FIGHT)}), "event:/UI/UI__SFX_Bouton_PLAY_DEPLOY_FIGHT"},
        {"damaged over bonuses", made({bonus, bonus, kind(TYPE::DAMAGED)}),
         kUI + "M_EXPLO_Reponse_NEUTRE_Avec_DegatPhysique"},
        {"a bonus", authored[0], kUI + "M_EXPLO_Reponse_BONUS"},
        {"more maluses", made({malus, bonus, malus}), kUI + "M_EXPLO_Reponse_MALUS"},
        {"a malus", authored[1], kUI + "M_EXPLO_Reponse_MALUS"},
        {"a bundle of one bonus and one malus", authored[2], kUI + "M_EXPLO_Reponse_NEUTRE_Sans_DegatPhysique"},
        {"a bundle and a bonus", made({authored[2]->actions.back(), bonus}), kUI + "M_EXPLO_Reponse_BONUS"},
        {"no actions", authored[4], kUI + "M_EXPLO_Bouton_Continue"},
        {"neutral actions only", made({kind(TYPE::NEUTRAL)}), kUI + "M_EXPLO_Bouton_Continue"},
    };
    Engine::GameObject* object = app.Scenes().Instantiate("UI/Exploration/EventActionText", Part("Dialog/Actions"));
    ASSERT_NE(object, nullptr);
    auto& button = On<UIExploEventActionText>(object);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        button.Initialize(row.choice ? std::make_shared<DungeonEventDialogActionInfo>(row.choice, true) : nullptr, 2);
        EXPECT_EQ(button.GetSoundEvent(), row.sound);
        EXPECT_EQ(button.GetIndex(), 2);
        EXPECT_EQ(button.GetInfo() ? button.GetInfo()->eventDialogChoice : nullptr, row.choice);
    }
}

// What is tested: a click on a shipped choice button plays its sound, attached to the button,
// through the audio table. Actions: show the niche's, the fight's and the glyph shrine's start
// pages and the end dialog, then click every button. Expected: one sound the table maps per
// text choice (the choice's own key when it has one), the glyph's with the device's validation
// sound after it; the end dialog's continue plays the continue sound.
TEST_F(ExploEventDialogTest, AClickPlaysTheChoicesSoundOnItsButton)
{
    Exploration::DungeonEventSoundKey::ForgetLogged();
    LogCapture log;
    // The sounds attached to that button since the recorder was last cleared.
    const auto attached = [this](const Engine::GameObject* button) {
        std::vector<std::string> paths;
        for (const Engine::AudioCall& call : Recorder().Calls()) {
            if (call.kind != Engine::AudioCall::Kind::OneShotAttached || call.attachedObject != button->Name()) continue;
            EXPECT_TRUE(call.mapped) << call.path << " is in the audio table";
            paths.push_back(call.path);
        }
        return paths;
    };
    const std::string validation = UIExploEventActionGlyph::kValidationSound;
    struct Row {
        const char* event;
        std::vector<std::pair<std::string, std::vector<std::string>>> sounds;  // by choice label, or by glyph
    };
    const Row rows[] = {
        {"DungeonEvent_NicheOffering",
         {{"Events/NicheOffering_Take", {kUI + "M_EXPLO_Reponse_BONUS"}},
          {"Events/NicheOffering_Break", {kUI + "M_EXPLO_Reponse_MALUS"}},
          {"Events/NicheOffering_Search", {kUI + "M_EXPLO_Reponse_NEUTRE_Sans_DegatPhysique"}},
          {"Events/NicheOffering_Pray", {kUI + "M_EXPLO_Reponse_BONUS"}},
          {"Events/NicheOffering_Leave", {kUI + "M_EXPLO_Bouton_Continue"}}}},
        {"DungeonEvent_Fight", {{"Events/Fight_Engage", {"event:/UI/UI__SFX_Bouton_PLAY_DEPLOY_FIGHT"}}}},
        {"DungeonEvent_GlyphShrine",
         {{"Glyph_Ember", {kUI + "M_EXPLO_Reponse_BONUS", validation}},
          {"Glyph_Tide", {kUI + "M_EXPLO_Reponse_MALUS", validation}},
          {"Glyph_Veil", {kUI + "M_EXPLO_Reponse_BONUS", validation}}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.event);
        auto* node = Node(row.event);
        ASSERT_NE(node, nullptr);
        ShowSettled(node);
        auto page = Page(node);
        Dialog().ShowDialogActions(*page);
        // A choice takes a click once its entry fade is over.
        Seconds(0.6f);
        ASSERT_EQ(Dialog().GetActions().size(), row.sounds.size());
        for (UIExploEventAction* button : Dialog().GetActions()) {
            const DungeonEventDialogChoice& choice = *button->GetInfo()->eventDialogChoice;
            const std::string label = choice.isGlyph ? choice.glyph->name : choice.choiceName;
            SCOPED_TRACE(label);
            const auto expected = std::find_if(row.sounds.begin(), row.sounds.end(), [&](const auto& s) { return s.first == label; });
            ASSERT_NE(expected, row.sounds.end());
            UIExploEventAction::didClick = false;
            Recorder().Clear();
            Engine::PointerEventData pointer;
            button->OnPointerClick(pointer);
            EXPECT_EQ(attached(button->GetGameObject()), expected->second);
        }
        Dialog().Hide();
        Seconds(2.0f);
    }

    auto mission = content.Named<Cindral::Hub::Mission>("Mission_Sethnar_02");
    ASSERT_NE(mission, nullptr);
    End().Show();
    End().ShowDialog(mission.get(), "", true);
    auto* proceed = &On<UIExploEventActionTextEnd>(EndPart("Dialog/Actions/Continue"));
    Frames(1);
    Recorder().Clear();
    Engine::PointerEventData pointer;
    proceed->OnPointerClick(pointer);
    EXPECT_EQ(attached(proceed->GetGameObject()), std::vector<std::string>{kUI + "M_EXPLO_Bouton_Continue"});
    End().Hide();
    Seconds(2.0f);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"not a sound of the audio table"}), 0) << "every built-in key is in the table";
}

// What is tested: a choice naming a click sound the audio table does not map, or a file path.
// Actions: click such a choice of the niche three times. Expected: nothing plays; one warning
// per key, naming the choice's field.
TEST_F(ExploEventDialogTest, AnUnknownClickSoundPlaysNothingAndIsLoggedOnce)
{
    Exploration::DungeonEventSoundKey::ForgetLogged();
    LogCapture log;
    auto niche = content.Named<DungeonEvent>("DungeonEvent_NicheOffering");
    ASSERT_NE(niche, nullptr);
    auto* node = Node("DungeonEvent_NicheOffering");
    ShowSettled(node);
    Engine::GameObject* object = app.Scenes().Instantiate("UI/Exploration/EventActionText", Part("Dialog/Actions"));
    ASSERT_NE(object, nullptr);
    auto& button = On<UIExploEventActionText>(object);
    Frames(1);
    for (const char* key : {"event:/UI/UI_EXPLORATION/No_Such_Click", "audio/ui_click.wav"}) {
        SCOPED_TRACE(key);
        auto choice = std::make_shared<DungeonEventDialogChoice>(*niche->startDialog->choices.at(3));
        choice->fmodEventClick = key;
        button.Initialize(std::make_shared<DungeonEventDialogActionInfo>(choice, true), 1);
        Seconds(0.6f);
        const std::int64_t from = Next();
        for (int click = 0; click < 3; ++click) {
            Engine::PointerEventData pointer;
            button.OnPointerClick(pointer);
        }
        for (const Engine::AudioCall& call : Recorder().PlayedSince(from - 1)) {
            EXPECT_NE(call.kind, Engine::AudioCall::Kind::OneShotAttached) << call.path;
        }
        EXPECT_EQ(log.Count(Engine::LogType::Warning, {"fmodEventClick", key}), 1);
    }
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 2);
}

// The reward area: each created item is a reward in the shown area; cleaning destroys them
// last to first and hides the area.
TEST_F(ExploEventDialogTest, CleanRewardDestroysLastToFirstAndHidesTheArea)
{
    ShowSettled(Node("DungeonEvent_NicheOffering"));
    EXPECT_FALSE(Part("Dialog/Rewards")->ActiveSelf());
    std::vector<std::string> destroyed;
    for (const char* name : {"first", "second", "third"}) {
        UIReward* reward = Dialog().CreateReward();
        ASSERT_NE(reward, nullptr);
        EXPECT_TRUE(Part("Dialog/Rewards")->ActiveSelf());
        EXPECT_EQ(reward->GetGameObject()->Parent(), Part("Dialog/Rewards/List"));
        reward->GetGameObject()->SetName(name);
        reward->GetGameObject()->AddComponent<DestroyRecorder>(&destroyed);
    }
    Dialog().CleanReward();
    EXPECT_FALSE(Part("Dialog/Rewards")->ActiveSelf());
    Frames(1);
    EXPECT_THAT(destroyed, ElementsAre("third", "second", "first"));
    EXPECT_EQ(Part("Dialog/Rewards/List")->ChildCount(), 0u);
}

// The hovered choice's description: an empty text changes nothing; a text fades in with the
// line's images over 0.5 s and fades out the same way.
TEST_F(ExploEventDialogTest, TheActionDescriptionFadesInAndOut)
{
    ShowSettled(Node("DungeonEvent_NicheOffering"));
    auto& text = On<Engine::Label>(Part("Dialog/ActionDescription"));
    auto& line = On<Engine::Image>(Part("Dialog/ActionDescription/Line"));
    EXPECT_EQ(text.Alpha(), 0.0f) << "starts out";
    EXPECT_EQ(line.Alpha(), 0.0f);
    Dialog().DisplayActionDescription("");
    Seconds(0.6f);
    EXPECT_EQ(text.Alpha(), 0.0f);

    Dialog().DisplayActionDescription("Take what lies in the niche");
    EXPECT_EQ(text.Text(), "Take what lies in the niche");
    Seconds(0.25f);
    EXPECT_GT(text.Alpha(), 0.0f);
    EXPECT_LT(text.Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(line.Alpha(), text.Alpha());
    Seconds(0.3f);
    EXPECT_EQ(text.Alpha(), 1.0f);
    EXPECT_EQ(line.Alpha(), 1.0f);

    Dialog().HideActionDescription();
    Seconds(0.25f);
    EXPECT_GT(text.Alpha(), 0.0f);
    EXPECT_LT(text.Alpha(), 1.0f);
    Seconds(0.3f);
    EXPECT_EQ(text.Alpha(), 0.0f);
    EXPECT_EQ(line.Alpha(), 0.0f);
}

// The leave button's click, through its authored binding, closes the event only while the
// button is interactable.
TEST_F(ExploEventDialogTest, TheLeaveButtonClosesTheEventOnlyWhenInteractable)
{
    auto* node = Node("DungeonEvent_GlyphShrine");
    ShowSettled(node);
    Dialog().ShowDialogActions(*Page(node));
    struct Closed {
        std::vector<Entities::INodeDungeonEvent*> seen;
        void On(Entities::INodeDungeonEvent* value) { seen.push_back(value); }
    } closed;
    InputEvents::OnEventCloseTriggered.Listen({&closed, &Closed::On});
    auto& button = On<Engine::Button>(Part("Dialog/BtnLeave"));
    button.OnClick().Invoke();
    button.SetInteractable(false);
    button.OnClick().Invoke();
    InputEvents::OnEventCloseTriggered.Unlisten({&closed, &Closed::On});
    EXPECT_THAT(closed.seen, ElementsAre(node));
}

// What is tested: the mission end dialog. Actions: per row, show it for a mission with a
// message, then hide it. Expected: the row's jingle, title and colour; the sector's
// illustration; the message as given (hidden when empty); the end button holds no choice and
// number 1; the mission-end layer is pushed and the focus goes to the button a frame later;
// hiding removes the layer.
TEST_F(ExploEventDialogTest, TheEndDialogShowsSuccessOrFailure)
{
    auto mission = content.Named<Cindral::Hub::Mission>("Mission_Sethnar_02");
    ASSERT_NE(mission, nullptr);
    struct Row {
        bool success;
        std::string message;
        std::string jingle;
        std::string title;
        Engine::Color color;
    };
    const Row rows[] = {
        {true, "The squad returns", kUI + "M_Jingle_panneau_MISSION_COMPLETE", "Mission complete", {0.537f, 0.682f, 0.69f, 1.0f}},
        {false, "", kUI + "M_Jingle_apresFIGHT_Panneau_LOOSE", "Mission failed", {0.8f, 0.0f, 0.0f, 1.0f}},
    };
    auto* end = GameContextExplorationMissionEnd::Instance();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.title);
        ClearSelection();
        Frames(1);
        End().Show();
        const std::int64_t from = Next();
        End().ShowDialog(mission.get(), row.message, row.success);
        EXPECT_EQ(OneShotsSince(from - 1), std::vector<std::string>{row.jingle});
        auto& title = On<Engine::Label>(EndPart("Dialog/Page/Title"));
        EXPECT_EQ(title.Text(), row.title);
        EXPECT_EQ(title.GetColor(), row.color);
        EXPECT_TRUE(EndPart("Dialog/Page/Illustration")->ActiveSelf());
        EXPECT_EQ(On<Engine::Image>(EndPart("Dialog/Page/Illustration")).SpriteName(), "pictures/artbook/artbook1.png");
        EXPECT_EQ(On<Engine::Label>(EndPart("Dialog/Page/Description")).Text(), row.message);
        EXPECT_EQ(EndPart("Dialog/Page/Description")->ActiveSelf(), !row.message.empty());
        auto& continueButton = On<UIExploEventActionTextEnd>(EndPart("Dialog/Actions/Continue"));
        EXPECT_EQ(continueButton.GetInfo(), nullptr);
        EXPECT_EQ(continueButton.GetIndex(), 1);
        EXPECT_TRUE(GameContextSystem::HasContext(end));
        EXPECT_EQ(Selected(), nullptr);
        Frames(1);
        EXPECT_EQ(Selected(), EndPart("Dialog/Actions/Continue"));
        Seconds(1.0f);
        EXPECT_FLOAT_EQ(On<Engine::Image>(EndPart("BlockRaycast")).Alpha(), 0.99f);

        End().Hide();
        EXPECT_FALSE(GameContextSystem::HasContext(end));
        EXPECT_FALSE(EndPart("Dialog/Actions/Continue")->ActiveSelf());
        EXPECT_FALSE(UIExploEventEnd::isDisplayed);
        Seconds(1.5f);
        EXPECT_FALSE(Object("Screens/ExploEventEnd")->ActiveSelf());
        EndPart("Dialog/Actions/Continue")->SetActive(true);
    }
}

// The end dialog's edges: a tileset without a sector configuration hides the illustration
// with one warning; hiding while hidden still removes the layer; a Show during the hide lets
// the hide finish.
TEST_F(ExploEventDialogTest, TheEndDialogsEdges)
{
    auto* end = GameContextExplorationMissionEnd::Instance();
    auto noSector = content.Named<Cindral::Hub::Mission>("Mission_Schismar_X1");
    ASSERT_NE(noSector, nullptr);
    {
        LogCapture log;
        End().ShowDialog(noSector.get(), "Lost in the dark", false);
        EXPECT_FALSE(EndPart("Dialog/Page/Illustration")->ActiveSelf());
        EXPECT_EQ(log.Count(Engine::LogType::Warning, {"UIExploEventEnd", "sector", "Mission_Schismar_X1"}), 1);
        EXPECT_EQ(log.Count(Engine::LogType::Warning), 1);
        EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
    }
    EXPECT_FALSE(Object("Screens/ExploEventEnd")->ActiveSelf()) << "ShowDialog does not show";
    EXPECT_TRUE(GameContextSystem::HasContext(end));
    End().Hide();
    EXPECT_FALSE(GameContextSystem::HasContext(end)) << "removed while hidden";
    Frames(2);
    EXPECT_FALSE(Object("Screens/ExploEventEnd")->ActiveSelf());

    End().Show();
    Seconds(1.0f);
    End().Hide();
    Seconds(0.3f);
    End().Show();
    EXPECT_TRUE(UIExploEventEnd::isDisplayed);
    Seconds(1.5f);
    EXPECT_FALSE(Object("Screens/ExploEventEnd")->ActiveSelf()) << "the running hide finished";
    EXPECT_TRUE(UIExploEventEnd::isDisplayed) << "as the dialog leaves it";
}


// What the bus carries from the choices: "Action <choice label>" or "End".
class ChoiceListener {
public:
    std::vector<std::string> heard;

    ChoiceListener()
    {
        InputEvents::OnDialogEventActionTriggered.Listen({this, &ChoiceListener::Action});
        InputEvents::OnDialogEventEndActionTriggered.Listen({this, &ChoiceListener::End});
    }
    ~ChoiceListener()
    {
        InputEvents::OnDialogEventActionTriggered.Unlisten({this, &ChoiceListener::Action});
        InputEvents::OnDialogEventEndActionTriggered.Unlisten({this, &ChoiceListener::End});
    }
    ChoiceListener(const ChoiceListener&) = delete;
    ChoiceListener& operator=(const ChoiceListener&) = delete;
    const std::vector<std::string>& What() const { return heard; }

private:
    static std::string Label(const DungeonEventDialogActionInfo* info)
    {
        if (!info || !info->eventDialogChoice) return "none";
        const DungeonEventDialogChoice& choice = *info->eventDialogChoice;
        return choice.isGlyph && choice.glyph ? choice.glyph->name : choice.choiceName;
    }
    void Action(DungeonEventDialogActionInfo* info) { heard.push_back("Action " + Label(info)); }
    void End() { heard.push_back("End"); }
};

class ExploEventChoicesTest : public ExploEventDialogTest {
protected:
    ~ExploEventChoicesTest() override { Cindral::Saves::SaveManager::Set(nullptr); }

    // The niche's page shown with its text choices, their entry not yet played.
    std::vector<UIExploEventActionText*> NicheChoices()
    {
        ShowSettled(Node("DungeonEvent_NicheOffering"));
        page = Page(Node("DungeonEvent_NicheOffering"));
        Dialog().ShowDialogActions(*page);
        std::vector<UIExploEventActionText*> texts;
        for (UIExploEventAction* action : Dialog().GetActions()) texts.push_back(dynamic_cast<UIExploEventActionText*>(action));
        return texts;
    }
    // A campaign with the enhanced exploration setting, and the glyphs found so far.
    static std::shared_ptr<Cindral::Saves::SaveState> Campaign(bool enhanced)
    {
        auto state = Cindral::Saves::SaveState::Create(0, Cindral::Saves::SaveState::Data::TYPE::NORMAL);
        EXPECT_TRUE(state && state->dataStarhold && state->dataStarhold->story);
        state->dataStarhold->Settings().EnhancedExploration(enhanced);
        Cindral::Saves::SaveManager::Set(state);
        return state;
    }
    void Click(UIExploEventAction& choice)
    {
        Engine::PointerEventData pointer;
        choice.OnPointerClick(pointer);
    }
    static float Y(UIExploEventActionText& choice) { return choice.Container()->AnchoredPosition().y; }
    static std::string Label(const UIExploEventAction& choice)
    {
        const DungeonEventDialogChoice& made = *choice.GetInfo()->eventDialogChoice;
        return made.isGlyph && made.glyph ? made.glyph->name : made.choiceName;
    }
    std::vector<std::string> Attached(const Engine::GameObject* button)
    {
        std::vector<std::string> paths;
        for (const Engine::AudioCall& call : Recorder().Calls()) {
            if (call.kind == Engine::AudioCall::Kind::OneShotAttached && call.attachedObject == button->Name()) paths.push_back(call.path);
        }
        return paths;
    }

    std::shared_ptr<DungeonEventDialogInfo> page;
};

// What is tested: a text choice's entry and the click it waits for.
// Actions: show the niche's choices; click the first at once; sample the entry at 0.25 s and
// 0.55 s; click it again.
// Expected: the caption white (all the niche's choices may be taken), hidden; the container
// rises from y -50 to 0 and the plate fades from 0 to 1 in 0.5 s, the reward group from 0 over a
// second; the early click raises nothing; the later one raises the choice once, after the 0.25 s
// pop and the 0.1 s fade.
TEST_F(ExploEventChoicesTest, ATextChoiceRisesAndFadesInAndOnlyThenTakesAClick)
{
    ChoiceListener bus;
    const auto choices = NicheChoices();
    ASSERT_FALSE(choices.empty());
    UIExploEventActionText& first = *choices.front();
    for (UIExploEventActionText* choice : choices) {
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(choice->ChoiceText()->GetColor(), UIExploEventActionText::kActive);
        EXPECT_FALSE(choice->IsCaptionShown());
        EXPECT_FALSE(choice->ChoiceText()->GetGameObject()->ActiveSelf());
        EXPECT_EQ(Y(*choice), -50.0f);
        EXPECT_EQ(choice->ImgButton()->Alpha(), 0.0f);
        EXPECT_EQ(choice->RewardGroup()->Alpha(), 0.0f);
        EXPECT_FALSE(choice->ImgHighlighted()->GetGameObject()->ActiveSelf());
        EXPECT_FALSE(choice->ImgSelected()->GetGameObject()->ActiveSelf());
    }
    Click(first);
    Seconds(0.25f);
    EXPECT_GT(Y(first), -50.0f);
    EXPECT_LT(Y(first), 0.0f);
    EXPECT_GT(first.ImgButton()->Alpha(), 0.0f);
    EXPECT_LT(first.ImgButton()->Alpha(), 1.0f);
    EXPECT_FALSE(first.IsCaptionShown());
    Seconds(0.3f);
    EXPECT_EQ(Y(first), 0.0f);
    EXPECT_EQ(first.ImgButton()->Alpha(), 1.0f);
    EXPECT_TRUE(first.IsCaptionShown());
    EXPECT_TRUE(first.ChoiceText()->GetGameObject()->ActiveSelf());
    EXPECT_GT(first.RewardGroup()->Alpha(), 0.0f);
    EXPECT_LT(first.RewardGroup()->Alpha(), 1.0f);
    EXPECT_TRUE(bus.heard.empty()) << "the click in the entry was ignored";
    EXPECT_FALSE(UIExploEventAction::didClick);

    Click(first);
    EXPECT_TRUE(UIExploEventAction::didClick);
    EXPECT_TRUE(first.ImgSelected()->GetGameObject()->ActiveSelf());
    Seconds(1.0f);
    ASSERT_EQ(bus.What(), std::vector<std::string>{"Action " + Label(first)});
    EXPECT_EQ(first.ChoiceText()->Alpha(), 0.0f);
    EXPECT_EQ(first.ImgButton()->Alpha(), 0.0f);
}

// What is tested: one dialog takes one choice, and the choice's event waits for its pop and fade.
// Actions: once the entry is over, click two choices in one frame; watch the bus at 0.3 s and
// 0.45 s; click the second again later.
// Expected: nothing at 0.3 s; the first choice alone by 0.45 s; the second never.
TEST_F(ExploEventChoicesTest, TwoQuickClicksOnTwoChoicesRaiseOnlyTheFirst)
{
    const auto choices = NicheChoices();
    ASSERT_GE(choices.size(), 2u);
    Seconds(0.6f);
    ChoiceListener bus;
    Click(*choices[0]);
    Click(*choices[1]);
    Seconds(0.3f);
    EXPECT_TRUE(bus.heard.empty()) << "the selection pops for 0.25 s, then fades for 0.1 s";
    Seconds(0.15f);
    EXPECT_EQ(bus.What(), std::vector<std::string>{"Action " + Label(*choices[0])});
    Click(*choices[1]);
    Seconds(1.0f);
    EXPECT_EQ(bus.heard.size(), 1u);
    EXPECT_FALSE(choices[1]->ImgSelected()->GetGameObject()->ActiveSelf());
}

// What is tested: hovering a text choice, the pad's simulated pointer included, and an inactive
// choice.
// Actions: hover the first choice, leave it; focus the second with the pad and move the focus
// away; then give a new choice an inactive copy of a niche choice, let its entry end, hover and
// click it.
// Expected: the enter plays the rollover on the button, lights the text (216, 255, 255) and the
// highlight and shows the choice's description; the exit colours it (155, 211, 216), hides the
// highlight and the description. The inactive choice is grey, silent and never raised.
TEST_F(ExploEventChoicesTest, HoverLightsAChoiceAndShowsItsDescriptionAnInactiveOneStaysGrey)
{
    const auto choices = NicheChoices();
    ASSERT_GE(choices.size(), 2u);
    Seconds(0.6f);
    auto& description = On<Engine::Label>(Part("Dialog/ActionDescription"));
    struct Row {
        const char* what;
        std::function<void(UIExploEventActionText&)> enter;
        std::function<void(UIExploEventActionText&)> exit;
    };
    const Row rows[] = {
        {"pointer",
         [](UIExploEventActionText& c) {
             Engine::PointerEventData pointer;
             c.OnPointerEnter(pointer);
         },
         [](UIExploEventActionText& c) {
             Engine::PointerEventData pointer;
             c.OnPointerExit(pointer);
         }},
        {"gamepad focus", [this](UIExploEventActionText& c) { Engine::EventSystem::Current()->SetSelectedGameObject(c.ButtonToSelect()); },
         [this](UIExploEventActionText&) { ClearSelection(); }},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].what);
        UIExploEventActionText& choice = *choices[i];
        Recorder().Clear();
        rows[i].enter(choice);
        EXPECT_EQ(Attached(choice.GetGameObject()), std::vector<std::string>{UIExploEventActionText::kRolloverSound});
        EXPECT_EQ(choice.ChoiceText()->GetColor(), UIExploEventActionText::kHovered);
        EXPECT_TRUE(choice.ImgHighlighted()->GetGameObject()->ActiveSelf());
        EXPECT_EQ(description.Text(), choice.GetInfo()->GetDescription());
        Seconds(0.6f);
        EXPECT_EQ(description.Alpha(), 1.0f);
        rows[i].exit(choice);
        EXPECT_EQ(choice.ChoiceText()->GetColor(), UIExploEventActionText::kLeft);
        EXPECT_FALSE(choice.ImgHighlighted()->GetGameObject()->ActiveSelf());
        Seconds(0.6f);
        EXPECT_EQ(description.Alpha(), 0.0f);
    }

    Engine::GameObject* made = app.Scenes().Instantiate("UI/Exploration/EventActionText", Part("Dialog/Actions"));
    ASSERT_NE(made, nullptr);
    auto& inactive = On<UIExploEventActionText>(made);
    inactive.Initialize(std::make_shared<DungeonEventDialogActionInfo>(page->actions.front()->eventDialogChoice, false), 4);
    Seconds(0.6f);
    EXPECT_EQ(inactive.ChoiceText()->GetColor(), UIExploEventActionText::kInactive);
    ChoiceListener bus;
    Recorder().Clear();
    Engine::PointerEventData pointer;
    inactive.OnPointerEnter(pointer);
    EXPECT_TRUE(Attached(made).empty());
    EXPECT_EQ(inactive.ChoiceText()->GetColor(), UIExploEventActionText::kInactive);
    Click(inactive);
    Seconds(1.0f);
    EXPECT_TRUE(bus.heard.empty());
    EXPECT_FALSE(UIExploEventAction::didClick) << "the lock is still free for the others";
}

// What is tested: the closing choice ignores the entry fade but not the lock.
// Actions: show the end dialog and, a frame later, click its continue twice.
// Expected: one end event, after the pop and the fade; its caption keeps the template's term.
TEST_F(ExploEventChoicesTest, TheClosingChoiceTakesAClickDuringItsEntryOnce)
{
    auto mission = content.Named<Cindral::Hub::Mission>("Mission_Sethnar_02");
    ASSERT_NE(mission, nullptr);
    End().Show();
    End().ShowDialog(mission.get(), "", true);
    auto& proceed = On<UIExploEventActionTextEnd>(EndPart("Dialog/Actions/Continue"));
    Frames(1);
    ASSERT_LT(proceed.ImgButton()->Alpha(), 1.0f) << "still in its entry";
    ChoiceListener bus;
    Click(proceed);
    Click(proceed);
    Seconds(1.0f);
    EXPECT_EQ(bus.What(), std::vector<std::string>{"End"});
    EXPECT_EQ(proceed.ChoiceText()->Text(), "Continue");
    End().Hide();
    Seconds(2.0f);
}

// What is tested: reward icons follow the enhanced exploration setting, and a new page drops the
// old ones.
// Actions: with the setting on, show the niche's choices; initialise the first again; then with
// the setting off show them again.
// Expected: each choice lists one icon per rewarding action, with that sprite; after the second
// initialisation the same number (the old ones destroyed); none with the setting off.
TEST_F(ExploEventChoicesTest, RewardIconsShowOnlyWithEnhancedExploration)
{
    Campaign(true);
    auto choices = NicheChoices();
    std::size_t listed = 0;
    for (UIExploEventActionText* choice : choices) {
        const std::vector<std::string> wanted = choice->GetInfo()->GetEventActionRewardIcons();
        std::vector<std::string> shown;
        for (auto* icon : choice->RewardIcons()) shown.push_back(icon->Icon()->SpriteName());
        EXPECT_EQ(shown, wanted) << Label(*choice);
        listed += shown.size();
    }
    EXPECT_GT(listed, 0u) << "the niche offers rewards";
    UIExploEventActionText& first = *choices.front();
    const std::size_t before = first.RewardIcons().size();
    first.Initialize(first.GetInfo(), 1);
    EXPECT_EQ(first.RewardIcons().size(), before);
    Frames(1);
    EXPECT_EQ(first.RewardGroup()->GetGameObject()->ChildCount(), before);

    Dialog().Hide();
    Seconds(2.0f);
    Campaign(false);
    for (UIExploEventActionText* choice : NicheChoices()) EXPECT_TRUE(choice->RewardIcons().empty()) << Label(*choice);
}

// What is tested: the glyph's colours by what the campaign found, and its press.
// Actions: per row, a campaign that found the glyph that often (around the configured number of
// finds that reveals a glyph); show the shrine's glyphs; press the row's glyph during its fade,
// then after it.
// Expected: grey (81, 81, 81)/(141, 141, 141) below the threshold, green (50, 99, 38)/(45, 186, 0)
// for a reward, red (174, 0, 0) for a trap from it on, each glyph on a material of its own; the
// early press does nothing; the later one plays the choice's sound and the device's validation on
// the button, shows the effect and raises the glyph 0.75 s later.
TEST_F(ExploEventChoicesTest, AGlyphIsColouredByItsFindsAndRaisedAfterItsEffect)
{
    const int reveal = Cindral::Boot::GameplayConfig::GetNbGlyphClickToReveal();
    ASSERT_GE(reveal, 1);
    const auto color = [](int r, int g, int b) { return Engine::Color{r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; };
    struct Row {
        const char* glyph;
        int finds;
        Engine::Color main;
        Engine::Color effect;
    };
    const Row rows[] = {
        {"Glyph_Ember", 0, color(81, 81, 81), color(141, 141, 141)},
        {"Glyph_Ember", reveal - 1, color(81, 81, 81), color(141, 141, 141)},
        {"Glyph_Ember", reveal, color(50, 99, 38), color(45, 186, 0)},
        {"Glyph_Tide", reveal, color(174, 0, 0), color(174, 0, 0)},
        {"Glyph_Tide", reveal + 1, color(174, 0, 0), color(174, 0, 0)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.glyph) + " found " + std::to_string(row.finds));
        auto state = Campaign(false);
        auto glyph = content.Named<Exploration::Glyph>(row.glyph);
        ASSERT_NE(glyph, nullptr);
        for (int i = 0; i < row.finds; ++i) state->dataStarhold->story->IncreaseGlyph(glyph);
        auto* node = Node("DungeonEvent_GlyphShrine");
        ShowSettled(node);
        Dialog().ShowDialogActions(*Page(node));
        UIExploEventActionGlyph* pressed = nullptr;
        std::set<const Engine::Material*> materials;
        for (UIExploEventAction* action : Dialog().GetActions()) {
            auto* choice = dynamic_cast<UIExploEventActionGlyph*>(action);
            ASSERT_NE(choice, nullptr);
            materials.insert(&choice->GlyphImage()->GetMaterial());
            EXPECT_EQ(choice->GlyphImage()->SpriteName(), choice->GetInfo()->eventDialogChoice->glyph->illustration);
            if (choice->GetInfo()->eventDialogChoice->glyph != glyph) continue;
            pressed = choice;
            EXPECT_EQ(choice->GlyphImage()->GetMaterial().GetColor("_Color"), row.main);
            EXPECT_EQ(choice->GlyphImage()->GetMaterial().GetColor("_EffectColor"), row.effect);
        }
        EXPECT_EQ(materials.size(), Dialog().GetActions().size()) << "no shared material";
        ASSERT_NE(pressed, nullptr);
        ChoiceListener bus;
        pressed->Pressed();
        Seconds(0.3f);
        EXPECT_FALSE(pressed->IsClickActive());
        Seconds(0.3f);
        EXPECT_TRUE(pressed->IsClickActive());
        EXPECT_TRUE(bus.heard.empty()) << "pressed during the fade";
        EXPECT_FALSE(pressed->Vfx()->ActiveSelf());

        Recorder().Clear();
        pressed->Pressed();
        const std::vector<std::string> sounds = Attached(pressed->GetGameObject());
        ASSERT_EQ(sounds.size(), 2u);
        EXPECT_EQ(sounds.back(), UIExploEventActionGlyph::kValidationSound);
        EXPECT_TRUE(pressed->Vfx()->ActiveSelf());
        Seconds(0.7f);
        EXPECT_TRUE(bus.heard.empty()) << "the effect plays 0.75 s first";
        Seconds(0.1f);
        EXPECT_EQ(bus.What(), std::vector<std::string>{"Action " + std::string(row.glyph)});
        Dialog().Hide();
        Seconds(2.0f);
    }
}

} // namespace
} // namespace MissionUITests

namespace MissionUITests {
namespace {

// The event dialogs as the player sees them with a mouse, photographed into 1280x720 PNGs in the
// folder CINDRAL_SCREENSHOT_DIR names, else in the temporary folder.
class ExploEventDialogPhotoTest : public ExploEventChoicesTest {
protected:
    void Photograph(const std::string& name)
    {
        namespace fs = std::filesystem;
        const char* wanted = std::getenv("CINDRAL_SCREENSHOT_DIR");
        const fs::path into = wanted && *wanted ? fs::path(wanted) : fs::temp_directory_path() / "cindral-shots";
        fs::create_directories(into);
        const fs::path file = into / name;
        fs::remove(file);
        app.Render().CaptureScreenshotTo(file);
        app.Tick();
        const auto picture = Engine::RenderContent::ReadPng(file, name);
        ASSERT_NE(picture, nullptr) << file;
        EXPECT_EQ(picture->Width(), 1280);
        EXPECT_EQ(picture->Height(), 720);
    }
};

// The niche's page with its shuffled text choices listing their reward icons (the enhanced
// exploration setting on) and, below, the reward area with a currency gain and a cognition loss.
TEST_F(ExploEventDialogPhotoTest, TheEventDialogIsPhotographedAsShown)
{
    ControllerManager::SetOverrideControllerType(ControllerType::MOUSE);
    Campaign(true);
    auto* niche = Node("DungeonEvent_NicheOffering");
    ASSERT_NE(niche, nullptr);
    auto page = Page(niche);
    Dialog().Show(niche, true);
    Dialog().ShowDialog(*page, false);
    Dialog().ShowDialogActions(*page);
    UIReward* data = Dialog().CreateReward();
    UIReward* cognition = Dialog().CreateReward();
    ASSERT_TRUE(data && cognition);
    data->SetRewardNoctrine(12, false);
    cognition->SetRewardCognition(1, true);
    data->Show();
    cognition->Show();
    Seconds(1.5f);
    Photograph("exploration-event-dialog-headless.png");
}

// The glyph shrine's page: one glyph found often enough to show as a reward, one as a trap, one
// never found.
TEST_F(ExploEventDialogPhotoTest, TheGlyphPageIsPhotographedAsShown)
{
    ControllerManager::SetOverrideControllerType(ControllerType::MOUSE);
    auto state = Campaign(false);
    for (const char* found : {"Glyph_Ember", "Glyph_Tide"}) {
        for (int i = 0; i < Cindral::Boot::GameplayConfig::GetNbGlyphClickToReveal(); ++i) {
            state->dataStarhold->story->IncreaseGlyph(content.Named<Exploration::Glyph>(found));
        }
    }
    auto* shrine = Node("DungeonEvent_GlyphShrine");
    ASSERT_NE(shrine, nullptr);
    auto page = Page(shrine);
    Dialog().Show(shrine, true);
    Dialog().ShowDialog(*page, false);
    Dialog().ShowDialogActions(*page);
    Seconds(1.5f);
    Photograph("exploration-event-glyphs-headless.png");
}

} // namespace
} // namespace MissionUITests
namespace MissionUITests {
namespace {

// What is tested: the closing choice's hit area while its plate slides in. Actions: show the end
// dialog and look two frames later under the middle of its continue. Expected: the continue is the
// first thing there, though its plate is still below its place.
TEST_F(ExploEventDialogTest, TheClosingChoiceIsUnderThePointerDuringItsEntrySlide)
{
    auto mission = content.Named<Cindral::Hub::Mission>("Mission_Sethnar_02");
    ASSERT_NE(mission, nullptr);
    End().Show();
    End().ShowDialog(mission.get(), "", true);
    Frames(2);
    Engine::GameObject* proceed = EndPart("Dialog/Actions/Continue");
    ASSERT_LT(EndPart("Dialog/Actions/Continue/Container")->GetComponent<Engine::RectTransform>()->AnchoredPosition().y, -10.0f)
        << "still sliding in";
    std::vector<Engine::RaycastResult> hits;
    Engine::UIGraphicOrder::Raycast(proceed->GetComponent<Engine::RectTransform>()->ScreenRect().Center(), hits);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject, proceed);
    End().Hide();
    Seconds(2.0f);
}

} // namespace
} // namespace MissionUITests
