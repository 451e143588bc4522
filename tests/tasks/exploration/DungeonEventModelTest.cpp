/*
 * Follows dungeon events from their JSON definitions to what the event page offers: loading,
 * ordering and opening of actions, page lookup, choices with their icons and active state, pool
 * draws and pictures. Most tests either write small definitions to a temporary folder or load the
 * shipped content, then ask the loaded objects directly. Pages are asked through a placed node,
 * which supplies the event and its glyphs. Icons, sector pictures, the current mission and the
 * random generator are shared state outside the objects, so tests set them up before the calls
 * that read them and put back the random source and the mission they replaced.
 */
#include "support/DefinitionFolder.h"
#include "support/FixedRandom.h"
#include "support/GameContent.h"
#include "support/LoadErrors.h"
#include "support/LogCapture.h"

#include "framework/Libraries/UIDungeonLibrary.h"
#include "platform/content/ContentRegistry.h"
#include "tasks/exploration/DungeonManager.h"
#include "platform/render/Texture.h"
#include "platform/render/Sprite.h"
#include "hub/Mission.h"
#include "entities/SectorConfig.h"
#include "entities/CindralLibrary.h"
#include "platform/util/Guid.h"
#include "saves/SaveTypes.h"
#include "hub/Canticle.h"
#include "tasks/events/DungeonEventDialogActionRewardVexilInitiative.h"
#include "tasks/events/DungeonEventDialogActionRewardResetAwakening.h"
#include "tasks/events/DungeonEventDialogActionRewardReduceAwakening.h"
#include "tasks/events/DungeonEventDialogActionRewardKillTarget.h"
#include "tasks/events/DungeonEventDialogActionRewardHealGroup.h"
#include "tasks/events/DungeonEventDialogActionRewardHeal.h"
#include "tasks/events/DungeonEventDialogActionRewardDlcSchismarChangeTemplate.h"
#include "tasks/events/DungeonEventDialogActionRewardDlcSchismarChangePosition.h"
#include "tasks/events/DungeonEventDialogActionRewardDamageGroup.h"
#include "tasks/events/DungeonEventDialogActionRewardDamage.h"
#include "tasks/events/DungeonEventDialogActionRewardCognitionPoint.h"
#include "tasks/events/DungeonEventDialogActionRewardCartography.h"
#include "tasks/events/DungeonEventDialogActionRewardCanticle.h"
#include "tasks/events/DungeonEventDialogActionRewardBlueprint.h"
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

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <typeindex>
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
    // Filled by the tests in place of a draw. The order matters, since the start page of a glyph
    // event lists its choices in it.
    std::vector<std::shared_ptr<Glyph>> glyphs;
    std::vector<std::shared_ptr<Glyph>> GetGlyphs() const override { return glyphs; }
};

// An action whose can-execute task answers as told and counts how often it was asked and
// for which node.
class GatedAction : public DungeonEventDialogAction {
public:
    // The tally lives in the action and not in the gate, because each request for the task makes a
    // new gate and a count kept there would be lost with it.
    struct Asked {
        int count = 0;
        Entities::INodeDungeonEvent* node = nullptr;
    };
    // Stands in for a real condition. The constructor takes no node: the inherited nodeEvent has
    // to be filled in by whoever asks, which is what the recorded node lets a test check.
    class Gate : public Tasks::TaskEventActionCanExecute {
    public:
        Gate(bool answer, Asked* asked) : answer(answer), asked(asked) {}
        bool CanExecute() override
        {
            ++asked->count;
            // Read at the moment of asking, so a caller that set the node only afterwards would
            // leave null here.
            asked->node = nodeEvent;
            return answer;
        }
        bool answer;
        // Points into the action that made the gate, so the action has to outlive it. The test
        // holds its gated actions for its whole length.
        Asked* asked;
    };
    GatedAction(bool answer, int priority = 0) : answer(answer), priority(priority) {}
    std::shared_ptr<Tasks::ITaskDialogActionCanExecute> GetTaskCanExecute() const override
    {
        // A new gate on each call, as the loaded kinds do too. They write to the same tally, so
        // the count covers all requests since the last reset.
        return std::make_shared<Gate>(answer, &asked);
    }
    int GetPriorityLevel() const override { return priority; }
    TYPE GetActionType() const override { return TYPE::NEUTRAL; }
    // These actions are built in code and put straight into a choice, so there are no fields to
    // read or write.
    void Serialize(Engine::Archive&) override {}

    bool answer;
    int priority;
    // Mutable because GetTaskCanExecute is const yet hands out a pointer through which the gate
    // counts.
    mutable Asked asked;
};

// An action's class name after "DungeonEventDialogAction"; "?" for a kind not listed here.
std::string KindName(const DungeonEventDialogAction& action)
{
    // Keyed by the exact dynamic type. A class derived from a listed one would give "?" and not
    // its base's name, so a new kind needs its own entry here before the name checks can pass.
    static const std::map<std::type_index, std::string> names = {
        {typeid(DungeonEventDialogActionChangeDialog), "ChangeDialog"},
        {typeid(DungeonEventDialogActionDialog), "Dialog"},
        {typeid(DungeonEventDialogActionCancel), "Cancel"},
        {typeid(DungeonEventDialogActionDoor), "Door"},
        {typeid(DungeonEventDialogActionFight), "Fight"},
        {typeid(DungeonEventDialogActionRewardFactory), "RewardFactory"},
        {typeid(DungeonEventDialogActionRewardBlueprint), "RewardBlueprint"},
        {typeid(DungeonEventDialogActionRewardCanticle), "RewardCanticle"},
        {typeid(DungeonEventDialogActionRewardCartography), "RewardCartography"},
        {typeid(DungeonEventDialogActionRewardCognitionPoint), "RewardCognitionPoint"},
        {typeid(DungeonEventDialogActionRewardDamage), "RewardDamage"},
        {typeid(DungeonEventDialogActionRewardDamageGroup), "RewardDamageGroup"},
        {typeid(DungeonEventDialogActionRewardData), "RewardData"},
        {typeid(DungeonEventDialogActionRewardDlcSchismarChangePosition), "RewardDlcSchismarChangePosition"},
        {typeid(DungeonEventDialogActionRewardDlcSchismarChangeTemplate), "RewardDlcSchismarChangeTemplate"},
        {typeid(DungeonEventDialogActionRewardHeal), "RewardHeal"},
        {typeid(DungeonEventDialogActionRewardHealGroup), "RewardHealGroup"},
        {typeid(DungeonEventDialogActionRewardIncreaseAwakening), "RewardIncreaseAwakening"},
        {typeid(DungeonEventDialogActionRewardKillTarget), "RewardKillTarget"},
        {typeid(DungeonEventDialogActionRewardReduceAwakening), "RewardReduceAwakening"},
        {typeid(DungeonEventDialogActionRewardResetAwakening), "RewardResetAwakening"},
        {typeid(DungeonEventDialogActionRewardVexilInitiative), "RewardVexilInitiative"},
        {typeid(DungeonEventDialogActionEnd), "End"},
        {typeid(DungeonEventDialogActionEndCinematic), "EndCinematic"},
        {typeid(DungeonEventDialogActionFinishEventDlcSchismar), "FinishEventDlcSchismar"},
    };
    // The parameter is a reference to a polymorphic class, so typeid gives the type of the object
    // and not the declared one.
    const auto it = names.find(typeid(action));
    return it == names.end() ? "?" : it->second;
}

// The action at i as that kind; null when it is another.
template <class T>
std::shared_ptr<T> As(const List& actions, std::size_t i)
{
    // An index past the end gives null like a wrong kind does, so a short list shows up as a
    // missing action instead of an invalid read. Unlike KindName, the cast also accepts classes
    // derived from T.
    return i < actions.size() ? std::dynamic_pointer_cast<T>(actions[i]) : nullptr;
}

