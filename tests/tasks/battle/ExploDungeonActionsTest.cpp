// The actions that change the mission outside the battle grid: each changes its state at once
// and queues its steps, in order, on the lane of the task that adds it.

#include "support/BattleActionFixture.h"
#include "support/StoryReader.h"

#include "actions/ActionNodePlayerLumivellRangeSet.h"
#include "actions/ActionNodePlayerTacticalPointSpend.h"
#include "blackbox/BlackboxManager.h"
#include "blackbox/Timeline.h"
#include "entities/EntityLife.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "hub/Blueprint.h"
#include "hub/Mission.h"
#include "saves/SaveDataStarholdTech.h"
#include "saves/UniqueId.h"
#include "tasks/battle/ActionDungeonEventDialogShow.h"
#include "tasks/battle/ActionDungeonEventFight.h"
#include "tasks/battle/ActionDungeonEventTriggered.h"
#include "tasks/battle/ActionDungeonINodeDestroyableDamage.h"
#include "tasks/battle/ActionDungeonINodeDestroyableHeal.h"
#include "tasks/battle/ActionExploHide.h"
#include "tasks/battle/ActionExploShow.h"
#include "tasks/battle/ActionMissionEnded.h"
#include "tasks/battle/ActionMissionSet.h"
#include "tasks/battle/ActionNodePlayerGoToRoom.h"
#include "tasks/battle/ActionNodePlayerRaggantsTargetSet.h"
#include "tasks/battle/ActionNodePlayerResourceNoctrineAdd.h"
#include "tasks/battle/ActionNodePlayerTacticalPointGain.h"
#include "tasks/battle/ActionNodePlayerUnlockBlueprint.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/events/DungeonEventDialog.h"
#include "tasks/events/DungeonEventDialogDescription.h"
#include "tasks/exploration/NodeDungeonEventDefault.h"
#include "tasks/exploration/NodeDungeonEventDoor.h"
#include "timelines/StepUICognitionPointsGain.h"
#include "timelines/StepUICognitionPointsSpend.h"
#include "timelines/StepUIDungeonEventDialogShow.h"
#include "timelines/StepUIResourceNoctrineAdd.h"
#include "timelines/StepUIStoryMainShow.h"
#include "ui/Character.h"
#include "ui/StoryManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace BattleActionTests;
using Texts = std::vector<std::string>;
using Blackbox::Actions::Action;
namespace A = Battle::Actions;

