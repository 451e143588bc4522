#pragma once

#include "tasks/unitturn/SkillTaskBaseFixture.h"
#include "support/PropRewardLabels.h"
#include "support/TextInfoShown.h"
#include "support/TimelineRecorder.h"

#include "blackbox/BlackboxText.h"
#include "blackbox/TimelineSubLayer.h"
#include "data/Buff.h"
#include "data/BuffContainer.h"
#include "data/BuffCounterExecuteSkill.h"
#include "data/IBuffTriggerAttack.h"
#include "entities/EntityLife.h"
#include "entities/Node.h"
#include "entities/NodeControllableData.h"
#include "tasks/exploration/AWAKE_LEVEL.h"
#include "platform/scene/GameObject.h"
#include "entities/NodeVexilHelmrik.h"
#include "entities/StoryLibrary.h"
#include "entities/VexilHelmrik.h"
#include "entities/VexilHelmrikDataBase.h"
#include "grid/TargetDestroyableInfo.h"
#include "helpers/NodeName.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/buffs/ITaskBuff.h"
#include "tasks/unitturn/TaskINodeSkillableSkillTargetDestroyableExecute.h"
#include "timelines/StepUICognitionPointsSpend.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepINodeLookAt.h"
#include "timelines/StepNodeCleanTriggerEvents.h"
#include "ui/StoryDialog.h"

#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace AttackExecutionTests {

using namespace SkillTaskBaseTests;
using Attack = UnitTurn::Tasks::TaskINodeSkillableSkillTargetDestroyableExecute;
using VessantType = Data::BuffVessant::TYPE;

inline const char* VessantName(VessantType type)
{
    switch (type) {
    case VessantType::NONE: return "NONE";
    case VessantType::CANCEL: return "CANCEL";
    case VessantType::HALF: return "HALF";
    case VessantType::CRITICAL: return "CRITICAL";
    }
    return "?";
}

inline std::string NameOf(Entities::INode* node)
{
    return Cindral::Config::NodeName::Of(node);
}

// An attack as the weapon attacks derive it: its strike notes the default target and runs what
// the test gives it; the after-counter routine notes itself.
class StubAttack : public Attack, public Blackbox::Tasks::ITaskInstant {
public:
    StubAttack(Entities::INodeSkillable* owner, Data::ISkill* skill) : Attack(owner, skill) {}

    // A record set before the routine, as an attack that reads the spirit's say itself does.
    void SetVessantRecord(VessantType type)
    {
        buffVessant = std::make_shared<Data::BuffVessant>();
        buffVessant->type = type;
    }
    using Attack::GetVessantType;

    std::function<Brasswick::Engine::Routine(StubAttack&)> strike;
    // Run as the after-counter routine begins.
    std::function<void()> beforeAfterCounter;

protected:
    Brasswick::Engine::Routine StartAttack() override
    {
        const auto& target = GetDefaultTargetInfo();
        StandInCalls::Note("StartAttack " + NameOf(target ? target->GetTarget() : nullptr));
        if (strike) co_yield strike(*this);
    }
    Brasswick::Engine::Routine AfterCounterAttack() override
    {
        if (beforeAfterCounter) beforeAfterCounter();
        StandInCalls::Note("AfterCounterAttack");
        co_return;
    }
};

// The effect task of the trigger buff: notes the unit and the buff it was given.
class NotingTriggerTask : public Blackbox::Tasks::Task,
                          public virtual Buffs::Tasks::ITaskBuff,
                          public Blackbox::Tasks::ITaskInstant {
public:
    NotingTriggerTask& SetNodeBuffable(Entities::INodeBuffable* node) override
    {
        unit = node;
        return *this;
    }
    NotingTriggerTask& SetBuff(std::shared_ptr<Data::Buff> read) override
    {
        buff = std::move(read);
        return *this;
    }
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override
    {
        StandInCalls::Note("TriggerAttack " + NameOf(dynamic_cast<Entities::INode*>(unit)) + " " +
                           (buff ? buff->name : std::string("(none)")));
        co_return;
    }

private:
    Entities::INodeBuffable* unit = nullptr;
    std::shared_ptr<Data::Buff> buff;
};