// The kind of each action.
std::vector<std::string> KindNames(const List& actions)
{
    std::vector<std::string> names;
    // A null entry keeps its place as "(none)", so the names stay aligned with the list's indices
    // and the comparison shows where the gap is.
    for (const auto& action : actions) names.push_back(action ? KindName(*action) : "(none)");
    return names;
}

// The shipped English text of a term; empty when it has none.
std::string EnglishTerm(const std::string& term)
{
    std::ifstream file(SceneTests::ContentDir() / "localization" / "en.json");
    // With exceptions turned off, a missing or malformed file gives a discarded value, which is
    // not an object. The caller then gets an empty text and a failed comparison instead of a
    // thrown error.
    const nlohmann::json json = nlohmann::json::parse(file, nullptr, false);
    // The json is const, and indexing a const object with an absent key is not allowed, so both
    // levels are checked before the read below.
    if (!json.is_object() || !json.contains("terms") || !json["terms"].contains(term)) return {};
    return json["terms"][term].get<std::string>();
}

// Every kind loads from content under its own name with the sort level, presentation type and
// icon that the event screen and the action runner read; every one may always be picked, none
// describes itself, every kind but the bundle carries a trigger task (a damage with nobody to
// hit makes none), and each can be
// kept in a save among a fight's victory actions.
TEST(DungeonEventModelTest, EveryActionKindLoadsWithItsPriorityTypeAndIcon)
{
    using Icon = std::string Brasswick::Libraries::UIDungeonLibrary::*;
    using Library = Brasswick::Libraries::UIDungeonLibrary;
    // A null pointer to member marks a kind without an icon. It must be tested before it is
    // applied to the library, as the icon check in the loop does.
    const Icon none = nullptr;
    // The folder numbers the GUIDs of its definitions in writing order, so this is the canticle
    // only as long as it is the first definition written below.
    const std::string canticle = "\"00000000-0000-4000-8000-000000000001\"";
    // Row i describes noDialogActions[i], and the field checks after the loop use fixed positions,
    // such as 4 for the fight and 24 for the kill target. A new row belongs at the end, or those
    // positions have to move with it.
    const struct {
        std::string json;
        // A reference, since type_info cannot be copied. The object that typeid yields lives until
        // the program ends, so it cannot dangle.
        const std::type_info& kind;
        // Not every kind takes the priority its file gives. The currency and blueprint rewards do
        // (0 and 3 here, -10 for currency when absent), while the awakening rise stays at -40 with
        // 5 authored and the damage at -10 with 7 authored.
        int priority;
        // Some kinds choose this from their own fields: a cognition reward is BONUS with type 0
        // and MALUS with type 1, and the finishing action is FIGHT only when isFight is set.
        TYPE type;
        // For damage and heal the entity type counts only with constrainType. Entity type 1 shows
        // the unit icon when constrained, but the same 1 with constrainType false falls back to
        // the forgewright icon.
        Icon icon;
        // Whether GetTaskTrigger gives a task. False for the bundle, which stands for the rewards
        // inside it, and for the damage kinds, which have nobody to hit in this test.
        bool trigger;
    } cases[] = {
        {R"({"$type": "DungeonEventDialogActionChangeDialog", "id": 2})", typeid(DungeonEventDialogActionChangeDialog),
         std::numeric_limits<int>::min(), TYPE::NEUTRAL, none, true},
        {R"({"$type": "DungeonEventDialogActionDialog", "descriptions": [{"$type": "DungeonEventDialogDescription", "description": "Events/Generic"}]})",
         typeid(DungeonEventDialogActionDialog), -10000, TYPE::FIGHT, none, true},
        {R"({"$type": "DungeonEventDialogActionCancel"})", typeid(DungeonEventDialogActionCancel), -100, TYPE::NEUTRAL, none, true},
        {R"({"$type": "DungeonEventDialogActionDoor"})", typeid(DungeonEventDialogActionDoor), -100, TYPE::NEUTRAL, none, true},
        {R"({"$type": "DungeonEventDialogActionFight", "overrideTemplate": true, "template": 3, "victoryActions": [{"$type": "DungeonEventDialogActionEnd"}]})",
         typeid(DungeonEventDialogActionFight), -100, TYPE::FIGHT, none, true},
        {R"({"$type": "DungeonEventDialogActionRewardFactory"})", typeid(DungeonEventDialogActionRewardFactory), -100, TYPE::NEUTRAL, none, false},
        {R"({"$type": "DungeonEventDialogActionRewardIncreaseAwakening", "priorityLevel": 5})", typeid(DungeonEventDialogActionRewardIncreaseAwakening),
         -40, TYPE::MALUS, &Library::iconEventActionRewardAwakeningLevel, true},
        {R"({"$type": "DungeonEventDialogActionRewardData", "priorityLevel": 0})", typeid(DungeonEventDialogActionRewardData), 0, TYPE::BONUS,
         &Library::iconEventActionRewardNoctrine, true},
        {R"({"$type": "DungeonEventDialogActionRewardData"})", typeid(DungeonEventDialogActionRewardData), -10, TYPE::BONUS,
         &Library::iconEventActionRewardNoctrine, true},
        {R"({"$type": "DungeonEventDialogActionRewardBlueprint", "isWeapon": true})", typeid(DungeonEventDialogActionRewardBlueprint), -10,
         TYPE::BONUS, &Library::iconEventActionRewardBlueprint, true},
        {R"({"$type": "DungeonEventDialogActionRewardBlueprint", "priorityLevel": 3})", typeid(DungeonEventDialogActionRewardBlueprint), 3,
         TYPE::BONUS, &Library::iconEventActionRewardBlueprint, true},
        {R"({"$type": "DungeonEventDialogActionRewardCanticle", "canticle": )" + canticle + R"(, "progress": 2})",
         typeid(DungeonEventDialogActionRewardCanticle), 0, TYPE::BONUS, none, true},
        {R"({"$type": "DungeonEventDialogActionRewardCartography", "roomTileReveal": 2})", typeid(DungeonEventDialogActionRewardCartography), -10,
         TYPE::BONUS, none, true},
        {R"({"$type": "DungeonEventDialogActionRewardCognitionPoint", "type": 0})", typeid(DungeonEventDialogActionRewardCognitionPoint), -10,
         TYPE::BONUS, &Library::iconEventActionRewardCognition, true},
        {R"({"$type": "DungeonEventDialogActionRewardCognitionPoint", "type": 1, "overrideCognition": true, "overridedCognition": 3})",
         typeid(DungeonEventDialogActionRewardCognitionPoint), -10, TYPE::MALUS, &Library::iconEventActionRewardCognition, true},
        {R"({"$type": "DungeonEventDialogActionRewardDamage"})", typeid(DungeonEventDialogActionRewardDamage), -10, TYPE::DAMAGED,
         &Library::iconEventActionRewardLifeForgewright, false},
        {R"({"$type": "DungeonEventDialogActionRewardDamage", "constrainType": true, "constrainEntityType": 1, "priorityLevel": 7})",
         typeid(DungeonEventDialogActionRewardDamage), -10, TYPE::DAMAGED, &Library::iconEventActionRewardLifeUnit, false},
        {R"({"$type": "DungeonEventDialogActionRewardDamage", "constrainType": false, "constrainEntityType": 1})",
         typeid(DungeonEventDialogActionRewardDamage), -10, TYPE::DAMAGED, &Library::iconEventActionRewardLifeForgewright, false},
        {R"({"$type": "DungeonEventDialogActionRewardDamageGroup", "overrideDamage": true, "overridedDamage": 4})",
         typeid(DungeonEventDialogActionRewardDamageGroup), -10, TYPE::DAMAGED, &Library::iconEventActionRewardLifeForgewright, false},
        {R"({"$type": "DungeonEventDialogActionRewardDlcSchismarChangePosition", "position": 2})",
         typeid(DungeonEventDialogActionRewardDlcSchismarChangePosition), 0, TYPE::BONUS, none, true},
        {R"({"$type": "DungeonEventDialogActionRewardDlcSchismarChangeTemplate", "template": 4})",
         typeid(DungeonEventDialogActionRewardDlcSchismarChangeTemplate), 0, TYPE::BONUS, none, true},
        {R"({"$type": "DungeonEventDialogActionRewardHeal", "constrainType": true, "constrainEntityType": 1})",
         typeid(DungeonEventDialogActionRewardHeal), -10, TYPE::BONUS, &Library::iconEventActionRewardLifeUnit, true},
        {R"({"$type": "DungeonEventDialogActionRewardHeal", "constrainType": true, "constrainEntityType": 0})",
         typeid(DungeonEventDialogActionRewardHeal), -10, TYPE::BONUS, &Library::iconEventActionRewardLifeForgewright, true},
        {R"({"$type": "DungeonEventDialogActionRewardHealGroup"})", typeid(DungeonEventDialogActionRewardHealGroup), -10, TYPE::BONUS,
         &Library::iconEventActionRewardLifeForgewright, true},
        {R"({"$type": "DungeonEventDialogActionRewardKillTarget", "targetGuids": ["0d7e2b1c-5a4f-4e3d-9c2b-1a0f9e8d7c6b"], "targetType": 14})",
         typeid(DungeonEventDialogActionRewardKillTarget), 0, TYPE::BONUS, none, true},
        {R"({"$type": "DungeonEventDialogActionRewardVexilInitiative", "initiative": 2})", typeid(DungeonEventDialogActionRewardVexilInitiative),
         -10, TYPE::MALUS, &Library::iconEventActionRewardInitiative, true},
        {R"({"$type": "DungeonEventDialogActionRewardReduceAwakening"})", typeid(DungeonEventDialogActionRewardReduceAwakening), -10,
         TYPE::BONUS, &Library::iconEventActionRewardAwakeningLevel, true},
        {R"({"$type": "DungeonEventDialogActionRewardResetAwakening"})", typeid(DungeonEventDialogActionRewardResetAwakening), 0,
         TYPE::BONUS, &Library::iconEventActionRewardAwakeningLevel, true},
        {R"({"$type": "DungeonEventDialogActionEnd"})", typeid(DungeonEventDialogActionEnd), std::numeric_limits<int>::max(), TYPE::NEUTRAL,
         none, true},
        {R"({"$type": "DungeonEventDialogActionEndCinematic"})", typeid(DungeonEventDialogActionEndCinematic), std::numeric_limits<int>::max(),
         TYPE::CINEMATIC, none, true},
        {R"({"$type": "DungeonEventDialogActionFinishEventDlcSchismar", "isFight": true})", typeid(DungeonEventDialogActionFinishEventDlcSchismar),
         std::numeric_limits<int>::max(), TYPE::FIGHT, none, true},
        {R"({"$type": "DungeonEventDialogActionFinishEventDlcSchismar"})", typeid(DungeonEventDialogActionFinishEventDlcSchismar),
         std::numeric_limits<int>::max(), TYPE::NEUTRAL, none, true},
    };
    std::string actions;
    // Joined in table order into one JSON list, so a single event carries the whole table and a
    // single load covers it.
    for (const auto& c : cases) actions += (actions.empty() ? "" : ", ") + c.json;
    DefinitionFolder folder;
    // Has to stay the first write: the canticle reward in the table refers to this definition by
    // its number.
    folder.Write("Canticle", "Ca_Told", R"("canticleType": 2, "level": 1)");
    folder.Write("DungeonEvent", "Ev_AllKinds", R"("eventType": 4, "noDialog": true, "noDialogActions": [)" + actions + "]");
    const auto& result = folder.Load();
    // Stops here on any load error, because a rejected event would leave nothing for the checks
    // below to index.
    ASSERT_TRUE(result.errors.empty()) << ::testing::PrintToString(result.errors);
    auto event = folder.registry.FindByName<DungeonEvent>("Ev_AllKinds");
    ASSERT_NE(event, nullptr);
    // The loop below pairs rows and actions by index, so the counts have to agree first.
    ASSERT_EQ(event->noDialogActions.size(), std::size(cases));

    // Before the mission interface wakes no kind shows an icon; then each shows its own slot.
    for (const auto& action : event->noDialogActions) EXPECT_EQ(action->GetEventActionRewardIcon(), "");
    // The actions are given no library. They look up the one that the scene's component provides,
    // so creating that component is enough to change what the already loaded actions answer.
    Engine::Application app{SceneTests::ContentDir()};
    Engine::Scene* scene = app.Scenes().CreateScene("Mission");
    auto* library = scene->CreateGameObject("UIDungeonLibrary")->AddComponent<Library>();
    // Every slot gets its own field name as its value. An action reading the wrong slot then
    // returns a different name, whereas slots left empty would all compare equal.
    for (const auto& slot : Library::Fields()) library->*(slot.member) = std::string(slot.name);

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        const auto& action = event->noDialogActions[i];
        SCOPED_TRACE(c.json);
        ASSERT_NE(action, nullptr);
        // Compares exact types, so an action loaded as a base class or a sibling of the right kind
        // does not pass.
        EXPECT_EQ(typeid(*action), c.kind);
        EXPECT_EQ(action->GetPriorityLevel(), c.priority);
        EXPECT_EQ(action->GetActionType(), c.type);
        // Kinds without a slot must still answer with an empty string once the library exists, not
        // with some default icon.
        EXPECT_EQ(action->GetEventActionRewardIcon(), c.icon ? library->*c.icon : std::string());
        EXPECT_EQ(action->GetActionDescription(), "");
        auto canExecute = action->GetTaskCanExecute();
        ASSERT_NE(canExecute, nullptr);
        EXPECT_TRUE(canExecute->CanExecute());
        // The first task is still held while the second is made, so the two cannot share an
        // address by reuse and the comparison is sound.
        EXPECT_NE(action->GetTaskCanExecute(), canExecute) << "a new task per request";
        // Only presence is compared. The trigger is not run, since its effects would need a
        // running mission.
        EXPECT_EQ(action->GetTaskTrigger() != nullptr, c.trigger);
        // The name is looked up from the object's type. Null means the type is not registered for
        // saves, and an ongoing fight that holds such a victory action could not be written.
        const std::string* saved = Saves::SaveTypes::Types().NameOf(*action);
        ASSERT_NE(saved, nullptr) << "a victory action of this kind could not be saved";
        // The save name equals the "$type" used in content, which is the prefix followed by the
        // short name. A kind absent from the KindName table would give "?" at the end and fail
        // here.
        EXPECT_EQ(*saved, KindName(*action).insert(0, "DungeonEventDialogAction"));
    }
    // The kinds' own fields as authored.
    const auto& loaded = event->noDialogActions;
    // Pages are stored by number: id 2 in the file is B, with 0 standing for the start page.
    EXPECT_EQ(As<DungeonEventDialogActionChangeDialog>(loaded, 0)->id, DungeonEventDialog::ID::B);
    auto dialog = As<DungeonEventDialogActionDialog>(loaded, 1);
    // Checked before indexing, as the next line reads the first description directly.
    ASSERT_EQ(dialog->descriptions.size(), 1u);
    EXPECT_EQ(dialog->descriptions[0]->description, "Events/Generic");
    auto fight = As<DungeonEventDialogActionFight>(loaded, 4);
    EXPECT_TRUE(fight->overrideTemplate);
    // The names count from one and the stored numbers from zero, so template 3 in the file is
    // TEMPLATE_4. The change of template below follows the same rule with 4 and TEMPLATE_5, and
    // the start position with 2 and START_POSITION_3.
    EXPECT_EQ(fight->template_, RoomTemplateData::TEMPLATE::TEMPLATE_4);
    ASSERT_EQ(fight->victoryActions.size(), 1u);
    // The nested list is loaded by "$type" as well, so an action inside a fight gets its own class
    // and not the common base.
    EXPECT_NE(std::dynamic_pointer_cast<DungeonEventDialogActionEnd>(fight->victoryActions[0]), nullptr);
    EXPECT_TRUE(As<DungeonEventDialogActionRewardBlueprint>(loaded, 9)->isWeapon);
    auto told = As<DungeonEventDialogActionRewardCanticle>(loaded, 11);
    // The reference is written as a GUID and resolved to the loaded canticle, so null here would
    // mean the number did not match the definition.
    ASSERT_NE(told->canticle, nullptr);
    EXPECT_EQ(told->canticle->name, "Ca_Told");
    EXPECT_EQ(told->progress, 2);
    EXPECT_EQ(As<DungeonEventDialogActionRewardCartography>(loaded, 12)->roomTileReveal, DungeonEventDialogAction::ROOMTILE_REVEAL::NEIGHBORS);
    auto loss = As<DungeonEventDialogActionRewardCognitionPoint>(loaded, 14);
    // Type 1 in the file is the subtracting form, which is also why this row expects MALUS in the
    // table.
    EXPECT_EQ(loss->type, Tasks::TaskEventActionReward::TYPE::SUBSTRACT);
    EXPECT_TRUE(loss->overrideCognition);
    // The amount is kept beside its flag: without overrideCognition the number 3 would be present
    // but not marked for use.
    EXPECT_EQ(loss->overridedCognition, 3);
    EXPECT_EQ(As<DungeonEventDialogActionRewardDamageGroup>(loaded, 18)->overridedDamage, 4);
    EXPECT_EQ(As<DungeonEventDialogActionRewardDlcSchismarChangePosition>(loaded, 19)->position,
              Interactive::AreaSpawnDataMb::START_POSITION::START_POSITION_3);
    EXPECT_EQ(As<DungeonEventDialogActionRewardDlcSchismarChangeTemplate>(loaded, 20)->template_, RoomTemplateData::TEMPLATE::TEMPLATE_5);
    auto targets = As<DungeonEventDialogActionRewardKillTarget>(loaded, 24);
    ASSERT_EQ(targets->targetGuids.size(), 1u);
    // Written back in the same lower-case, dashed form as authored, so the GUID survives parsing
    // unchanged.
    EXPECT_EQ(targets->targetGuids[0].ToString(), "0d7e2b1c-5a4f-4e3d-9c2b-1a0f9e8d7c6b");
    EXPECT_EQ(targets->targetType, Entities::EntityDataBase::TYPE::VEXIL_LORD);
    EXPECT_EQ(As<DungeonEventDialogActionRewardVexilInitiative>(loaded, 25)->initiative,
              DungeonEventDialogActionRewardVexilInitiative::INITIATIVE::CINDRAL_FIRST);
    // The convenience forms: a canticle sorted among the rewards, an exact cognition change.
    EXPECT_EQ(DungeonEventDialogActionRewardCanticle(told->canticle, 1).GetPriorityLevel(), -10);
    // This constructor sets the override flag itself. Passing 2 therefore fixes the amount at 2,
    // and the subtracting type makes the action a MALUS without any content file.
    const DungeonEventDialogActionRewardCognitionPoint exact(2, Tasks::TaskEventActionReward::TYPE::SUBSTRACT);
    EXPECT_TRUE(exact.overrideCognition);
    EXPECT_EQ(exact.overridedCognition, 2);
    EXPECT_EQ(exact.GetActionType(), TYPE::MALUS);
}