// State lives in two places: the static fields of DungeonManager, which outlast a test and are
// cleared on both ends, and the members below. A row of the table builds its action in one lambda
// and checks it in another, so whatever both need, such as the mission or the cell sets, is kept
// as a member.
class ExploDungeonActionsTest : public BattleActionFixture {
protected:
    void SetUp() override
    {
        BattleActionFixture::SetUp();
        // An ASSERT that fails in the base SetUp only returns from that function, so the failure
        // has to be asked for here before the units it prepares are used.
        if (HasFatalFailure()) return;
        UseSaveWithVexilLife(0);
        auto tech = Cindral::Saves::SaveDataStarholdTech::GetDefault();
        Cindral::Saves::SaveManager::Get()->dataStarhold->tech = tech;
        tech->cognitionBonusPoint = 0;
        // The gauge size depends on the bonus, so the bonus is zeroed first and the size read
        // without it. If that size were 6, the bonus would become 4. The gauge then holds 10
        // whatever the default tech gives, and the point rows below count on that number.
        tech->cognitionBonusPoint = 10 - tech->GetCognitionGaugeSize();
        ASSERT_EQ(tech->GetCognitionGaugeSize(), 10);
        side = Side(cindral);
        enemy = Side(vexil);
        ASSERT_TRUE(side && enemy);
        // These names end up in the expected texts, as in "StepUICognitionPointsGain Cindral 2",
        // so renaming a side means changing the rows too.
        side->GetGameObject()->SetName("Cindral");
        enemy->GetGameObject()->SetName("Vexil");
        // The describers run long after SetUp has returned, so they capture this lambda by value.
        // A step without a side, or whose side has no object, reads as "none" instead of being
        // dereferenced.
        const auto sideName = [](const Entities::NodePlayer* of) {
            return of && of->GetGameObject() ? of->GetGameObject()->Name() : std::string("none");
        };
        // A describer gives only the part after the step's type name. Here it is the gain the step
        // carries, which can differ from what the points really rose by.
        lanes.Describe<Timelines::StepUICognitionPointsGain>([sideName](const Timelines::StepUICognitionPointsGain& step) {
            return sideName(step.GetSide()) + " " + std::to_string(step.GetGain());
        });
        lanes.Describe<Timelines::StepUICognitionPointsSpend>([sideName](const Timelines::StepUICognitionPointsSpend& step) {
            return sideName(step.GetSide()) + " " + std::to_string(step.GetAmount());
        });
        // A step carries either a transform or a viewport position; the transform wins when it is
        // set. The two forms read "3 from transform" and "7 at (0.5, 0.25, 0) vfx".
        lanes.Describe<Timelines::StepUIResourceNoctrineAdd>([](const Timelines::StepUIResourceNoctrineAdd& step) {
            const Brasswick::Engine::Transform* from = step.GetTransform();
            return std::to_string(step.GetValue()) + (from ? " from transform" : " at " + LaneReader::Vector(step.GetViewportPosition())) +
                   (step.GetShowVfx() ? " vfx" : "");
        });
        lanes.Describe<Timelines::StepUIDungeonEventDialogShow>([](const Timelines::StepUIDungeonEventDialogShow& step) {
            return std::string(step.IsVictoryAction() ? "victory" : "plain");
        });
        // "Line_A by Character_Malvessa one-sentence": one entry per story line.
        lanes.Describe<Timelines::StepUIStoryMainShow>([](const Timelines::StepUIStoryMainShow& step) {
            // Lines are joined with " | " and the marks follow in a fixed order: one-sentence,
            // one-sound, then the event path. The rows compare the whole text, so a change of
            // order or spacing here breaks them.
            std::string text;
            for (const auto& line : step.GetMessages()) {
                if (!text.empty()) text += " | ";
                text += line.text + " by " + (line.character ? line.character->name : std::string("none"));
                if (line.oneSentence) text += " one-sentence";
                if (line.oneSoundEventOnly) text += " one-sound";
                if (!line.dialogEvent.empty()) text += " " + line.dialogEvent;
            }
            return text;
        });
        // Cleared after the base SetUp has run, and the lanes last, so that neither state nor
        // steps from the preparation count as the work of the action under test.
        DungeonManager::mission = nullptr;
        DungeonManager::dungeonEvent = nullptr;
        DungeonManager::dungeonEventActionVictory = nullptr;
        lanes.Clear();
    }
    void TearDown() override
    {
        // Static fields would carry pointers to this test's nodes and lists into the next test, so
        // they are dropped before the base fixture takes its scene down. The story flag is lowered
        // as well, because a test that stops in the middle of a story leaves it raised.
        DungeonManager::mission = nullptr;
        DungeonManager::dungeonEvent = nullptr;
        DungeonManager::dungeonEventActionVictory = nullptr;
        UI::StoryManager::isDisplayed = false;
        BattleActionFixture::TearDown();
    }

    // An event node of kind T with the shipped generic event.
    template <class T = Exploration::NodeDungeonEventDefault>
    T* EventNode(const char* name)
    {
        auto* object = scene->CreateGameObject(name);
        object->AddComponent<Entities::Node>();
        auto* node = object->AddComponent<T>();
        node->Prepare();
        node->Setup(content.Named<Exploration::DungeonEvent>("DungeonEvent_Generic"), {}, glm::vec2(0.0f), nullptr);
        // The object is listed so that the row loop can destroy it, and the node is remembered
        // because the row's check has no other way to reach a node made inside its make lambda. A
        // second call in the same row replaces lastEvent but keeps both objects in the list.
        made.push_back(object);
        lastEvent = node;
        return node;
    }

