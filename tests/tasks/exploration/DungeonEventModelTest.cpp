#include "support/DefinitionFolder.h"
#include "support/FixedRandom.h"
#include "support/GameContent.h"
#include "support/LoadErrors.h"

#include "framework/Libraries/UIDungeonLibrary.h"
#include "platform/core/Application.h"
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/events/DungeonEventConfig.h"
#include "tasks/events/DungeonEventDialog.h"
#include "tasks/events/DungeonEventDialogAction.h"
#include "tasks/events/DungeonEventDialogActionCancel.h"
#include "tasks/events/DungeonEventDialogActionChangeDialog.h"
#include "tasks/events/DungeonEventDialogActionDialog.h"
#include "tasks/events/DungeonEventDialogActionDoor.h"
#include "tasks/events/DungeonEventDialogActionEnd.h"
#include "tasks/events/DungeonEventDialogActionEndCinematic.h"
#include "tasks/events/DungeonEventDialogActionFight.h"
#include "tasks/events/DungeonEventDialogActionFinishEventDlcSchismar.h"
#include "tasks/events/DungeonEventDialogActionInfo.h"
#include "tasks/events/DungeonEventDialogActionRewardData.h"
#include "tasks/events/DungeonEventDialogActionRewardFactory.h"
#include "tasks/events/DungeonEventDialogActionRewardIncreaseAwakening.h"
#include "tasks/events/DungeonEventDialogChoice.h"
#include "tasks/events/DungeonEventDialogDescription.h"
#include "tasks/events/DungeonEventDialogInfo.h"
#include "tasks/events/Glyph.h"
#include "tasks/events/ITaskDialogActionCanExecute.h"
#include "tasks/events/ITaskDialogActionTrigger.h"
#include "tasks/events/TaskEventActionCanExecute.h"
#include "tasks/exploration/DungeonEventSimple.h"
#include "ui/Character.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <limits>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace Cindral::Dungeon::Exploration {
namespace {

namespace Engine = Brasswick::Engine;
using TYPE = DungeonEventDialogAction::TYPE;
using List = DungeonEventDialogAction::List;

// A placed event that carries the glyphs placement drew for it.
class GlyphNode : public DungeonEventSimple {
public:
    std::vector<std::shared_ptr<Glyph>> glyphs;
    std::vector<std::shared_ptr<Glyph>> GetGlyphs() const override { return glyphs; }
};

// An action whose can-execute task answers as told and counts how often it was asked and
// for which node.
class GatedAction : public DungeonEventDialogAction {
public:
    struct Asked {
        int count = 0;
        Entities::INodeDungeonEvent* node = nullptr;
    };
    class Gate : public Tasks::TaskEventActionCanExecute {
    public:
        Gate(bool answer, Asked* asked) : answer(answer), asked(asked) {}
        bool CanExecute() override
        {
            ++asked->count;
            asked->node = nodeEvent;
            return answer;
        }
        bool answer;
        Asked* asked;
    };
    GatedAction(bool answer, int priority = 0) : answer(answer), priority(priority) {}
    std::shared_ptr<Tasks::ITaskDialogActionCanExecute> GetTaskCanExecute() const override
    {
        return std::make_shared<Gate>(answer, &asked);
    }
    int GetPriorityLevel() const override { return priority; }
    TYPE GetActionType() const override { return TYPE::NEUTRAL; }
    void Serialize(Engine::Archive&) override {}