// A bundle starts with a default reward of every kind and no flag set; opened, it gives the
// enabled rewards in its fixed order, whatever order the file lists them in.
TEST(DungeonEventModelTest, ABundleOpensIntoItsEnabledRewardsInItsFixedOrder)
{
    // Built without loading, so what is seen here are the defaults alone. Its list is empty
    // although the rewards exist: the has-flags decide what a bundle gives, not whether a pointer
    // is set.
    const DungeonEventDialogActionRewardFactory fresh;
    EXPECT_TRUE(fresh.GetActions().empty());
    // Each pointer is converted to the base class so that the braces hold one type. None may be
    // null, since code such as the next test turns on a flag and expects the reward behind it to
    // be ready.
    for (const auto& reward : {std::shared_ptr<DungeonEventDialogAction>(fresh.blueprint), std::shared_ptr<DungeonEventDialogAction>(fresh.cartography),
                               std::shared_ptr<DungeonEventDialogAction>(fresh.cognition), std::shared_ptr<DungeonEventDialogAction>(fresh.damage),
                               std::shared_ptr<DungeonEventDialogAction>(fresh.damageGroup), std::shared_ptr<DungeonEventDialogAction>(fresh.data),
                               std::shared_ptr<DungeonEventDialogAction>(fresh.heal), std::shared_ptr<DungeonEventDialogAction>(fresh.healGroup),
                               std::shared_ptr<DungeonEventDialogAction>(fresh.increaseAwakening),
                               std::shared_ptr<DungeonEventDialogAction>(fresh.reduiceAwakening),
                               std::shared_ptr<DungeonEventDialogAction>(fresh.resetAwakening), std::shared_ptr<DungeonEventDialogAction>(fresh.initiative)}) {
        EXPECT_NE(reward, nullptr);
    }

    // These are the endings of the flag names in the file, "has" plus the entry, so the spelling
    // has to match the fields exactly. The positions give the bundle's fixed order, and the first
    // case feeds them in reverse.
    const std::vector<std::string> order = {"Blueprint", "Cartography", "CognitionPoint", "Damage", "DamageGroup", "Data",
                                            "Heal", "HealGroup", "IncreaseAwakening", "ReduiceAwakening", "ResetAwakening", "Initiative"};
    const struct {
        const char* what;
        // Fed as the order of keys in the JSON object, which must have no influence on the result.
        std::vector<std::string> flags;  // in the file's order
        // Class names as KindName gives them, which is why they differ from the flag spellings,
        // for example RewardReduceAwakening and RewardVexilInitiative.
        std::vector<std::string> opened;
    } cases[] = {
        {"every reward, listed backwards", {order.rbegin(), order.rend()},
         {"RewardBlueprint", "RewardCartography", "RewardCognitionPoint", "RewardDamage", "RewardDamageGroup", "RewardData", "RewardHeal",
          "RewardHealGroup", "RewardIncreaseAwakening", "RewardReduceAwakening", "RewardResetAwakening", "RewardVexilInitiative"}},
        {"cognition before currency", {"Data", "CognitionPoint"}, {"RewardCognitionPoint", "RewardData"}},
        {"heal, then the rise, then the initiative", {"Initiative", "IncreaseAwakening", "Heal"},
         {"RewardHeal", "RewardIncreaseAwakening", "RewardVexilInitiative"}},
        {"nothing enabled", {}, {}},
    };
    std::string json;
    for (const auto& c : cases) {
        std::string fields;
        // One flag lacks the ending of its class: CognitionPoint becomes "hasCognition", while
        // Data becomes "hasData" like the others.
        for (const auto& flag : c.flags) fields += ", \"has" + (flag == "CognitionPoint" ? std::string("Cognition") : flag) + "\": true";
        // One bundle per case, all in the same event, so bundle i belongs to case i. A case
        // without flags leaves only "$type" in the object.
        json += std::string(json.empty() ? "" : ", ") + R"({"$type": "DungeonEventDialogActionRewardFactory")" + fields + "}";
    }
    DefinitionFolder folder;
    folder.Write("DungeonEvent", "Ev_Bundles", R"("eventType": 4, "noDialog": true, "noDialogActions": [)" + json + "]");
    const auto& result = folder.Load();
    ASSERT_TRUE(result.errors.empty()) << ::testing::PrintToString(result.errors);
    auto event = folder.registry.FindByName<DungeonEvent>("Ev_Bundles");
    ASSERT_NE(event, nullptr);
    // Guards the pairing by index below.
    ASSERT_EQ(event->noDialogActions.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        auto bundle = std::dynamic_pointer_cast<DungeonEventDialogActionRewardFactory>(event->noDialogActions[i]);
        ASSERT_NE(bundle, nullptr);
        // Asked directly and then through the static expansion of a list holding only this bundle.
        // Both have to agree, since the expansion is what turns a choice's actions into the ones
        // that run.
        EXPECT_EQ(KindNames(bundle->GetActions()), cases[i].opened);
        EXPECT_EQ(KindNames(DungeonEventDialogAction::GetActions({bundle})), cases[i].opened);
    }
}