// A buff that answers its holder's attacks with the noting task.
class TriggerBuff : public Data::BuffClass<TriggerBuff>, public virtual Data::IBuffTriggerAttack {
protected:
    std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskAttack() override { return std::make_shared<NotingTriggerTask>(); }
};

// Notes what it hears of both events while it lives; it stops listening when destroyed.
class EventListener {
public:
    EventListener()
    {
        Attack::OnAttack.Add({this, &EventListener::HeardAttack});
        Attack::OnVessant.Add({this, &EventListener::HeardVessant});
    }
    ~EventListener()
    {
        Attack::OnAttack.Remove({this, &EventListener::HeardAttack});
        Attack::OnVessant.Remove({this, &EventListener::HeardVessant});
    }
    EventListener(const EventListener&) = delete;
    EventListener& operator=(const EventListener&) = delete;

    void HeardAttack(Entities::INodeSkillable* owner, Data::ISkill*, Grids::TargetDestroyableInfo* target, VessantType type)
    {
        Note("OnAttack", owner, target, type);
    }
    void HeardVessant(Entities::INodeSkillable* owner, Data::ISkill*, Grids::TargetDestroyableInfo* target, VessantType type)
    {
        Note("OnVessant", owner, target, type);
    }

private:
    static void Note(const std::string& event, Entities::INodeSkillable* owner, Grids::TargetDestroyableInfo* target,
                     VessantType type)
    {
        StandInCalls::Note(event + " " + NameOf(owner) + " " + NameOf(target ? target->GetTarget() : nullptr) + " " +
                           VessantName(type));
    }
};

// The story library's fields of the attack tutorials, each with its dialog's name.
inline std::vector<std::pair<std::shared_ptr<Cindral::UI::StoryDialog> Entities::StoryLibrary::*, std::string>> AttackTutorials()
{
    using Library = Entities::StoryLibrary;
    return {{&Library::tutoBattleDamageUnknown, "TutoBattleDamageUnknown"},
            {&Library::tutoBattleDrudgeHit, "TutoBattleDrudgeHit"},
            {&Library::tutoBattleVexilRevealLife, "TutoBattleVexilRevealLife"},
            {&Library::tutoBattleKillReanimate, "TutoBattleKillReanimate"},
            {&Library::tutoBattleKillCritical, "TutoBattleKillCritical"},
            {&Library::tutoBattleDesintegrate, "TutoBattleDesintegrate"},
            {&Library::tutoBattleDrudgeDie, "TutoBattleDrudgeDie"}};
}

// The skill-task battle with the attack test content, a story library holding the attack's
// tutorial dialogs and a campaign whose tutorial states are open; the timeline's steps are
// recorded, by class, in the order they were queued, frame after frame.
class AttackExecutionFixture : public SkillTaskBaseFixture {
protected:
    void SetUp() override
    {
        SkillTaskBaseFixture::SetUp();
        if (HasFatalFailure()) return;
        const auto loaded = content.registry.Load(SceneTests::ContentDir() / "testing" / "attack");
        ASSERT_TRUE(loaded.errors.empty()) << loaded.errors.front();
        library = scene->CreateGameObject("StoryLibrary")->AddComponent<Entities::StoryLibrary>();
        for (const auto& [field, name] : AttackTutorials()) {
            library->*field = content.Named<Cindral::UI::StoryDialog>(std::string("StoryDialog_") + name);
            ASSERT_NE(library->*field, nullptr) << name;
        }
        OpenCampaign();
        // The content's drudge has no life of its own: the attacks here need a living one.
        drudgeDefinition = std::make_shared<Entities::DrudgeDataBase>(*content.Named<Entities::DrudgeDataBase>("Troop_Drudge"));
        drudgeDefinition->life = Entities::EntityLife(10, 0, 0);
        drudgeDefinition->life.hp = 10;
        drudge->Record().Setup(drudge->GetEntity(), drudgeDefinition, Exploration::AWAKE_LEVEL::LEVEL_0);
        ASSERT_NE(drudge->GetLife(), nullptr);
        ASSERT_NE(warrior->GetLife(), nullptr);
        // In the registry, as the battle's units are.
        for (Entities::NodeControllable* unit : {static_cast<Entities::NodeControllable*>(drudge),
                                                 static_cast<Entities::NodeControllable*>(warrior)}) {
            unit->Record().isActive = true;
            unit->RefreshSearch();
        }
        strike = Give(*drudge, "Test Guarded Strike");
        ASSERT_NE(strike, nullptr);
        for (auto* side : DungeonManager::players) side->GetNodePlayerData()->tacticalPoint = 5;
        StandInCalls::Clear();
    }