    bool answer;
    int priority;
    mutable Asked asked;
};

// The kind of each action, by its class name after "DungeonEventDialogAction".
std::vector<std::string> KindNames(const List& actions)
{
    std::vector<std::string> names;
    for (const auto& action : actions) {
        const DungeonEventDialogAction* a = action.get();
        if (dynamic_cast<const DungeonEventDialogActionEndCinematic*>(a)) names.push_back("EndCinematic");
        else if (dynamic_cast<const DungeonEventDialogActionEnd*>(a)) names.push_back("End");
        else if (dynamic_cast<const DungeonEventDialogActionChangeDialog*>(a)) names.push_back("ChangeDialog");
        else if (dynamic_cast<const DungeonEventDialogActionDialog*>(a)) names.push_back("Dialog");
        else if (dynamic_cast<const DungeonEventDialogActionCancel*>(a)) names.push_back("Cancel");
        else if (dynamic_cast<const DungeonEventDialogActionDoor*>(a)) names.push_back("Door");
        else if (dynamic_cast<const DungeonEventDialogActionFight*>(a)) names.push_back("Fight");
        else if (dynamic_cast<const DungeonEventDialogActionRewardFactory*>(a)) names.push_back("RewardFactory");
        else if (dynamic_cast<const DungeonEventDialogActionRewardData*>(a)) names.push_back("RewardData");
        else if (dynamic_cast<const DungeonEventDialogActionRewardIncreaseAwakening*>(a)) names.push_back("RewardIncreaseAwakening");
        else names.push_back("?");
    }
    return names;
}

// The shipped English text of a term; empty when it has none.
std::string EnglishTerm(const std::string& term)
{
    std::ifstream file(SceneTests::ContentDir() / "localization" / "en.json");
    const nlohmann::json json = nlohmann::json::parse(file, nullptr, false);
    if (!json.is_object() || !json.contains("terms") || !json["terms"].contains(term)) return {};
    return json["terms"][term].get<std::string>();
}

// Every kind loads from content under its own name with the sort level, presentation type and
// (no) icon that the event screen and the action runner read; every one may always be picked,
// and none carries a trigger task yet.
TEST(DungeonEventModelTest, EveryActionKindLoadsWithItsPriorityTypeAndIcon)
{
    const struct {
        const char* json;
        const std::type_info& kind;
        int priority;
        TYPE type;
    } cases[] = {
        {R"({"$type": "DungeonEventDialogActionChangeDialog", "id": 2})", typeid(DungeonEventDialogActionChangeDialog),
         std::numeric_limits<int>::min(), TYPE::NEUTRAL},
        {R"({"$type": "DungeonEventDialogActionDialog", "descriptions": [{"$type": "DungeonEventDialogDescription", "description": "Events/Generic"}]})",
         typeid(DungeonEventDialogActionDialog), -10000, TYPE::FIGHT},
        {R"({"$type": "DungeonEventDialogActionCancel"})", typeid(DungeonEventDialogActionCancel), -100, TYPE::NEUTRAL},
        {R"({"$type": "DungeonEventDialogActionDoor"})", typeid(DungeonEventDialogActionDoor), -100, TYPE::NEUTRAL},
        {R"({"$type": "DungeonEventDialogActionFight", "overrideTemplate": true, "template": 3, "victoryActions": [{"$type": "DungeonEventDialogActionEnd"}]})",
         typeid(DungeonEventDialogActionFight), -100, TYPE::FIGHT},
        {R"({"$type": "DungeonEventDialogActionRewardFactory"})", typeid(DungeonEventDialogActionRewardFactory), -100, TYPE::NEUTRAL},
        {R"({"$type": "DungeonEventDialogActionRewardIncreaseAwakening"})", typeid(DungeonEventDialogActionRewardIncreaseAwakening), -40,
         TYPE::MALUS},
        {R"({"$type": "DungeonEventDialogActionRewardData", "priorityLevel": 0})", typeid(DungeonEventDialogActionRewardData), 0, TYPE::BONUS},
        {R"({"$type": "DungeonEventDialogActionEnd"})", typeid(DungeonEventDialogActionEnd), std::numeric_limits<int>::max(), TYPE::NEUTRAL},
        {R"({"$type": "DungeonEventDialogActionEndCinematic"})", typeid(DungeonEventDialogActionEndCinematic), std::numeric_limits<int>::max(),
         TYPE::CINEMATIC},
        {R"({"$type": "DungeonEventDialogActionFinishEventDlcSchismar", "isFight": true})", typeid(DungeonEventDialogActionFinishEventDlcSchismar),
         std::numeric_limits<int>::max(), TYPE::FIGHT},
        {R"({"$type": "DungeonEventDialogActionFinishEventDlcSchismar"})", typeid(DungeonEventDialogActionFinishEventDlcSchismar),
         std::numeric_limits<int>::max(), TYPE::NEUTRAL},
    };
    std::string actions;
    for (const auto& c : cases) actions += std::string(actions.empty() ? "" : ", ") + c.json;
    DefinitionFolder folder;
    folder.Write("DungeonEvent", "Ev_AllKinds", R"("eventType": 4, "noDialog": true, "noDialogActions": [)" + actions + "]");
    const auto& result = folder.Load();
    ASSERT_TRUE(result.errors.empty()) << ::testing::PrintToString(result.errors);
    auto event = folder.registry.FindByName<DungeonEvent>("Ev_AllKinds");
    ASSERT_NE(event, nullptr);
    ASSERT_EQ(event->noDialogActions.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        const auto& action = event->noDialogActions[i];
        SCOPED_TRACE(c.json);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(typeid(*action), c.kind);
        EXPECT_EQ(action->GetPriorityLevel(), c.priority);
        EXPECT_EQ(action->GetActionType(), c.type);
        EXPECT_EQ(action->GetActionDescription(), "");
        auto canExecute = action->GetTaskCanExecute();
        ASSERT_NE(canExecute, nullptr);
        EXPECT_TRUE(canExecute->CanExecute());
        EXPECT_NE(action->GetTaskCanExecute(), canExecute) << "a new task per request";
        const bool reward = c.type == TYPE::BONUS || c.type == TYPE::MALUS;
        if (!reward) {
            EXPECT_EQ(action->GetEventActionRewardIcon(), "") << "no icon, whatever the interface holds";
            EXPECT_EQ(action->GetTaskTrigger(), nullptr);
        }
    }
    // The kinds' own fields as authored.
    auto change = std::dynamic_pointer_cast<DungeonEventDialogActionChangeDialog>(event->noDialogActions[0]);
    EXPECT_EQ(change->id, DungeonEventDialog::ID::B);
    auto dialog = std::dynamic_pointer_cast<DungeonEventDialogActionDialog>(event->noDialogActions[1]);
    ASSERT_EQ(dialog->descriptions.size(), 1u);
    EXPECT_EQ(dialog->descriptions[0]->description, "Events/Generic");
    auto fight = std::dynamic_pointer_cast<DungeonEventDialogActionFight>(event->noDialogActions[4]);
    EXPECT_TRUE(fight->overrideTemplate);
    EXPECT_EQ(fight->template_, RoomTemplateData::TEMPLATE::TEMPLATE_4);
    ASSERT_EQ(fight->victoryActions.size(), 1u);
    EXPECT_NE(std::dynamic_pointer_cast<DungeonEventDialogActionEnd>(fight->victoryActions[0]), nullptr);
}

// Ordering sorts by priority and keeps authored order among equals; expansion opens each bundle
// in place, in the bundle's own order, and nothing deeper.
TEST(DungeonEventModelTest, ChoiceActionsSortStablyAndBundlesOpenInPlace)
{
    auto bundle = std::make_shared<DungeonEventDialogActionRewardFactory>();
    bundle->hasData = true;
    bundle->hasIncreaseAwakening = true;
    auto dataOnly = std::make_shared<DungeonEventDialogActionRewardFactory>();
    dataOnly->hasData = true;
    auto none = std::make_shared<DungeonEventDialogActionRewardFactory>();
    auto lowData = std::make_shared<DungeonEventDialogActionRewardData>();
    lowData->priorityLevel = -50;
    const struct {
        const char* what;
        List actions;
        std::vector<std::string> sorted;
        std::vector<std::string> expanded;  // of the sorted list
    } cases[] = {
        {"a reward before the end",
         {std::make_shared<DungeonEventDialogActionEnd>(), std::make_shared<DungeonEventDialogActionRewardData>()},
         {"RewardData", "End"},
         {"RewardData", "End"}},
        {"dialog switch, story, then the bundle opened in its own order",
         {bundle, std::make_shared<DungeonEventDialogActionDialog>(), std::make_shared<DungeonEventDialogActionChangeDialog>()},
         {"ChangeDialog", "Dialog", "RewardFactory"},
         {"ChangeDialog", "Dialog", "RewardData", "RewardIncreaseAwakening"}},
        {"equal priorities keep their authored order",
         {std::make_shared<DungeonEventDialogActionFight>(), std::make_shared<DungeonEventDialogActionDoor>(), dataOnly,
          std::make_shared<DungeonEventDialogActionCancel>()},
         {"Fight", "Door", "RewardFactory", "Cancel"},
         {"Fight", "Door", "RewardData", "Cancel"}},
        {"a bundle opened after sorting is not sorted again",
         {lowData, bundle, std::make_shared<DungeonEventDialogActionEndCinematic>()},
         {"RewardFactory", "RewardData", "EndCinematic"},
         {"RewardData", "RewardIncreaseAwakening", "RewardData", "EndCinematic"}},
        {"an empty bundle stands for nothing", {none, std::make_shared<DungeonEventDialogActionEnd>()}, {"RewardFactory", "End"}, {"End"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DungeonEventDialogChoice choice;
        choice.actions = c.actions;
        const List sorted = choice.GetActions();
        EXPECT_EQ(KindNames(sorted), c.sorted);
        EXPECT_EQ(KindNames(DungeonEventDialogAction::GetActions(sorted)), c.expanded);
        EXPECT_EQ(KindNames(choice.actions), KindNames(c.actions)) << "the authored list is left as it was";
    }
    // The bundle's own rewards are shared, not copied: one level deep, nothing nested opens.
    const List opened = DungeonEventDialogAction::GetActions({bundle});
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], bundle->data);
}

// The id lookup: 0 is the start dialog whatever the further ones say, any other id the first
// further dialog carrying it; the GUID lookup finds nothing for the empty GUID.
TEST(DungeonEventModelTest, DialogsAreFoundByIdAndByGuid)
{
    DefinitionFolder folder;
    folder.Write("DungeonEvent", "Ev_Pages", R"("eventType": 4,
        "startDialog": {"$type": "DungeonEventDialog", "guid": "aaaaaaaa-0000-4000-8000-000000000001"},
        "dialogs": [
          {"$type": "DungeonEventDialog", "guid": "aaaaaaaa-0000-4000-8000-000000000002", "id": 2},
          null,
          {"$type": "DungeonEventDialog", "guid": "aaaaaaaa-0000-4000-8000-000000000003", "id": 0},
          {"$type": "DungeonEventDialog", "guid": "aaaaaaaa-0000-4000-8000-000000000004", "id": 2},
          {"$type": "DungeonEventDialog", "guid": "aaaaaaaa-0000-4000-8000-000000000005", "id": 8}
        ])");
    const auto& result = folder.Load();
    ASSERT_TRUE(result.errors.empty()) << ::testing::PrintToString(result.errors);
    auto event = folder.registry.FindByName<DungeonEvent>("Ev_Pages");
    ASSERT_NE(event, nullptr);
    ASSERT_EQ(event->dialogs.size(), 5u);
    const struct {
        int id;
        std::shared_ptr<DungeonEventDialog> expected;
    } cases[] = {
        {0, event->startDialog}, {2, event->dialogs[0]}, {8, event->dialogs[4]}, {1, nullptr}, {9, nullptr}, {-1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(event->GetDialog(c.id), c.expected);
    }
    EXPECT_EQ(event->GetDialogs().size(), 5u) << "the empty entry is skipped";
    EXPECT_EQ(event->GetDialog(Engine::Guid()), nullptr);
    EXPECT_EQ(event->GetDialog(event->dialogs[3]->GetStoredGuid()), event->dialogs[3]);
}

// A glyph event's start page offers one choice per placed glyph, with the glyph's actions and
// no texts, whatever choices the page holds; its later pages, and a start page of any other
// kind, offer their own.
TEST(DungeonEventModelTest, AGlyphEventsStartPageOffersOneChoicePerGlyph)
{
    GameContent content;
    auto shrine = content.Named<DungeonEvent>("DungeonEvent_GlyphShrine");
    auto niche = content.Named<DungeonEvent>("DungeonEvent_NicheOffering");
    auto ember = content.Named<Glyph>("Glyph_Ember");
    auto tide = content.Named<Glyph>("Glyph_Tide");
    ASSERT_NE(shrine, nullptr);
    ASSERT_NE(niche, nullptr);
    ASSERT_NE(ember, nullptr);
    ASSERT_NE(tide, nullptr);
    ASSERT_EQ(shrine->startDialog->choices.size(), 3u);

    GlyphNode node;
    node.Setup(shrine, {}, {0.0f, 0.0f}, nullptr);
    node.glyphs = {tide, ember};
    auto info = shrine->startDialog->GetDialogInfo(&node);
    EXPECT_EQ(info->nodeEvent, &node);
    EXPECT_EQ(info->dungeonEventDialog, shrine->startDialog.get());
    ASSERT_EQ(info->actions.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& choice = info->actions[i]->eventDialogChoice;
        SCOPED_TRACE(i);
        EXPECT_TRUE(choice->isGlyph);
        EXPECT_EQ(choice->glyph, node.glyphs[i]);
        EXPECT_EQ(choice->actions, node.glyphs[i]->actions);
        EXPECT_EQ(info->actions[i]->name, "");
        EXPECT_TRUE(info->actions[i]->isActive);
    }
    node.glyphs.clear();
    EXPECT_TRUE(shrine->startDialog->GetDialogInfo(&node)->actions.empty()) << "no glyph placed, nothing offered";

    // A later page of a glyph event: its own choices.
    DungeonEventDialog later;
    later.id = DungeonEventDialog::ID::A;
    later.choices = shrine->startDialog->choices;
    node.glyphs = {ember};
    EXPECT_EQ(later.GetDialogInfo(&node)->actions.size(), 3u);

    // Another kind's start page: its own choices, names and texts copied.
    GlyphNode nicheNode;
    nicheNode.Setup(niche, {}, {0.0f, 0.0f}, nullptr);
    nicheNode.glyphs = {ember};
    auto nicheInfo = niche->startDialog->GetDialogInfo(&nicheNode);
    ASSERT_EQ(nicheInfo->actions.size(), niche->startDialog->choices.size());
    EXPECT_EQ(nicheInfo->actions[0]->eventDialogChoice, niche->startDialog->choices[0]);
    EXPECT_EQ(nicheInfo->actions[0]->name, "Events/NicheOffering_Take");
    EXPECT_EQ(nicheInfo->actions[0]->desc, "Events/NicheOffering_TakeDesc");
    EXPECT_EQ(nicheInfo->GetDescription(), "Events/Generic");
}

// A choice shows the icon of every action that has one, in the order its actions run: sorted,
// then each bundle opened; the icons are the mission interface's, none before it wakes.
TEST(DungeonEventModelTest, AChoiceShowsItsRewardIconsInRunOrder)
{
    auto bundle = std::make_shared<DungeonEventDialogActionRewardFactory>();
    bundle->hasData = true;
    bundle->hasIncreaseAwakening = true;
    auto choice = std::make_shared<DungeonEventDialogChoice>();
    choice->choiceName = "Events/NicheOffering_Search";
    choice->choiceDesc = "Events/NicheOffering_SearchDesc";
    choice->actions = {std::make_shared<DungeonEventDialogActionEnd>(), std::make_shared<DungeonEventDialogActionRewardIncreaseAwakening>(),
                       std::make_shared<DungeonEventDialogActionDoor>(), bundle};
    const DungeonEventDialogActionInfo info(choice, false);
    EXPECT_EQ(info.name, "Events/NicheOffering_Search");
    EXPECT_EQ(info.desc, "Events/NicheOffering_SearchDesc");
    EXPECT_FALSE(info.isActive);
    EXPECT_TRUE(info.GetEventActionRewardIcons().empty()) << "no interface registry yet";

    Engine::Application app{SceneTests::ContentDir()};
    Engine::Scene* scene = app.Scenes().CreateScene("Mission");
    auto* library = scene->CreateGameObject("UIDungeonLibrary")->AddComponent<Brasswick::Libraries::UIDungeonLibrary>();
    library->iconEventActionRewardNoctrine = "icon/noctrine";
    library->iconEventActionRewardAwakeningLevel = "icon/awakening";
    // The authored awakening rise (-40) sorts after the door and the bundle (-100), and the bundle
    // opens into its currency, then its own rise: as authored, the rise's icon would come first.
    EXPECT_EQ(info.GetEventActionRewardIcons(), (std::vector<std::string>{"icon/noctrine", "icon/awakening", "icon/awakening"}));
}

// A choice is active unless one can-execute answer is no; the answers are asked in authored
// order with the placed event, and stop at the first no. A choice without actions is active.
TEST(DungeonEventModelTest, AChoiceIsActiveUnlessACanExecuteAnswerIsNo)
{
    auto yes = std::make_shared<GatedAction>(true, 100);
    auto no = std::make_shared<GatedAction>(false, -100);
    auto after = std::make_shared<GatedAction>(true, -200);
    const struct {
        const char* what;
        List actions;
        bool active;
        int yesAsked, noAsked, afterAsked;
    } cases[] = {
        {"no actions", {}, true, 0, 0, 0},
        {"every answer yes", {yes, std::make_shared<DungeonEventDialogActionDoor>()}, true, 1, 0, 0},
        // Authored order, not sorted: "after" sorts first but is never asked.
        {"one no stops the asking", {yes, no, after}, false, 1, 1, 0},
        {"a no first", {no, yes}, false, 0, 1, 0},
    };
    DungeonEvent event;
    event.type = DungeonEvent::TYPE::GENERIC;
    auto shared = std::make_shared<DungeonEvent>(event);
    GlyphNode node;
    node.Setup(shared, {}, {0.0f, 0.0f}, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        yes->asked = {};
        no->asked = {};
        after->asked = {};
        DungeonEventDialog dialog;
        auto choice = std::make_shared<DungeonEventDialogChoice>();
        choice->actions = c.actions;
        dialog.choices = {choice};
        auto info = dialog.GetDialogInfo(&node);
        ASSERT_EQ(info->actions.size(), 1u);
        EXPECT_EQ(info->actions[0]->isActive, c.active);
        EXPECT_EQ(yes->asked.count, c.yesAsked);
        EXPECT_EQ(no->asked.count, c.noAsked);
        EXPECT_EQ(after->asked.count, c.afterAsked);
        if (c.noAsked) EXPECT_EQ(no->asked.node, &node) << "asked about the placed event";
    }
}

// The event panel shows the first line only when nobody speaks it.
TEST(DungeonEventModelTest, ThePageDescriptionIsTheFirstLineUnlessSpoken)
{
    auto speaker = std::make_shared<Cindral::UI::Character>();
    auto line = [](std::string term, std::shared_ptr<Cindral::UI::Character> who) {
        auto made = std::make_shared<DungeonEventDialogDescription>();
        made->description = std::move(term);
        made->character = std::move(who);
        return made;
    };
    const struct {
        const char* what;
        std::vector<std::shared_ptr<DungeonEventDialogDescription>> lines;
        std::string description;
        bool hasCharacter;
    } cases[] = {
        {"no line", {}, "", false},
        {"a plain first line", {line("Events/A", nullptr), line("Events/B", speaker)}, "Events/A", true},
        {"a spoken first line", {line("Events/A", speaker), line("Events/B", nullptr)}, "", true},
        {"plain lines", {line("Events/A", nullptr), line("Events/B", nullptr)}, "Events/A", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DungeonEventDialog dialog;
        dialog.descriptions = c.lines;
        EXPECT_EQ(DungeonEventDialogInfo(nullptr, &dialog).GetDescription(), c.description);
        EXPECT_EQ(dialog.HasCharacter(), c.hasCharacter);
    }
}

// The shipped pools: each names its events and glyphs; the door asks before it goes through.
TEST(DungeonEventModelTest, TheShippedPoolsNameTheirEventsAndTheDoorAsksFirst)
{
    GameContent content;
    ASSERT_FALSE(AnyErrorNames(content.result, {"DungeonEventConfig"})) << ::testing::PrintToString(content.result.errors);
    auto config = content.Named<DungeonEventConfig>("DungeonEventConfig_Default");
    ASSERT_NE(config, nullptr);
    auto names = [](const auto& list) {
        std::vector<std::string> out;
        for (const auto& item : list) out.push_back(item ? item->name : "(none)");
        return out;
    };
    EXPECT_EQ(names(config->startEvents), (std::vector<std::string>{"DungeonEvent_Start"}));
    EXPECT_EQ(names(config->fightEvents), (std::vector<std::string>{"DungeonEvent_Fight", "DungeonEvent_Ambush"}));
    EXPECT_EQ(names(config->lordFightEvents), (std::vector<std::string>{"DungeonEvent_LordFight"}));
    EXPECT_EQ(names(config->glyphEvents), (std::vector<std::string>{"DungeonEvent_Glyph", "DungeonEvent_GlyphShrine"}));
    EXPECT_EQ(names(config->glyphs), (std::vector<std::string>{"Glyph_Ember", "Glyph_Tide", "Glyph_Veil"}));
    EXPECT_EQ(config->glyphs[2]->percentAvailable, 50.0f);
    for (const auto& event : config->glyphEvents) EXPECT_GE(event->nbGlyphs, 1) << event->name;

    auto door = config->GetOpenedDoorEvent();
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->name, "DungeonEvent_OpenedDoor");
    ASSERT_NE(door->GetDialog(0), nullptr);
    const auto& choices = door->GetDialog(0)->choices;
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(KindNames(choices[0]->actions), (std::vector<std::string>{"Door"}));
    EXPECT_EQ(KindNames(choices[1]->actions), (std::vector<std::string>{"Cancel"}));
    EXPECT_EQ(EnglishTerm(choices[0]->choiceName), "go through");
    EXPECT_EQ(EnglishTerm(choices[1]->choiceName), "stay");
}

// Glyph draws: only those available at the countdown, each at most once; asking for more than
// the pool gives the whole pool. A glyph event is drawn only among the available ones.
TEST(DungeonEventModelTest, GlyphDrawsTakeDistinctAvailableGlyphs)
{
    GameContent content;
    auto config = content.Named<DungeonEventConfig>("DungeonEventConfig_Default");
    ASSERT_NE(config, nullptr);
    const struct {
        int max;
        float percentMin;
        std::set<std::string> pool;  // the names any draw is made of
        std::size_t count;
    } cases[] = {
        {2, 0.0f, {"Glyph_Ember", "Glyph_Tide"}, 2},
        {5, 0.0f, {"Glyph_Ember", "Glyph_Tide"}, 2},
        {5, 49.9f, {"Glyph_Ember", "Glyph_Tide"}, 2},
        {5, 50.0f, {"Glyph_Ember", "Glyph_Tide", "Glyph_Veil"}, 3},
        {1, 100.0f, {"Glyph_Ember", "Glyph_Tide", "Glyph_Veil"}, 1},
        {0, 100.0f, {}, 0},
    };
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        Engine::Random::InitState(seed);
        for (const auto& c : cases) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", max " + std::to_string(c.max) + " at " + std::to_string(c.percentMin));
            const auto drawn = config->GetRandomGlyphs(c.max, c.percentMin);
            ASSERT_EQ(drawn.size(), c.count);
            std::set<std::string> seen;
            for (const auto& glyph : drawn) {
                EXPECT_TRUE(c.pool.count(glyph->name)) << glyph->name;
                EXPECT_TRUE(seen.insert(glyph->name).second) << glyph->name << " drawn twice";
            }
        }
    }
    // Both orders come up over the seeds: the draw is random, not the authored order.
    std::set<std::string> firsts;
    for (std::uint32_t seed = 1; seed <= 24; ++seed) {
        Engine::Random::InitState(seed);
        firsts.insert(config->GetRandomGlyphs(2, 0.0f).front()->name);
    }
    EXPECT_EQ(firsts.size(), 2u);

    DungeonEventConfig empty;
    EXPECT_EQ(empty.GetRandomStartEvent(), nullptr);
    EXPECT_EQ(empty.GetRandomGlyphEvent(100.0f), nullptr);
    EXPECT_TRUE(empty.GetRandomGlyphs(3, 100.0f).empty());
    DungeonEventConfig late = *config;
    for (auto& event : late.glyphEvents) {
        auto raised = std::make_shared<DungeonEvent>(*event);
        raised->percentAvailable = 60.0f;
        event = raised;
    }
    late.glyphEvents.push_back(config->glyphEvents[0]);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(late.GetRandomGlyphEvent(50.0f), config->glyphEvents[0]);
    EXPECT_EQ(late.GetRandomGlyphEvent(-1.0f), nullptr);
}