// Ordering sorts by priority and keeps authored order among equals; expansion opens each bundle
// in place, in the bundle's own order, and nothing deeper.
TEST(DungeonEventModelTest, ChoiceActionsSortStablyAndBundlesOpenInPlace)
{
    // Holds two rewards whose own priorities differ (currency -10, rise -40), so sorting the
    // opened rewards would swap them. Their staying in this order shows that the bundle's order
    // wins.
    auto bundle = std::make_shared<DungeonEventDialogActionRewardFactory>();
    bundle->hasData = true;
    bundle->hasIncreaseAwakening = true;
    auto dataOnly = std::make_shared<DungeonEventDialogActionRewardFactory>();
    dataOnly->hasData = true;
    // No flag is set, so it takes part in the sorting like any bundle and then opens into nothing.
    auto none = std::make_shared<DungeonEventDialogActionRewardFactory>();
    auto lowData = std::make_shared<DungeonEventDialogActionRewardData>();
    // Lies between the bundle's -100 and the end's maximum, so this reward sorts after the bundle.
    // The bundle's own currency at -10 would belong after it but is still placed before, as
    // opening happens once sorting is done.
    lowData->priorityLevel = -50;
    // Lower priorities run first. In the second case the page change has the smallest int, the
    // story -10000 and the bundle -100, so the authored order is turned round completely. Fight,
    // door, bundle and cancel share -100 and therefore keep their places.
    const struct {
        const char* what;
        List actions;
        std::vector<std::string> sorted;
        // What results from opening the bundles in the sorted list, not in the authored one, so
        // the two steps are checked in the order they are used.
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
        // The choice returns a new sorted list and leaves its own alone. The last check of the
        // loop relies on this, comparing the choice's list with the row's.
        const List sorted = choice.GetActions();
        EXPECT_EQ(KindNames(sorted), c.sorted);
        EXPECT_EQ(KindNames(DungeonEventDialogAction::GetActions(sorted)), c.expanded);
        EXPECT_EQ(KindNames(choice.actions), KindNames(c.actions)) << "the authored list is left as it was";
    }
    // The bundle's own rewards are shared, not copied: one level deep, nothing nested opens.
    const List opened = DungeonEventDialogAction::GetActions({bundle});
    // The two enabled rewards, the currency first.
    ASSERT_EQ(opened.size(), 2u);
    // Compares pointers: the expansion hands out the very object the bundle holds, so a change
    // made through one is seen through the other.
    EXPECT_EQ(opened[0], bundle->data);
}