    void TearDown() override
    {
        Cindral::Saves::SaveManager::Unload();
        recorded.clear();
        recorder.Clear();
        SkillTaskBaseFixture::TearDown();
    }

    // A campaign whose attack tutorials are all open.
    void OpenCampaign()
    {
        campaign = Cindral::Saves::SaveState::Create(0, Cindral::Saves::SaveState::Data::TYPE::NORMAL);
        Cindral::Saves::SaveManager::Set(campaign);
        auto& story = *campaign->dataStarhold->story;
        for (auto* state : {&story.tutoBattleDamageUnknown, &story.tutoBattleDrudgeHit, &story.tutoBattleVexilRevealLife,
                            &story.tutoBattleKillReanimate, &story.tutoBattleKillCritical, &story.tutoBattleDesintegrate,
                            &story.tutoBattleDrudgeDie}) {
            ASSERT_NE(*state, nullptr);
            (*state)->isEnded = false;
        }
    }

    // An enemy bodyguard on the cell, holding its swap skill unless told otherwise.
    Entities::NodeVexilHelmrik* Bodyguard(const std::string& name, int x, int z, bool withSwap = true)
    {
        auto* unit = units.Spawn<Entities::VexilHelmrik>(*app, content.Named<Entities::VexilHelmrikDataBase>("VexilHelmrik_Default"),
                                                         name, grid->GetNode(x, z), vexil);
        EXPECT_NE(unit, nullptr) << name;
        if (!unit) return nullptr;
        unit->Record().isActive = true;
        unit->RefreshSearch();
        if (withSwap) {
            EXPECT_NE(Give(*unit, "Test Bodyguard Swap"), nullptr);
        }
        StandInCalls::Clear();
        return unit;
    }

    // Makes the unit answer an attack on it with the sample counter skill: it holds the skill and
    // the counter buff naming it. The skill's execution is a taunt the unit has no line for, so an
    // answer only pays the skill (a support skill: no action, no point); Answers() reads the uses.
    template <class Unit>
    void AnswersWithStudy(Unit& unit)
    {
        Data::ISkill* study = Give(unit, "Sample Counter Study");
        ASSERT_NE(study, nullptr);
        const auto buff = content.Named<Data::BuffCounterExecuteSkill>("BuffCounterExecuteSkill_SampleStudy");
        ASSERT_NE(buff, nullptr);
        unit.GetBuffs().Add(buff);
        answerers.push_back({unit.GetGameObject()->Name(), study, study->GetData()->nbUseTotal});
    }
    static std::string Answer(const std::string& unit) { return "CounterStudy " + unit; }
    // The answers given since the last call, one per use of a counter skill, in the order the
    // units were made to answer.
    std::vector<std::string> Answers(bool keep = false)
    {
        std::vector<std::string> answers;
        for (Answerer& each : answerers) {
            const int uses = each.study->GetData()->nbUseTotal;
            for (int use = each.uses; use < uses; ++use) answers.push_back(Answer(each.unit));
            if (!keep) each.uses = uses;
        }
        return answers;
    }

