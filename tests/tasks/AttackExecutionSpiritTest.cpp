#include "tasks/AttackExecutionFixture.h"

#include "data/BuffBlessedWeapons.h"
#include "data/BuffNoVessant.h"
#include "data/Equipment.h"
#include "data/EquipmentContainer.h"
#include "data/EquipmentInstance.h"
#include "data/SkillData.h"
#include "entities/Forgewright.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/NodeForgewright.h"
#include "hub/ForgewrightData.h"
#include "hub/ForgewrightInfo.h"
#include "platform/audio/AudioCall.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/render/Camera.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace AttackExecutionTests {
namespace {

using ::testing::ElementsAreArray;
using Kind = Brasswick::Engine::AudioCall::Kind;

// The attack battle with the items of the equipment tests, a main camera for the sounds, and a
// commander whose identity has a critical spirit sound.
class AttackExecutionSpiritTest : public AttackExecutionFixture {
protected:
    void SetUp() override
    {
        AttackExecutionFixture::SetUp();
        if (HasFatalFailure()) return;
        const auto loaded = content.registry.Load(SceneTests::ContentDir() / "testing" / "equipment");
        ASSERT_TRUE(loaded.errors.empty()) << loaded.errors.front();
        scene->CreateGameObject("MainCamera")->AddComponent<Brasswick::Engine::Camera>()->isMain = true;
        auto* node = units.Spawn<Entities::Forgewright>(*app, content.Named<Entities::ForgewrightDataBase>("Forgewright_Aldren"),
                                                        "Aldren", grid->GetNode(2, 6), cindral);
        commander = dynamic_cast<Entities::NodeForgewright*>(node);
        ASSERT_NE(commander, nullptr);
        auto* entity = dynamic_cast<Entities::Forgewright*>(commander->GetEntity());
        ASSERT_TRUE(entity && entity->data);
        entity->data->info = content.Named<Cindral::Hub::ForgewrightInfo>("ForgewrightInfo_Ember");
        ASSERT_NE(entity->data->info, nullptr);
        ASSERT_NE(commander->GetLife(), nullptr);
        commander->Record().isActive = true;
        commander->RefreshSearch();
        StandInCalls::Clear();
    }

    // The skill of an item whose spirit is angry from the start, on the unit.
    Data::ISkill* RagingSkill(Entities::NodeControllable& unit)
    {
        auto item = std::make_shared<Data::EquipmentInstance>(content.Named<Data::Equipment>("Test Restless Blade"), false);
        item->Initialize(&unit);
        unit.GetEquipments().Add(item);
        auto skill = *item->GetAdditionalSkills().begin();
        unit.GetSkills().Add(skill);
        skills.push_back(skill);
        return skill.get();
    }

    // The one-shot sounds played, as "path" or "path^object".
    std::vector<std::string> OneShots()
    {
        std::vector<std::string> found;
        auto& recorder = dynamic_cast<Brasswick::Engine::RecordingAudioBackend&>(app->Audio().Backend());
        for (const auto& call : recorder.Calls()) {
            if (call.kind != Kind::OneShot && call.kind != Kind::OneShotAttached) continue;
            found.push_back(call.attachedObject.empty() ? call.path : call.path + "^" + call.attachedObject);
        }
        return found;
    }