// The id lookup: 0 is the start dialog whatever the further ones say, any other id the first
// further dialog carrying it; the GUID lookup finds nothing for the empty GUID.
TEST(DungeonEventModelTest, DialogsAreFoundByIdAndByGuid)
{
    DefinitionFolder folder;
    // The pages are arranged to trip a simple lookup: the null entry sits before the page with id
    // 8, id 2 occurs twice, and one further page claims id 0, which belongs to the start dialog.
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
    // The null entry is kept in the loaded list, so the positions used below match the file: 0 and
    // 3 carry id 2, 1 is null, 2 carries id 0 and 4 carries id 8.
    ASSERT_EQ(event->dialogs.size(), 5u);
    // Id 2 gives the earlier of its two pages. 1 is a valid id that no page here uses, while 9 and
    // -1 are not page ids at all; the three give null alike.
    const struct {
        int id;
        std::shared_ptr<DungeonEventDialog> expected;
    } cases[] = {
        {0, event->startDialog}, {2, event->dialogs[0]}, {8, event->dialogs[4]}, {1, nullptr}, {9, nullptr}, {-1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Compares pointers, since two pages carry the same id. Finding 8 also means the search
        // gets past the null entry.
        EXPECT_EQ(event->GetDialog(c.id), c.expected);
    }
    // The start dialog plus the four further pages that are not null. The total equals the size of
    // the raw list above only by coincidence.
    EXPECT_EQ(event->GetDialogs().size(), 5u) << "the empty entry is skipped";
    // An empty GUID means no page was named, so it must not match a page by accident.
    EXPECT_EQ(event->GetDialog(Engine::Guid()), nullptr);
    // This page is hidden from the id lookup by the earlier one with id 2. Its GUID is the way to
    // reach it.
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
    // Three authored choices against the two glyphs placed below, so the number offered tells
    // which source the page used.
    ASSERT_EQ(shrine->startDialog->choices.size(), 3u);

    GlyphNode node;
    // Ties the event to the node. The page is asked with the node alone and learns from it both
    // the kind of event and the placed glyphs.
    node.Setup(shrine, {}, {0.0f, 0.0f}, nullptr);
    // Tide comes first, the reverse of the shipped pool's order, so the loop can tell that the
    // choices follow the node's list.
    node.glyphs = {tide, ember};
    auto info = shrine->startDialog->GetDialogInfo(&node);
    // The info points back at the node and the page instead of copying them, so both have to stay
    // alive while it is used.
    EXPECT_EQ(info->nodeEvent, &node);
    EXPECT_EQ(info->dungeonEventDialog, shrine->startDialog.get());
    // Asserted, since the loop indexes both entries.
    ASSERT_EQ(info->actions.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& choice = info->actions[i]->eventDialogChoice;
        SCOPED_TRACE(i);
        EXPECT_TRUE(choice->isGlyph);
        EXPECT_EQ(choice->glyph, node.glyphs[i]);
        // Equality of lists of shared pointers: the offered choice carries the glyph's own action
        // objects, not copies of them.
        EXPECT_EQ(choice->actions, node.glyphs[i]->actions);
        // Empty because a glyph choice has no authored terms. Whoever shows it has to take its
        // look from the glyph.
        EXPECT_EQ(info->actions[i]->name, "");
        EXPECT_TRUE(info->actions[i]->isActive);
    }
    // The choices are built anew on each request, so clearing the node's list changes the next
    // answer. The three authored choices must not come back as a fallback.
    node.glyphs.clear();
    EXPECT_TRUE(shrine->startDialog->GetDialogInfo(&node)->actions.empty()) << "no glyph placed, nothing offered";

    // A later page of a glyph event: its own choices.
    DungeonEventDialog later;
    // Being a later page is decided by the id alone. The event behind the node is still the glyph
    // event.
    later.id = DungeonEventDialog::ID::A;
    later.choices = shrine->startDialog->choices;
    // One glyph against three authored choices, so the count shows that the placed glyph was
    // ignored.
    node.glyphs = {ember};
    EXPECT_EQ(later.GetDialogInfo(&node)->actions.size(), 3u);

    // Another kind's start page: its own choices, names and texts copied.
    GlyphNode nicheNode;
    nicheNode.Setup(niche, {}, {0.0f, 0.0f}, nullptr);
    // This node carries a glyph as well, to show that the kind of event decides and not the mere
    // presence of glyphs.
    nicheNode.glyphs = {ember};
    auto nicheInfo = niche->startDialog->GetDialogInfo(&nicheNode);
    // Compared with the content and not with a fixed number, so choices can be added to the event
    // without touching this check.
    ASSERT_EQ(nicheInfo->actions.size(), niche->startDialog->choices.size());
    EXPECT_EQ(nicheInfo->actions[0]->eventDialogChoice, niche->startDialog->choices[0]);
    // The info holds localization terms, not display texts. Translating them is left to the one
    // who shows the page.
    EXPECT_EQ(nicheInfo->actions[0]->name, "Events/NicheOffering_Take");
    EXPECT_EQ(nicheInfo->actions[0]->desc, "Events/NicheOffering_TakeDesc");
    EXPECT_EQ(nicheInfo->GetDescription(), "Events/Generic");
}

// A choice shows the icon of every action that has one, in the order its actions run: sorted,
// then each bundle opened; the icons are the mission interface's, none before it wakes.
TEST(DungeonEventModelTest, AChoiceShowsItsRewardIconsInRunOrder)
{
    // Opens into two rewards that both have an icon, so a bundle treated as one action would show
    // too few.
    auto bundle = std::make_shared<DungeonEventDialogActionRewardFactory>();
    bundle->hasData = true;
    bundle->hasIncreaseAwakening = true;
    auto choice = std::make_shared<DungeonEventDialogChoice>();
    choice->choiceName = "Events/NicheOffering_Search";
    choice->choiceDesc = "Events/NicheOffering_SearchDesc";
    // Deliberately authored out of run order, with the end first. The end and the door have no
    // icon and serve to show that they leave no gap.
    choice->actions = {std::make_shared<DungeonEventDialogActionEnd>(), std::make_shared<DungeonEventDialogActionRewardIncreaseAwakening>(),
                       std::make_shared<DungeonEventDialogActionDoor>(), bundle};
    // The second argument is the active state and is stored as given; this form does not ask any
    // action whether it can run.
    const DungeonEventDialogActionInfo info(choice, false);
    EXPECT_EQ(info.name, "Events/NicheOffering_Search");
    EXPECT_EQ(info.desc, "Events/NicheOffering_SearchDesc");
    EXPECT_FALSE(info.isActive);
    // The same info object is asked again below and then gives icons, so they have to be looked up
    // on each call and not stored when the info is made.
    EXPECT_TRUE(info.GetEventActionRewardIcons().empty()) << "no interface registry yet";

    Engine::Application app{SceneTests::ContentDir()};
    Engine::Scene* scene = app.Scenes().CreateScene("Mission");
    auto* library = scene->CreateGameObject("UIDungeonLibrary")->AddComponent<Brasswick::Libraries::UIDungeonLibrary>();
    // Only the two slots this choice needs are filled. Actions without an icon must be left out
    // altogether, since an empty string among the results would break the comparison.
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
    // The priorities run against the authored order on purpose. Sorted, the third case would ask
    // "after" (-200), then "no" (-100), and stop, giving counts 0, 1, 1 instead of the 1, 1, 0
    // expected.
    auto yes = std::make_shared<GatedAction>(true, 100);
    auto no = std::make_shared<GatedAction>(false, -100);
    auto after = std::make_shared<GatedAction>(true, -200);
    const struct {
        const char* what;
        List actions;
        bool active;
        // How often each shared action is asked in the row. Zero for the ones behind the first
        // refusal, which pins down the early stop as well as the result.
        int yesAsked, noAsked, afterAsked;
    } cases[] = {
        {"no actions", {}, true, 0, 0, 0},
        {"every answer yes", {yes, std::make_shared<DungeonEventDialogActionDoor>()}, true, 1, 0, 0},
        // Authored order, not sorted: "after" sorts first but is never asked.
        {"one no stops the asking", {yes, no, after}, false, 1, 1, 0},
        {"a no first", {no, yes}, false, 0, 1, 0},
    };
    DungeonEvent event;
    // A kind other than the glyph one, so the start page offers its own choices and not those of
    // the node.
    event.type = DungeonEvent::TYPE::GENERIC;
    auto shared = std::make_shared<DungeonEvent>(event);
    GlyphNode node;
    node.Setup(shared, {}, {0.0f, 0.0f}, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The three actions serve every row, so their tallies start again here. Without this the
        // second row's counts would carry into the third.
        yes->asked = {};
        no->asked = {};
        after->asked = {};
        // A new page with a single choice per row, so the one entry in the info is the choice
        // under test.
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
        // Asked only where "no" was consulted, because after the reset the recorded node is null
        // until then.
        if (c.noAsked) EXPECT_EQ(no->asked.node, &node) << "asked about the placed event";
    }
}

// The event panel shows the first line only when nobody speaks it.
TEST(DungeonEventModelTest, ThePageDescriptionIsTheFirstLineUnlessSpoken)
{
    auto speaker = std::make_shared<Cindral::UI::Character>();
    // Makes a line from its term and an optional speaker; null means nobody speaks it.
    auto line = [](std::string term, std::shared_ptr<Cindral::UI::Character> who) {
        auto made = std::make_shared<DungeonEventDialogDescription>();
        made->description = std::move(term);
        made->character = std::move(who);
        return made;
    };
    // The two answers look at different lines. The description depends on the first line alone,
    // while HasCharacter is true as soon as one line has a speaker, so the second case gives both
    // a description and a character.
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
        // No node is needed here: the description comes from the page alone. The spoken first line
        // gives an empty text and does not fall through to the plain second one.
        EXPECT_EQ(DungeonEventDialogInfo(nullptr, &dialog).GetDescription(), c.description);
        EXPECT_EQ(dialog.HasCharacter(), c.hasCharacter);
    }
}