    // A dialog of those lines: (term, speaker asset or empty).
    std::shared_ptr<Exploration::DungeonEventDialog> Dialog(const std::vector<std::pair<std::string, std::string>>& lines)
    {
        auto dialog = std::make_shared<Exploration::DungeonEventDialog>();
        for (const auto& [term, speaker] : lines) {
            auto line = std::make_shared<Exploration::DungeonEventDialogDescription>();
            line->description = term;
            if (!speaker.empty()) {
                line->character = content.Named<Cindral::UI::Character>(speaker);
                // An ASSERT cannot be used in a function that returns a value. A speaker asset
                // that is not found therefore fails the test but still yields a dialog, with a
                // line that has no character.
                EXPECT_NE(line->character, nullptr) << speaker;
            }
            dialog->descriptions.push_back(line);
        }
        return dialog;
    }

    // Gives the unit a saved identity, as a unit of a running mission has.
    static void Identify(Entities::INode& unit)
    {
        Brasswick::Engine::GameObject* object = unit.Get()->GetGameObject();
        auto* id = object->GetComponent<Cindral::Saves::UniqueId>();
        // A unit that already has a non-empty id keeps it, so calling this twice on one unit
        // changes nothing the second time.
        if (id && !id->GetGuid().IsEmpty()) return;
        if (!id) id = object->AddComponent<Cindral::Saves::UniqueId>();
        id->OverrideGuid(Brasswick::Engine::Guid::New());
        // The unit is taken out of the search and put back only after its id has been overridden,
        // so the entry is made with the new id in place.
        Cindral::Config::Search::Nodes.Remove(unit.Get());
        Cindral::Config::Search::Nodes.Add(unit.Get());
    }

    // Returned by reference, so a row can set the points before its action and read them after it
    // through the same call.
    int& Points(Entities::NodePlayer* of) { return of->GetNodePlayerData()->tacticalPoint; }
    Entities::EntityLife& Life(Entities::INodeDestroyable* unit) { return *unit->GetLife(); }

    Entities::NodePlayer* side = nullptr;
    Entities::NodePlayer* enemy = nullptr;
    // Event nodes made for the current row. The loop destroys them and empties the list; lastEvent
    // points into one of these objects and has to be reset together with it.
    std::vector<Brasswick::Engine::GameObject*> made;
    Entities::INodeDungeonEvent* lastEvent = nullptr;
    std::shared_ptr<Cindral::Hub::Mission> mission;
    std::shared_ptr<Cindral::Hub::Blueprint> blueprint;
    // The checks compare this and the two cell sets by pointer, not by content: an action that
    // stored an equal copy would fail its row.
    std::shared_ptr<A::ActionDungeonEventFight::ActionList> victory;
    Actions::ActionNodePlayerLumivellRangeSet::SharedSet mainCells;
    Actions::ActionNodePlayerLumivellRangeSet::SharedSet weakCells;
};