// A fixed draw picks the pool entry at that point of the range.
TEST(DungeonEventModelTest, PoolDrawsTakeTheEntryTheGeneratorPoints)
{
    GameContent content;
    auto config = content.Named<DungeonEventConfig>("DungeonEventConfig_Default");
    ASSERT_NE(config, nullptr);
    auto source = std::make_shared<ScriptedRandom>(std::vector<ScriptedRandom::Draw>{ScriptedRandom::Int(0, 2, 1), ScriptedRandom::Int(0, 2, 0)});
    Engine::Random::SetSource(source);
    EXPECT_EQ(config->GetRandomFightEvent()->name, "DungeonEvent_Ambush");
    EXPECT_EQ(config->GetRandomFightEvent()->name, "DungeonEvent_Fight");
    EXPECT_TRUE(source->Done()) << source->Report();
    Engine::Random::ResetSource();
}

// Broken pools and pages fail their load naming the file and the field; a picture path that
// would leave the content folder is refused.
TEST(DungeonEventModelTest, BrokenPoolsAndPagesFailNamingFileAndField)
{
    DefinitionFolder folder;
    // GUIDs are numbered in writing order: 1 the glyph, 2 the start event, 3 the door.
    folder.Write("Glyph", "Gl_Pool", R"("actions": [])");
    folder.Write("DungeonEvent", "Ev_PoolStart", R"("eventType": 2, "noDialog": true)");
    folder.Write("DungeonEvent", "Ev_PoolDoor", R"("eventType": 1, "noDialog": true)");
    const std::string glyph = "\"00000000-0000-4000-8000-000000000001\"";
    const std::string start = "\"00000000-0000-4000-8000-000000000002\"";
    const std::string door = "\"00000000-0000-4000-8000-000000000003\"";
    const struct {
        const char* type;
        const char* name;
        std::string fields;
        const char* field;  // null: loads
    } cases[] = {
        {"DungeonEventConfig", "Cf_Good", "\"startEvents\": [" + start + "], \"glyphs\": [" + glyph + "], \"openedDoorEvent\": " + door, nullptr},
        {"DungeonEventConfig", "Cf_GlyphAsEvent", "\"startEvents\": [" + start + "], \"fightEvents\": [" + glyph + "], \"openedDoorEvent\": " + door,
         "fightEvents"},
        {"DungeonEventConfig", "Cf_NoStart", "\"startEvents\": [], \"openedDoorEvent\": " + door, "startEvents"},
        {"DungeonEventConfig", "Cf_NoDoor", "\"startEvents\": [" + start + "]", "openedDoorEvent"},
        {"DungeonEvent", "Ev_NoGlyph", R"("eventType": 5, "nbGlyphs": 0)", "nbGlyphs"},
        {"DungeonEvent", "Ev_BadTemplate", R"("eventType": 3, "constrainRoom": true, "constrainTemplate": true, "roomDataTemplate": 10)",
         "roomDataTemplate"},
        {"DungeonEvent", "Ev_BadPage", R"("eventType": 4, "startDialog": {"$type": "DungeonEventDialog", "id": 9})", "id"},
        {"DungeonEvent", "Ev_BadSwitch", R"("eventType": 4, "noDialog": true, "noDialogActions": [{"$type": "DungeonEventDialogActionChangeDialog", "id": 12}])",
         "id"},
        {"DungeonEvent", "Ev_PictureInside", R"("eventType": 4, "illustrationPath": "pictures/artbook/..art/artbook3.png")", nullptr},
        {"DungeonEvent", "Ev_PictureAbsolute", R"("eventType": 4, "illustrationPath": "/etc/passwd")", "illustrationPath"},
        {"DungeonEvent", "Ev_PictureUp", R"("eventType": 4, "illustrationPath": "pictures/../../secret.png")", "illustrationPath"},
        {"DungeonEvent", "Ev_PictureUpBackslash", R"("eventType": 4, "illustrationPath": "pictures\\..\\x.png")", "illustrationPath"},
        {"DungeonEvent", "Ev_PictureUrl", R"("eventType": 4, "illustrationPath": "https://example.org/a.png")", "illustrationPath"},
        {"DungeonEvent", "Ev_PictureDrive", R"("eventType": 4, "illustrationPath": "C:/a.png")", "illustrationPath"},
        {"DungeonEvent", "Ev_BadFight", R"("eventType": 3, "noDialog": true, "noDialogActions": [{"$type": "DungeonEventDialogActionFight", "template": -1}])",
         "template"},
    };
    for (const auto& c : cases) folder.Write(c.type, c.name, c.fields);
    const auto& result = folder.Load();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.field) {
            EXPECT_FALSE(folder.ErrorNames(c.name)) << ::testing::PrintToString(result.errors);
            EXPECT_TRUE(folder.registry.FindByName<DungeonEventConfig>(c.name) || folder.registry.FindByName<DungeonEvent>(c.name));
            continue;
        }
        EXPECT_TRUE(AnyErrorNames(result, {std::string(c.name) + ".json", c.field})) << ::testing::PrintToString(result.errors);
    }
}

} // namespace
} // namespace Cindral::Dungeon::Exploration