    Entities::NodeForgewright* commander = nullptr;
};

// What is tested: the weapon spirit's say on an attack, over the attacker, the spirit, the
// silencing and blessing buffs, the attack's kind and a record set by the attack itself.
// Actions: each row's unit attacks the warrior, guarded by a bodyguard, once.
// Expected: the events' outcome, the critical presentation (the commander's own sound first),
// no bodyguard once a record exists, a cancelled attack that pays, waits 2 s and stops, and a
// calm one that the bodyguard takes over with its swap.
TEST_F(AttackExecutionSpiritTest, TheWeaponSpiritDecidesTheOutcomeAndItsPresentation)
{
    using TYPE = TASK_ATTACK_TYPE;
    struct Row {
        const char* what;
        bool byCommander;
        bool angry;
        TYPE type;
        bool noVessant;
        bool blessed;
        std::optional<VessantType> record;
        std::vector<std::string> notes;
        // The floating texts queued.
        std::vector<std::string> texts;
        std::vector<std::string> sounds;
        // The timed waits queued: the cancelled attack's, or the bodyguard's swap.
        std::size_t waits;
    };
    const std::string critical = "event:/UI/UI_FIGHT/M_UI_fight_Vessant_Critical^MainCamera";
    const std::string teleport = "event:/ANIMATIONS_PERSONNAGES/M_Anim_Perso_VFX_Teleportation_";
    const std::vector<Row> rows{
        {"an angry spirit of a commander", true, true, TYPE::NORMAL, false, false, std::nullopt,
         {"OnVessant Aldren Warrior CRITICAL", "OnAttack Aldren Warrior CRITICAL", "StartAttack Warrior"},
         {"StepHUDINodeTextInfoShow Aldren 2 Spirit unleashed"},
         {"event:/Units/Forgewright/VessantCriticalEmber^Aldren", critical}, 0},
        {"an angry spirit of a troop", false, true, TYPE::NORMAL, false, false, std::nullopt,
         {"OnVessant Drudge Warrior CRITICAL", "OnAttack Drudge Warrior CRITICAL", "StartAttack Warrior"},
         {"StepHUDINodeTextInfoShow Drudge 2 Spirit unleashed"},
         {critical}, 0},
        {"silenced: no outcome, and still no bodyguard", false, true, TYPE::NORMAL, true, false, std::nullopt,
         {"OnVessant Drudge Warrior NONE", "OnAttack Drudge Warrior NONE", "StartAttack Warrior"}, {}, {}, 0},
        {"silenced but blessed", false, true, TYPE::NORMAL, true, true, std::nullopt,
         {"OnVessant Drudge Warrior CRITICAL", "OnAttack Drudge Warrior CRITICAL", "StartAttack Warrior"},
         {"StepHUDINodeTextInfoShow Drudge 2 Spirit unleashed"},
         {critical}, 0},
        {"a counter-attack", false, true, TYPE::COUNTER_ATTACK, false, false, std::nullopt,
         {"OnVessant Drudge Warrior NONE", "OnAttack Drudge Warrior NONE", "StartAttack Warrior"}, {}, {}, 0},
        {"an opportunity attack", false, true, TYPE::OPPORTUNITY, false, false, std::nullopt,
         {"OnVessant Drudge Warrior NONE", "OnAttack Drudge Warrior NONE", "StartAttack Warrior"}, {}, {}, 0},
        {"a special attack", false, true, TYPE::SPECIAL, false, false, std::nullopt,
         {"OnVessant Drudge Warrior NONE", "OnAttack Drudge Warrior NONE", "StartAttack Warrior"}, {}, {}, 0},
        {"a cancelled attack pays and stops", false, false, TYPE::NORMAL, false, false, VessantType::CANCEL,
         {"OnVessant Drudge Warrior CANCEL"}, {}, {}, 1},
        {"a calm spirit: the bodyguard steps in", false, false, TYPE::NORMAL, false, false, std::nullopt,
         {"OnVessant Drudge Warrior NONE", "OnAttack Drudge Helmrik NONE", "StartAttack Helmrik"},
         {"StepHUDINodeTextInfoShow Helmrik 1.5 Interpose"},
         {teleport + "IN^Helmrik", teleport + "IN_REVERB_2D^Helmrik", teleport + "IN^Warrior", teleport + "IN_REVERB_2D^Warrior",
          teleport + "OUT^Helmrik", teleport + "OUT_REVERB_2D^Helmrik", teleport + "OUT^Warrior", teleport + "OUT_REVERB_2D^Warrior"},
         3},
    };
    auto* guard = Bodyguard("Helmrik", 6, 4);
    ASSERT_NE(guard, nullptr);
    EventListener listener;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Entities::NodeControllable* unit = row.byCommander ? static_cast<Entities::NodeControllable*>(commander) : drudge;
        Data::ISkill* skill = row.angry ? RagingSkill(*unit) : Give(*unit, "Test Guarded Strike");
        ASSERT_NE(skill, nullptr);
        for (const auto& buff : unit->GetBuffs().Gets()) {
            if (buff) unit->GetBuffs().Remove(buff, buff->instanceNumber);
        }
        if (row.noVessant) unit->GetBuffs().Add(std::make_shared<Data::BuffNoVessant>());
        if (row.blessed) unit->GetBuffs().Add(std::make_shared<Data::BuffBlessedWeapons>());
        auto attack = MakeAttack(unit, skill, {warrior});
        attack->SetAttackType(row.type);
        if (row.record) attack->SetVessantRecord(*row.record);
        dynamic_cast<Brasswick::Engine::RecordingAudioBackend&>(app->Audio().Backend()).Clear();
        StandInCalls::Clear();
        recorded.clear();

        ASSERT_TRUE(RunRecorded(attack));

        EXPECT_THAT(StandInNotes::Notes({"On", "StartAttack"}), ElementsAreArray(row.notes));
        EXPECT_THAT(Recorded({"StepHUDINodeTextInfoShow"}), ElementsAreArray(row.texts));
        EXPECT_THAT(OneShots(), ElementsAreArray(row.sounds));
        EXPECT_EQ(Recorded({"StepWait"}).size(), row.waits);
        EXPECT_EQ(skill->GetData()->nbUseInTurn, row.type == TYPE::NORMAL ? 1 : 0);
    }
}

// What is tested: the critical text is the localised term, in white, for 2 seconds.
// Actions: the drudge attacks with an angry spirit; the text step is read off the timeline.
// Expected: one text step over the drudge with the term's English text in white.
TEST_F(AttackExecutionSpiritTest, TheCriticalTextIsTheTermInWhite)
{
    auto attack = MakeAttack(drudge, RagingSkill(*drudge), {warrior});
    ASSERT_TRUE(RunRecorded(attack));
    std::shared_ptr<Timelines::StepHUDINodeTextInfoShow> text;
    for (const auto& step : recorder.Seen()) {
        if (auto found = std::dynamic_pointer_cast<Timelines::StepHUDINodeTextInfoShow>(step)) text = found;
    }
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetNode(), static_cast<Entities::INode*>(drudge));
    EXPECT_FLOAT_EQ(text->GetDuration(), 2.0f);
    EXPECT_EQ(text->GetLine1(), "Spirit unleashed");
    const auto color = text->GetColor1();
    EXPECT_TRUE(color.r == 1.0f && color.g == 1.0f && color.b == 1.0f && color.a == 1.0f);
}

} // namespace
} // namespace AttackExecutionTests