// What is tested: every action of the table, one row each: the state it changes the moment it
// is added and the steps it queues, in order.
// Actions: prepare the row's state, add the row's action as a task does, read the steps.
// Expected: the row's state check holds right after the add, before any step plays, and the
// steps read are exactly the row's.
TEST_F(ExploDungeonActionsTest, ChangesTheStateAtOnceAndQueuesItsStepsInOrder)
{
    // The make lambda both prepares the state and builds the action, and it runs only when the
    // loop reaches the row, not when the table is built. The check runs between the add and the
    // first frame. An empty steps list means that the action must queue nothing.
    struct Row {
        const char* name;
        std::function<std::shared_ptr<Action>()> make;
        std::function<void()> check;
        Texts steps;
    };
    // Worked out once, before any row runs, because the spend row's expected text is built with
    // the table. It holds only as long as no earlier row moves the commander.
    const std::string center = LaneReader::Vector(static_cast<Entities::INode*>(commander)->GetCenterPosition());
    const std::vector<Row> rows{
        {"damage above the pool leaves 1",
         [this] {
             // Tops the pool up first, so that the 500 points of damage are what bring it down to
             // 1 and not something left from before.
             Life(commander).Add(TYPE::HEALTH, 100);
             return std::make_shared<A::ActionDungeonINodeDestroyableDamage>(commander, TYPE::HEALTH, 500);
         },
         [this] { EXPECT_EQ(Life(commander).Get(TYPE::HEALTH), 1); },
         {"StepUICharactersRefresh Aldren"}},
        {"damage on a pool at 1 takes nothing",
         [this] {
             // The large negative amount empties the pool whatever it held, and the next call puts
             // 1 back. Damage of 3 would take 1 below zero, yet 1 is expected to remain.
             Life(commander).Add(TYPE::HEALTH, -100000);
             Life(commander).Add(TYPE::HEALTH, 1);
             return std::make_shared<A::ActionDungeonINodeDestroyableDamage>(commander, TYPE::HEALTH, 3);
         },
         [this] { EXPECT_EQ(Life(commander).Get(TYPE::HEALTH), 1); },
         {"StepUICharactersRefresh Aldren"}},
        {"damage on an empty armour pool with a maximum raises it to 1",
         [this] {
             // The maximum is set before the pool is emptied, since the case is about a pool that
             // exists but holds nothing. The damage of 2 then meets 0 and the expected result is
             // 1, the same lowest value as for health.
             Life(commander).SetMax(TYPE::ARMOR_PHYSICAL, 3);
             Life(commander).Add(TYPE::ARMOR_PHYSICAL, -100);
             return std::make_shared<A::ActionDungeonINodeDestroyableDamage>(commander, TYPE::ARMOR_PHYSICAL, 2);
         },
         [this] { EXPECT_EQ(Life(commander).Get(TYPE::ARMOR_PHYSICAL), 1); },
         {"StepUICharactersRefresh Aldren"}},
        {"damage on the enemy's unit refreshes no party panel",
         [this] { return std::make_shared<A::ActionDungeonINodeDestroyableDamage>(warrior, TYPE::HEALTH, 1); },
         [this] { EXPECT_GE(Life(warrior).Get(TYPE::HEALTH), 1); },
         {}},
        {"heal stops at the maximum",
         [this] {
             // Takes a point off so that the pool is below its maximum whatever the rows above
             // left in it; the heal of 50 then has something to fill.
             Life(commander).Add(TYPE::HEALTH, -1);
             return std::make_shared<A::ActionDungeonINodeDestroyableHeal>(commander, TYPE::HEALTH, 50);
         },
         [this] { EXPECT_EQ(Life(commander).Get(TYPE::HEALTH), Life(commander).GetMax(TYPE::HEALTH)); },
         {"StepUICharactersRefresh Aldren"}},
        {"an event triggered becomes the event in progress",
         [this] { return std::make_shared<A::ActionDungeonEventTriggered>(EventNode("Event")); },
         [this] {
             // A failed ASSERT leaves only this lambda. The loop still reads the steps, cleans up
             // and goes on to the next row.
             ASSERT_NE(DungeonManager::dungeonEvent, nullptr);
             EXPECT_NE(dynamic_cast<Exploration::NodeDungeonEventDefault*>(DungeonManager::dungeonEvent), nullptr);
         },
         {}},
        {"a door event never becomes the event in progress",
         [this] {
             // The loop has just cleared the event in progress, so an ordinary one is put in place
             // first by applying its effects directly, without a task or the lanes. The check then
             // fails if adding the door's action leaves null there.
             A::ActionDungeonEventTriggered first(EventNode("Event"));
             first.ManageGameEffects();
             return std::make_shared<A::ActionDungeonEventTriggered>(EventNode<Exploration::NodeDungeonEventDoor>("Door"));
         },
         [this] { EXPECT_NE(dynamic_cast<Exploration::NodeDungeonEventDefault*>(DungeonManager::dungeonEvent), nullptr); },
         {}},
        {"no dialog queues nothing",
         [this] { return std::make_shared<A::ActionDungeonEventDialogShow>(EventNode("Event"), nullptr, false); },
         [this] {},
         {}},
        {"a dialog nobody speaks goes to the event screen only",
         [this] {
             return std::make_shared<A::ActionDungeonEventDialogShow>(EventNode("Event"), Dialog({{"Line_A", ""}}), false);
         },
         [this] {
             // The dialog is expected on the node as soon as the action is added, before the
             // screen's step plays, even though no story is told for it.
             Entities::INodeDungeonEvent* node = lastEvent;
             ASSERT_NE(node, nullptr);
             ASSERT_NE(node->GetEventDialog(), nullptr);
             EXPECT_EQ(node->GetEventDialog()->descriptions.front()->description, "Line_A");
         },
         {"StepUIDungeonEventDialogShow plain", "StepUIDungeonEventDialogActionsShow"}},
        {"a spoken dialog tells its spoken lines first, then the screen with the victory flag",
         [this] {
             // The line without a speaker stands between two spoken ones, so the expected story
             // shows that it is left out and that the others keep their order. The marks are set
             // on the last line only, which also shows that they stay with their own line.
             auto dialog = Dialog({{"Line_A", "Character_Malvessa"}, {"Line_B", ""}, {"Line_C", "Character_Draveth"}});
             dialog->descriptions[2]->onlyOneSentence = true;
             dialog->descriptions[2]->oneSoundEventOnly = true;
             dialog->descriptions[2]->customFmodEvent = "event:/VO/Archivist/VO_Archivist_Short";
             return std::make_shared<A::ActionDungeonEventDialogShow>(EventNode("Event"), dialog, true);
         },
         [this] {},
         {"StepUIStoryMainShow Line_A by Character_Malvessa | Line_C by Character_Draveth one-sentence one-sound "
          "event:/VO/Archivist/VO_Archivist_Short",
          "StepUIDungeonEventDialogShow victory", "StepUIDungeonEventDialogActionsShow"}},
        {"a fight keeps the victory actions themselves",
         [this] {
             victory = std::make_shared<A::ActionDungeonEventFight::ActionList>();
             return std::make_shared<A::ActionDungeonEventFight>(EventNode("Event"), victory);
         },
         [this] { EXPECT_EQ(DungeonManager::dungeonEventActionVictory, victory); },
         {}},
        {"a gain fills the gauge at most and the step shows the gain made",
         [this] {
             // With a gauge of 10, 8 + 5 would be 13. The gain is cut to 2, and the step carries
             // that 2 and not the 5 asked for.
             Points(side) = 8;
             return std::make_shared<A::ActionNodePlayerTacticalPointGain>(side, 5);
         },
         [this] { EXPECT_EQ(Points(side), 10); },
         {"StepUICognitionPointsGain Cindral 2"}},
        {"the enemy's gain is not cut when made, only held to the gauge when applied",
         [this] {
             // The same numbers as for the player's side, but here the step carries the full 5
             // while the points still stop at 10. Bringing the two sides into line would change
             // what this row expects.
             Points(enemy) = 8;
             return std::make_shared<A::ActionNodePlayerTacticalPointGain>(enemy, 5);
         },
         [this] { EXPECT_EQ(Points(enemy), 10); },
         {"StepUICognitionPointsGain Vexil 5"}},
        {"a spend larger than the points leaves 0 and shows the amount asked, after the effect",
         [this] {
             // 1 - 3 stops at 0, while the step still shows 3. The effect is queued at the
             // spender's centre ahead of the points step, and the order of the two texts is part
             // of the check.
             Points(side) = 1;
             return std::make_shared<Actions::ActionNodePlayerTacticalPointSpend>(side, commander, 3, true);
         },
         [this] { EXPECT_EQ(Points(side), 0); },
         {"StepVFXPlay cognitionUse at " + center, "StepUICognitionPointsSpend Cindral 3"}},
        {"a spend without the effect asked plays no effect",
         [this] {
             Points(side) = 5;
             return std::make_shared<Actions::ActionNodePlayerTacticalPointSpend>(side, commander, 2, false);
         },
         [this] { EXPECT_EQ(Points(side), 3); },
         {"StepUICognitionPointsSpend Cindral 2"}},
        {"a spend without a spender plays no effect",
         [this] {
             // The effect is asked for here, but it is placed at the spender's centre, and without
             // a spender there is no such place. The points are still taken: 5 - 2 = 3.
             Points(side) = 5;
             return std::make_shared<Actions::ActionNodePlayerTacticalPointSpend>(side, nullptr, 2, true);
         },
         [this] { EXPECT_EQ(Points(side), 3); },
         {"StepUICognitionPointsSpend Cindral 2"}},
        {"a move into a room keeps it as the room and as visited, without a reveal after the start",
         [this] { return std::make_shared<A::ActionNodePlayerGoToRoom>(side, glm::vec2(2.0f, 3.0f), false); },
         [this] {
             const auto& data = *side->GetNodePlayerData();
             EXPECT_EQ(data.room, glm::vec2(2.0f, 3.0f));
             // The list is compared whole and the loop does not empty it, so this must stay the
             // first row that moves the side into a room.
             EXPECT_EQ(data.visitedRooms, std::vector<glm::vec2>{glm::vec2(2.0f, 3.0f)});
         },
         {}},
        {"the data-net range keeps the given sets themselves",
         [this] {
             mainCells = std::make_shared<Actions::ActionNodePlayerLumivellRangeSet::GridNodeSet>();
             weakCells = std::make_shared<Actions::ActionNodePlayerLumivellRangeSet::GridNodeSet>();
             // One set gets a cell and the other stays empty, so the two differ in content as well
             // as in address.
             mainCells->insert(grid->GetNode(1, 1));
             return std::make_shared<Actions::ActionNodePlayerLumivellRangeSet>(side, mainCells, weakCells);
         },
         [this] {
             EXPECT_EQ(side->GetNodePlayerData()->mainLumivellRange, mainCells);
             EXPECT_EQ(side->GetNodePlayerData()->weakLumivellRange, weakCells);
         },
         {}},
        {"the Raggants' target is the unit given",
         [this] {
             // The next row expects a null target, which says something only because this row has
             // set one. Keep the two in this order.
             Identify(*commander);
             return std::make_shared<A::ActionNodePlayerRaggantsTargetSet>(side, commander);
         },
         [this] { EXPECT_EQ(side->GetNodePlayerData()->RaggantsTarget(), static_cast<Entities::INodeBuffable*>(commander)); },
         {}},
        {"no unit clears the Raggants' target",
         [this] { return std::make_shared<A::ActionNodePlayerRaggantsTargetSet>(side, nullptr); },
         [this] { EXPECT_EQ(side->GetNodePlayerData()->RaggantsTarget(), nullptr); },
         {}},
        {"currency found is added and flies from the viewport position",
         [this] {
             side->GetNodePlayerData()->resourceData = 4;
             return std::make_shared<A::ActionNodePlayerResourceNoctrineAdd>(side, 7, glm::vec3(0.5f, 0.25f, 0.0f), true);
         },
         [this] { EXPECT_EQ(side->GetNodePlayerData()->resourceData, 11); },
         {"StepUIResourceNoctrineAdd 7 at (0.5, 0.25, 0) vfx"}},
        {"currency found on a prop flies from its transform",
         [this] {
             side->GetNodePlayerData()->resourceData = 0;
             return std::make_shared<A::ActionNodePlayerResourceNoctrineAdd>(
                 side, 3, &commander->GetGameObject()->GetTransform(), false);
         },
         [this] { EXPECT_EQ(side->GetNodePlayerData()->resourceData, 3); },
         {"StepUIResourceNoctrineAdd 3 from transform"}},
        {"a blueprint found is unlocked in the hub",
         [this] {
             // The check asks the tech that SetUp put into the save, so the unlock is looked for
             // in the save data and not on the side passed to the action.
             blueprint = content.Named<Cindral::Hub::Blueprint>("Blueprint_SurgeAxe");
             EXPECT_NE(blueprint, nullptr);
             return std::make_shared<A::ActionNodePlayerUnlockBlueprint>(side, blueprint);
         },
         [this] { EXPECT_TRUE(Cindral::Saves::SaveManager::Get()->dataStarhold->tech->IsBlueprintUnlocked(blueprint.get())); },
         {}},
        {"the mission set becomes the one played",
         [this] {
             mission = content.Named<Cindral::Hub::Mission>("Mission_Sethnar_01");
             return std::make_shared<A::ActionMissionSet>(mission);
         },
         [this] { EXPECT_EQ(DungeonManager::mission, mission); },
         {}},
        {"the mission ended marks the player's side, whatever mission is given",
         [this] { return std::make_shared<A::ActionMissionEnded>(nullptr); },
         [this] {
             // The action is given a null mission and the flag is still expected, on the player's
             // side alone.
             EXPECT_TRUE(side->GetNodePlayerData()->missionEnded);
             EXPECT_FALSE(enemy->GetNodePlayerData()->missionEnded);
         },
         {}},
        {"the exploration shown without its root keeps the root as it is",
         [this] {
             auto action = std::make_shared<A::ActionExploShow>(false, glm::vec3(0.0f));
             // This switch takes StepExplorationShow out of the list, and the false passed to the
             // constructor takes out StepDorsalinDrop; the next row has both. No mission is set
             // here, and the awake panel is still shown.
             action->SetShowExploration(false);
             return action;
         },
         [this] {},
         {"StepUIContainerExploShow", "StepUIContainerCommunShow", "StepHudContainerShow HudExplo", "StepUIMetaShow",
          "StepUICognitionPointsUpdate", "StepUIExploControlShow", "StepUIDungeonAwakeShow", "StepUICharactersExploEnable 0"}},
        {"the exploration shown with the intro for a mission without the gauge has no gauge panel",
         [this] {
             mission = std::make_shared<Cindral::Hub::Mission>();
             mission->disableAwakeningGauge = true;
             // Set inside make because the loop clears the mission just before calling it. The
             // only panel missing because of it is StepUIDungeonAwakeShow.
             DungeonManager::mission = mission;
             return std::make_shared<A::ActionExploShow>(true, glm::vec3(1.0f, 0.0f, 2.0f));
         },
         [this] {},
         {"StepExplorationShow", "StepUIContainerExploShow", "StepUIContainerCommunShow", "StepHudContainerShow HudExplo",
          "StepDorsalinDrop", "StepUIMetaShow", "StepUICognitionPointsUpdate", "StepUIExploControlShow",
          "StepUICharactersExploEnable 0"}},
        {"the exploration hidden",
         [this] { return std::make_shared<A::ActionExploHide>(); },
         [this] {},
         {"StepExplorationHide", "StepUIContainerExploHide", "StepUIContainerCommunHide", "StepHudContainerHide HudExplo",
          "StepUIMetaHide", "StepUIControlHide", "StepUICharactersHide"}},
    };
    // Rows run in table order on the same scene and units. Life, points and visited rooms carry
    // over from row to row, so a new row should set the values it depends on.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        lanes.Clear();
        // Cleared before make runs, not after, because some rows put their own mission or event in
        // place there.
        DungeonManager::dungeonEvent = nullptr;
        DungeonManager::mission = nullptr;
        Add(row.make());
        row.check();
        const auto kinds = lanes.Texts();
        // The texts were read before any frame ran, so they show the queue as the add left it.
        // EXPECT lets the loop go on, so the cleanup below still happens after a mismatch.
        EXPECT_EQ(kinds, row.steps);
        // The queued steps play out (a story read to its end) while their subjects live.
        lanes.Frames(*app, 3);
        // The limit of 20 keeps a story that does not end from hanging the test; the check for an
        // empty timeline then reports it.
        for (int frame = 0; frame < 20 && StoryReader::Running(); ++frame) {
            StoryReader::Skip();
            lanes.Frames(*app, 1);
        }
        // Steps queued behind a story can start only once it is closed, so they get frames of
        // their own before the timeline is checked.
        lanes.Frames(*app, 3);
        EXPECT_TRUE(BlackboxManager::GetTimeline()->IsEmpty());
        // Rows share the scene: event nodes are made afresh each time.
        for (Brasswick::Engine::GameObject* object : made) Brasswick::Engine::GameObject::DestroyImmediate(object);
        // The objects are gone by now, so their pointers must not stay in the list: the next row
        // would destroy them a second time.
        made.clear();
        lastEvent = nullptr;
        // The side lives through all rows, so the flag raised by the mission-ended row is lowered
        // by hand.
        side->GetNodePlayerData()->missionEnded = false;
    }
}

