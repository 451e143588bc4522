#pragma once

#include "tasks/MoveFixture.h"

#include "support/StrikeListener.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/StandInCalls.h"
#include "data/ISkill.h"
#include "data/Skill.h"
#include "entities/StoryLibrary.h"
#include "grid/TargetDestroyableInfo.h"
#include "entities/VexilWarrior.h"
#include "entities/VexilWarriorDataBase.h"
#include "platform/audio/AudioCall.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/unitturn/ITaskNodeSkillableSkillAttack.h"
#include "tasks/unitturn/TaskINodeSkillableSkillTargetDestroyableExecute.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "ui/StoryDialog.h"

#include <memory>
#include <string>
#include <vector>

namespace MoveTests {

// The walk battle for attacks made out of turn (counter and opportunity attacks): sighted
// warriors that can search for targets, the marker buffs, a story library holding the
// opportunity tutorial and a campaign whose tutorial is open; the texts shown over units and
// the one-shot sounds are read back.
class OutOfTurnAttackFixture : public MoveFixture {
protected:
    void SetUp() override
    {
        MoveFixture::SetUp();
        if (HasFatalFailure()) return;
        const auto loaded = content.registry.Load(SceneTests::ContentDir() / "testing" / "markers");
        ASSERT_TRUE(loaded.errors.empty()) << loaded.errors.front();
        library = scene->CreateGameObject("StoryLibrary")->AddComponent<Entities::StoryLibrary>();
        library->tutoBattleOpportunityVexilMove =
            content.Named<Cindral::UI::StoryDialog>("StoryDialog_TutoBattleOpportunityVexilMove");
        ASSERT_NE(library->tutoBattleOpportunityVexilMove, nullptr);
        campaign = Cindral::Saves::SaveState::Create(0, Cindral::Saves::SaveState::Data::TYPE::NORMAL);
        Cindral::Saves::SaveManager::Set(campaign);
        tutorial = campaign->dataStarhold->story->tutoBattleOpportunityVexilMove;
        ASSERT_NE(tutorial, nullptr);
        tutorial->isEnded = false;
    }

    void TearDown() override
    {
        Cindral::Saves::SaveManager::Unload();
        MoveFixture::TearDown();
    }

    // A live, active warrior that can see, of the side, on the cell.
    Entities::NodeVexilWarrior* Sighted(const std::string& name, Cell cell, const std::shared_ptr<Entities::Player>& side)
    {
        auto* unit = units.Spawn<Entities::VexilWarrior>(
            *app, content.Named<Entities::VexilWarriorDataBase>("Vexil Warrior Duellist"), name, At(cell), side);
        EXPECT_NE(unit, nullptr) << name;
        if (!unit) return nullptr;
        unit->Record().isActive = true;
        unit->RefreshSearch();
        StandInCalls::Clear();
        return unit;
    }

    // Runs the task to its end like Walk (the strikes it builds play whole), keeping the texts shown over units as
    // "<unit> <second line>", with "(not white)" after a line of another colour.
    bool Play(const std::shared_ptr<Blackbox::Tasks::ITask>& task, int frames = 1200)
    {
        TimelineRecorder recorder([this](const TimelineRecorder::Step& step, TimelineRecorder::LAYER) {
            const auto* text = dynamic_cast<const Timelines::StepHUDINodeTextInfoShow*>(step.get());
            if (!text) return;
            const Brasswick::Engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
            const auto& color = text->GetColor2();
            const bool isWhite = color.r == white.r && color.g == white.g && color.b == white.b && color.a == white.a;
            texts.push_back(Cindral::Config::NodeName::Of(text->GetNode()) + " " + text->GetLine2() +
                            (isWhite ? "" : " (not white)"));
        });
        return recorder.Run(*app, std::make_shared<NotedEnd>(task), frames);
    }

    // The texts shown over one unit (the strikes' own hit texts go over their targets).
    std::vector<std::string> TextsOver(const std::string& unit) const
    {
        std::vector<std::string> kept;
        for (const auto& text : texts) {
            if (text.rfind(unit + " ", 0) == 0) kept.push_back(text);
        }
        return kept;
    }

    // The one-shot sounds played so far, as "path^object".
    std::vector<std::string> OneShots()
    {
        using Kind = Brasswick::Engine::AudioCall::Kind;
        std::vector<std::string> found;
        auto& played = dynamic_cast<Brasswick::Engine::RecordingAudioBackend&>(app->Audio().Backend());
        for (const auto& call : played.Calls()) {
            if (call.kind == Kind::OneShotAttached) found.push_back(call.path + "^" + call.attachedObject);
        }
        return found;
    }

    Entities::StoryLibrary* library = nullptr;
    SupportTests::StrikeListener strikes;
    std::shared_ptr<Cindral::Saves::SaveState> campaign;
    Cindral::Saves::SaveDataStarholdStory::TutorialStatePtr tutorial;
    std::vector<std::string> texts;
};

} // namespace MoveTests