    // A target info of the attacker on the unit, aimed at its position.
    static std::shared_ptr<Grids::TargetDestroyableInfo> On(Entities::INodeSkillable* attacker, Entities::INodeDestroyable* target)
    {
        return std::make_shared<Grids::TargetDestroyableInfo>(attacker, target);
    }

    std::shared_ptr<StubAttack> MakeAttack(Entities::INodeSkillable* attacker, Data::ISkill* skill,
                                           std::vector<Entities::INodeDestroyable*> targets)
    {
        auto attack = std::make_shared<StubAttack>(attacker, skill);
        // The counter-attacks have run by then: their answers are noted in their place too.
        attack->beforeAfterCounter = [this] {
            for (const std::string& answer : Answers(true)) StandInCalls::Note(answer);
        };
        for (auto* target : targets) attack->AddTargetInfo(On(attacker, target));
        return attack;
    }

    // Runs the task to its end like the fixture, recording the timeline after every frame.
    bool RunRecorded(std::shared_ptr<Blackbox::Tasks::ITask> task, int frames = 600)
    {
        return recorder.Run(*app, std::move(task), frames);
    }
    // Every step not seen before, by class; the clean step with the unit it cleans, named while
    // that unit is still there.
    void Record(const TimelineRecorder::Step& step)
    {
        NotePropRewardLabel(step);
        std::string name = Blackbox::BlackboxText::TypeName(typeid(*step));
        if (const auto* clean = dynamic_cast<const Blackbox::Steps::StepNodeCleanTriggerEvents*>(step.get())) {
            const Entities::Node* node = clean->GetNode();
            name += " " + (node ? node->GetGameObject()->Name() : std::string("(none)"));
        }
        // The turn with its unit, speed and ease: "StepINodeLookAt Helmrik 360 InSine".
        if (const auto* turn = dynamic_cast<const Cindral::Dungeon::Timelines::StepINodeLookAt*>(step.get())) {
            std::ostringstream text;
            text << " " << turn->GetNodeName() << " " << turn->GetDegreesPerSecond() << " "
                 << (turn->GetEase() == Brasswick::Engine::Ease::InSine ? "InSine" : "other");
            name += text.str();
        }
        // The floating text with its unit, duration and first line.
        if (const auto* text = dynamic_cast<const Cindral::Dungeon::Timelines::StepHUDINodeTextInfoShow*>(step.get())) {
            name = TextInfoShown(*text);
        }
        // The cognition spend with its side and amount.
        if (const auto* spend = dynamic_cast<const Cindral::Dungeon::Timelines::StepUICognitionPointsSpend*>(step.get())) {
            name += " " + spend->GetSideName() + " " + std::to_string(spend->GetAmount());
        }
        recorded.push_back(name);
    }
    std::vector<std::string> Recorded(const std::vector<std::string>& prefixes) const
    {
        std::vector<std::string> kept;
        for (const auto& name : recorded) {
            for (const auto& prefix : prefixes) {
                if (name.rfind(prefix, 0) == 0) {
                    kept.push_back(name);
                    break;
                }
            }
        }
        return kept;
    }

    static void Kill(Entities::INodeDestroyable& unit)
    {
        Entities::EntityLife* life = unit.GetLife();
        ASSERT_NE(life, nullptr);
        life->hp = 0;
    }

    std::shared_ptr<Entities::DrudgeDataBase> drudgeDefinition;
    Entities::StoryLibrary* library = nullptr;
    std::shared_ptr<Cindral::Saves::SaveState> campaign;
    Data::ISkill* strike = nullptr;
    std::vector<std::string> recorded;
    struct Answerer {
        std::string unit;
        Data::ISkill* study;
        int uses;
    };
    std::vector<Answerer> answerers;
    TimelineRecorder recorder{[this](const TimelineRecorder::Step& step, TimelineRecorder::LAYER) { Record(step); }};
};

} // namespace AttackExecutionTests