// The shipped pools: each names its events and glyphs; the door asks before it goes through.
TEST(DungeonEventModelTest, TheShippedPoolsNameTheirEventsAndTheDoorAsksFirst)
{
    GameContent content;
    // Limited to errors that mention the config, so a problem elsewhere in the content does not
    // fail this test.
    ASSERT_FALSE(AnyErrorNames(content.result, {"DungeonEventConfig"})) << ::testing::PrintToString(content.result.errors);
    auto config = content.Named<DungeonEventConfig>("DungeonEventConfig_Default");
    ASSERT_NE(config, nullptr);
    // A null entry becomes "(none)", so a reference that did not resolve fails the comparison by
    // name instead of crashing the test.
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
    // The draw tests depend on this value: this glyph joins the pool once the countdown reaches
    // 50.
    EXPECT_EQ(config->glyphs[2]->percentAvailable, 50.0f);
    // A glyph event that asks for no glyph would have an empty start page, because its choices
    // come from the placed glyphs alone.
    for (const auto& event : config->glyphEvents) EXPECT_GE(event->nbGlyphs, 1) << event->name;

    auto door = config->GetOpenedDoorEvent();
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->name, "DungeonEvent_OpenedDoor");
    // Id 0 is the start page, which has to exist before its choices are read.
    ASSERT_NE(door->GetDialog(0), nullptr);
    // Binds to the list inside the page. The page is owned by the event, so it stays valid after
    // the pointer returned by GetDialog is gone.
    const auto& choices = door->GetDialog(0)->choices;
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(KindNames(choices[0]->actions), (std::vector<std::string>{"Door"}));
    EXPECT_EQ(KindNames(choices[1]->actions), (std::vector<std::string>{"Cancel"}));
    // Looks the term up in the English texts, so a term missing there comes back empty and fails
    // too. The order matters with the kinds above: the first choice leaves, the second only
    // closes.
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
    // The limit is inclusive: Glyph_Veil, available at 50, is left out at 49.9 and let in at 50.0.
    // Asking for 5 then gives 2 and 3 glyphs, the whole pool each time, and asking for 0 gives
    // none.
    const struct {
        int max;
        float percentMin;
        // What a draw may contain, not what it must: with a maximum of 1, one of the three names
        // is enough.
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
        // Seeds the shared generator once per seed. The cases then draw on from one another, so
        // each meets a different state.
        Engine::Random::InitState(seed);
        for (const auto& c : cases) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", max " + std::to_string(c.max) + " at " + std::to_string(c.percentMin));
            const auto drawn = config->GetRandomGlyphs(c.max, c.percentMin);
            ASSERT_EQ(drawn.size(), c.count);
            std::set<std::string> seen;
            for (const auto& glyph : drawn) {
                EXPECT_TRUE(c.pool.count(glyph->name)) << glyph->name;
                // Inserting a name already present reports false, which is how a repeated glyph is
                // noticed.
                EXPECT_TRUE(seen.insert(glyph->name).second) << glyph->name << " drawn twice";
            }
        }
    }
    // Both orders come up over the seeds: the draw is random, not the authored order.
    std::set<std::string> firsts;
    // Two glyphs are available at 0, so the first place has two possible names. If each were
    // equally likely, 24 seeds would agree about once in eight million; as the seeds are fixed,
    // the result is the same on every run.
    for (std::uint32_t seed = 1; seed <= 24; ++seed) {
        Engine::Random::InitState(seed);
        firsts.insert(config->GetRandomGlyphs(2, 0.0f).front()->name);
    }
    EXPECT_EQ(firsts.size(), 2u);

    DungeonEventConfig empty;
    // An empty pool answers null or an empty list, so callers have to expect no event. This config
    // is built in code, past the load check that demands a start event.
    EXPECT_EQ(empty.GetRandomStartEvent(), nullptr);
    EXPECT_EQ(empty.GetRandomGlyphEvent(100.0f), nullptr);
    EXPECT_TRUE(empty.GetRandomGlyphs(3, 100.0f).empty());
    // Copying the config copies pointers, so both configs share their events at first. That is why
    // the loop below makes new events before changing them.
    DungeonEventConfig late = *config;
    for (auto& event : late.glyphEvents) {
        // Changing the event in place would also change the loaded config, which the checks below
        // use for comparison.
        auto raised = std::make_shared<DungeonEvent>(*event);
        raised->percentAvailable = 60.0f;
        // The loop variable is a reference, so this replaces the entry in the copied pool only.
        event = raised;
    }
    // The unchanged first event joins behind the raised ones. At 50 those, available from 60, drop
    // out and it is the sole candidate.
    late.glyphEvents.push_back(config->glyphEvents[0]);
    // Repeated because a single draw could pick the right entry by luck if the raised events were
    // still in the pool.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(late.GetRandomGlyphEvent(50.0f), config->glyphEvents[0]);
    // Below every percentage in this pool, so nothing is available although the pool has entries.
    EXPECT_EQ(late.GetRandomGlyphEvent(-1.0f), nullptr);
}