// What is tested: the spoken part of a dialog shown: the story window holds the timeline until
// it is read to its end, one translated line at a time.
// Actions: add a dialog of two spoken lines, play frames, continue once, then again.
// Expected: the event screen's steps wait while the story is shown; the window shows the second
// line after the first continue and closes after the second, then the timeline empties.
TEST_F(ExploDungeonActionsTest, SpokenLinesHoldTheDialogUntilTheStoryIsRead)
{
    // The mission screen's story window, so the lines can be read.
    std::string error;
    // Loaded additively so that the fixture's scene, with the units and the event node, stays in
    // place beside the story window.
    ASSERT_NE(app->Scenes().LoadScene("TestMissionStory", Brasswick::Engine::LoadSceneMode::Additive, &error), nullptr) << error;
    Add(std::make_shared<A::ActionDungeonEventDialogShow>(
        EventNode("Event"), Dialog({{"Line_A", "Character_Malvessa"}, {"Line_B", "Character_Draveth"}}), false));
    // Fetched before any frame runs and kept, so that the same step can be asked again later
    // whether it has completed.
    const auto screen = lanes.Of<Timelines::StepUIDungeonEventDialogShow>();
    ASSERT_EQ(screen.size(), 1u);
    lanes.Frames(*app, 20);  // the ribbon slides in first
    ASSERT_TRUE(UI::StoryManager::isDisplayed);
    // An ASSERT, because the next line dereferences the current story line.
    ASSERT_NE(StoryReader::Current(), nullptr);
    EXPECT_EQ(StoryReader::Current()->text, "Line_A");
    EXPECT_FALSE(screen.front().step->IsCompleted()) << "the event screen waits for the story";
    StoryReader::Continue();
    ASSERT_NE(StoryReader::Current(), nullptr);
    // Read with no frame in between: continuing moves to the next line at once.
    EXPECT_EQ(StoryReader::Current()->text, "Line_B");
    // Frames pass while the second line is open, to show that the first continue alone did not
    // release the event screen.
    lanes.Frames(*app, 3);
    EXPECT_FALSE(screen.front().step->IsCompleted());
    StoryReader::Continue();
    EXPECT_FALSE(UI::StoryManager::isDisplayed);
    EXPECT_EQ(StoryReader::Current(), nullptr);
    // The window closes at once on the last continue, but the waiting step needs frames to run
    // before it can complete.
    lanes.Frames(*app, 5);
    EXPECT_TRUE(screen.front().step->IsCompleted());
}

} // namespace