// A fixed draw picks the pool entry at that point of the range.
TEST(DungeonEventModelTest, PoolDrawsTakeTheEntryTheGeneratorPoints)
{
    GameContent content;
    auto config = content.Named<DungeonEventConfig>("DungeonEventConfig_Default");
    ASSERT_NE(config, nullptr);
    // Each entry names the range that has to be asked for and the value to answer with. The fight
    // pool has two events, so the range is 0 to 2 with the end excluded; 1 then picks the ambush
    // and 0 the fight.
    auto source = std::make_shared<ScriptedRandom>(std::vector<ScriptedRandom::Draw>{ScriptedRandom::Int(0, 2, 1), ScriptedRandom::Int(0, 2, 0)});
    // Replaces the generator for the whole program, so it has to be put back before the test ends.
    Engine::Random::SetSource(source);
    EXPECT_EQ(config->GetRandomFightEvent()->name, "DungeonEvent_Ambush");
    EXPECT_EQ(config->GetRandomFightEvent()->name, "DungeonEvent_Fight");
    // Both scripted draws have to be used up, which also shows that a pick takes one draw and not
    // more.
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
    // The order of these writes fixes the numbers used below. The table's files are written
    // afterwards and so leave 1 to 3 alone.
    folder.Write("DungeonEvent", "Ev_PoolStart", R"("eventType": 2, "noDialog": true)");
    folder.Write("DungeonEvent", "Ev_PoolDoor", R"("eventType": 1, "noDialog": true)");
    // Quoted already, so the strings can be joined straight into the JSON fields of the table.
    const std::string glyph = "\"00000000-0000-4000-8000-000000000001\"";
    const std::string start = "\"00000000-0000-4000-8000-000000000002\"";
    const std::string door = "\"00000000-0000-4000-8000-000000000003\"";
    // Most rows break one thing, next to rows that must load. Pictures are judged by path segment:
    // "..art" merely begins with two dots and loads, while a real ".." segment is refused with
    // either kind of slash, as are an absolute path, a drive and a URL.
    const struct {
        const char* type;
        const char* name;
        std::string fields;
        // The field that the error has to mention. For a nested object it is the inner field, such
        // as "id" for a page or a page change inside the event.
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
    // One load for the whole table. Broken files must not keep the good ones next to them from
    // loading.
    const auto& result = folder.Load();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.field) {
            EXPECT_FALSE(folder.ErrorNames(c.name)) << ::testing::PrintToString(result.errors);
            // The row's type is only a string, so the name is looked up under both classes; the
            // one that does not apply gives null.
            EXPECT_TRUE(folder.registry.FindByName<DungeonEventConfig>(c.name) || folder.registry.FindByName<DungeonEvent>(c.name));
            continue;
        }
        // The error has to carry both the file and the field, since the field alone could come
        // from another row: several share "illustrationPath" and "id".
        EXPECT_TRUE(AnyErrorNames(result, {std::string(c.name) + ".json", c.field})) << ::testing::PrintToString(result.errors);
    }
}

// An event's picture: a sprite set on it wins; a picture file is read once, over its whole
// size, and kept until unloaded; a missing file warns once and gives none. A page shows the
// event's picture when the event names a file, else the running mission's sector picture.
TEST(DungeonEventModelTest, AnEventsPictureIsReadOnceAndThePageFallsBackOnTheSector)
{
    GameContent content;
    // Provides the content folder against which the picture paths are resolved, so it has to exist
    // before the first picture is read.
    Engine::Application app{SceneTests::ContentDir()};
    LogCapture log;

    DungeonEvent event;
    event.name = "Ev_Picture";
    // Set directly on an event built in code, which skips the load checks. The unusable paths
    // below reach the reading step in the same way.
    event.illustrationPath = "pictures/artbook/artbook3.png";
    const std::shared_ptr<Engine::Sprite> picture = event.GetIllustration();
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(event.textIllustration, nullptr);
    // The event keeps the texture and the sprite made from it separately, and unloading has to let
    // go of both.
    EXPECT_EQ(picture->texture, event.textIllustration);
    EXPECT_EQ(picture->rect, glm::vec4(0.0f, 0.0f, event.textIllustration->Width(), event.textIllustration->Height()));
    EXPECT_GT(event.textIllustration->Width(), 2) << "the picture itself, not a stand-in";
    EXPECT_EQ(picture->pivot, glm::vec2(0.5f, 0.5f));
    EXPECT_EQ(picture->pixelsPerUnit, 100.0f);
    // Pointer equality: the second call returns the kept sprite and does not read the file again.
    EXPECT_EQ(event.GetIllustration(), picture) << "read once, then kept";
    event.UnloadIllustration();
    EXPECT_EQ(event.sprIllustration, nullptr);
    EXPECT_EQ(event.textIllustration, nullptr);
    // The old sprite is still held by this test, so the newly read one cannot land at its address
    // and the comparison below means something.
    const auto again = event.GetIllustration();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, picture) << "read anew after unloading";

    // A sprite set on the event wins over its file, and an atlas sprite authored by name too.
    const auto own = Engine::Sprite::Create(std::make_shared<Engine::Texture>("own", 4, 4));
    // The picture file has been read again by now and its texture is still there. The sprite set
    // by hand has to win even so.
    event.sprIllustration = own;
    EXPECT_EQ(event.GetIllustration(), own);
    DungeonEvent named;
    // Both sources are given here. The named sprite is used, and the unset texture shows that the
    // path was not even tried.
    named.sprIllustrationName = "pictures/artbook/artbook2.png";
    named.illustrationPath = "pictures/artbook/artbook3.png";
    ASSERT_NE(named.GetIllustration(), nullptr);
    EXPECT_EQ(named.GetIllustration()->texture->name, "pictures/artbook/artbook2.png");
    EXPECT_EQ(named.textIllustration, nullptr) << "the file is not read";

    // Two different failures: a path inside the folder with no file gives a warning, one that
    // climbs out of it gives an error.
    const struct {
        const char* path;
        Engine::LogType type;
        const char* says;
    } unusable[] = {
        {"pictures/artbook/artbook_missing.png", Engine::LogType::Warning, "names no picture"},
        {"pictures/../../outside.png", Engine::LogType::Error, "leaves the content folder"},
    };
    for (const auto& c : unusable) {
        SCOPED_TRACE(c.path);
        // The capture keeps collecting for the whole test, so only the increase over this row is
        // counted.
        const int before = log.Count(c.type);
        DungeonEvent broken;
        broken.name = "Ev_Unusable";
        broken.illustrationPath = c.path;
        EXPECT_EQ(broken.GetIllustration(), nullptr);
        // Asked twice on purpose. The failure has to be remembered, or the second call would log
        // again and the count below would be 2.
        EXPECT_EQ(broken.GetIllustration(), nullptr);
        EXPECT_EQ(log.Count(c.type) - before, 1) << "once, however often the page is shown";
        // Counts over everything captured, which works because each path occurs in one row only.
        // The message names the event, the path and the reason.
        EXPECT_EQ(log.Count(c.type, {"Ev_Unusable", c.path, c.says}), 1);
    }

    // The page: the event's own picture only when it names a file.
    Engine::Scene* scene = app.Scenes().CreateScene("Mission");
    auto* library = scene->CreateGameObject("CindralLibrary")->AddComponent<Entities::CindralLibrary>();
    // The library is left with a single sector, so a page that shows a sector picture can only
    // have it from here, through the mission's sector.
    library->sectorConfigs = {content.Named<Entities::SectorConfig>("Sector_Sethnar")};
    ASSERT_NE(library->sectorConfigs[0], nullptr);
    const auto sethnar = content.Named<Hub::Mission>("Mission_Sethnar_01");
    ASSERT_NE(sethnar, nullptr);
    const auto pictured = std::make_shared<DungeonEvent>();
    pictured->illustrationPath = "pictures/artbook/artbook3.png";
    const auto plain = std::make_shared<DungeonEvent>();
    // Has a sprite but no path. GetIllustration on the event would return that sprite, yet the
    // page goes by the path and shows the sector's picture.
    const auto spriteOnly = std::make_shared<DungeonEvent>();
    spriteOnly->sprIllustration = own;
    const struct {
        const char* what;
        std::shared_ptr<DungeonEvent> event;
        std::shared_ptr<Hub::Mission> mission;
        // The texture is named after the path it was read from, so comparing names tells the
        // event's picture from the sector's.
        std::string picture;  // texture name; empty: none
    } pages[] = {
        {"its own file", pictured, sethnar, "pictures/artbook/artbook3.png"},
        {"no file: the sector's", plain, sethnar, library->sectorConfigs[0]->sectorIllustration},
        {"a sprite without a file: the sector's", spriteOnly, sethnar, library->sectorConfigs[0]->sectorIllustration},
        {"no file and no mission", plain, nullptr, ""},
    };
    for (const auto& c : pages) {
        SCOPED_TRACE(c.what);
        // Static, so it has to be set for each row before the page is asked. Null in the last row
        // takes away the sector picture as well.
        DungeonManager::mission = c.mission;
        DungeonEventSimple node;
        node.Setup(c.event, {}, {0.0f, 0.0f}, nullptr);
        DungeonEventDialog dialog;
        // The page is empty; the picture depends on the node's event and on the current mission
        // alone.
        const auto shown = DungeonEventDialogInfo(&node, &dialog).GetIllustration();
        // Nothing to show has to come back as null, not as a sprite without a texture.
        if (c.picture.empty()) {
            EXPECT_EQ(shown, nullptr);
        } else {
            ASSERT_NE(shown, nullptr);
            ASSERT_NE(shown->texture, nullptr);
            EXPECT_EQ(shown->texture->name, c.picture);
        }
    }
    // Clears the static mission, so tests that run later do not find the sector of this one.
    DungeonManager::mission = nullptr;
}

// Broken event and mission files (tests/content/testing/events) fail their load naming the file and
// the field, so the mission cannot be launched; the edge values next to them load, and a reward
// naming an asset of a file read later finds it.
TEST(DungeonEventModelTest, BrokenEventAndMissionFilesFailNamingFileAndField)
{
    // Declared before the registry that is built on it, so it is destroyed after it.
    Engine::TypeRegistry types;
    Engine::ContentRegistry registry(types);
    // The asset types have to be known before loading, since the files are matched to them by
    // name.
    GameContent::RegisterAssets(registry);
    // Reads this folder alone. References between its files are resolved after reading, which is
    // why a reward may name an asset whose file comes later.
    const auto result = registry.Load(SceneTests::ContentDir() / "testing" / "events");
    const struct {
        const char* type;
        const char* file;
        // Rows with null are the accepted neighbours of the broken ones. They guard against a
        // check that is too strict, which the failing rows by themselves would not reveal.
        const char* field;  // null: loads
    } cases[] = {
        {"DungeonEventConfig", "Cf_Pools", nullptr},
        {"DungeonEvent", "Ev_TypeTooHigh", "eventType"},
        {"DungeonEvent", "Ev_TypeNegative", "eventType"},
        {"DungeonEvent", "Ev_RangeReversed", "rangePosition"},
        {"DungeonEvent", "Ev_RangeReversedUnused", nullptr},
        {"DungeonEvent", "Ev_RangePoint", nullptr},
        {"DungeonEvent", "Ev_NodeMissing", "node"},
        {"DungeonEvent", "Ev_NodeOutside", "node"},
        {"DungeonEvent", "Ev_GlyphWithoutGlyphs", "nbGlyphs"},
        {"DungeonEvent", "Ev_GenericWithoutGlyphs", nullptr},
        {"DungeonEvent", "Ev_RewardCanticleLater", nullptr},
        {"DungeonEvent", "Ev_RewardCanticleMissing", "canticle"},
        {"DungeonEvent", "Ev_RewardBlueprintMissing", "overridedBlueprint"},
        {"DungeonEvent", "Ev_RewardRevealUnknown", "roomTileReveal"},
        {"DungeonEvent", "Ev_RewardInitiativeUnknown", "initiative"},
        {"Mission", "Mission_Counts", nullptr},
        {"Mission", "Mission_Negative_extraFightMax", "extraFightMax"},
        {"Mission", "Mission_Negative_minNbRooms", "minNbRooms"},
        {"Mission", "Mission_Negative_nbHiddenEvents", "nbHiddenEvents"},
        {"Mission", "Mission_Negative_minAutoFights", "minAutoFights"},
        {"Mission", "Mission_Negative_minGlyphEvents", "minGlyphEvents"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // The extension ends the name. Without it, Ev_RangeReversed would also be found in errors
        // about Ev_RangeReversedUnused.
        const std::string file = std::string(c.file) + ".json";
        if (!c.field) {
            EXPECT_FALSE(AnyErrorNames(result, {file})) << ::testing::PrintToString(result.errors);
            // Looked up by the type's name as a string, since the table mixes event, config and
            // mission. The absence of an error is not enough: the asset has to be in the registry.
            EXPECT_NE(registry.FindByName(c.type, c.file), nullptr) << "loaded";
            continue;
        }
        EXPECT_TRUE(AnyErrorNames(result, {file, c.field})) << ::testing::PrintToString(result.errors);
        // Reporting the error is half of it. The broken asset must also stay out of the registry,
        // or a mission could still be started with it.
        EXPECT_EQ(registry.FindByName(c.type, c.file), nullptr) << "not loaded";
    }
    // Has to come after the lookups and before the local registry goes out of scope. The loop uses
    // EXPECT and not ASSERT, so a failing row does not skip this step.
    Entities::EntityContent::Unregister(registry);
}

} // namespace
} // namespace Cindral::Dungeon::Exploration
