// The party row, statistics panel, exploration party bar and canticle panel steps on the real
// timeline (a frame of 1/30 s per update) with the shipped mission interface "DungeonUITablet",
// over the turn-order bar's stage (commander Aldren, a drudge beside him).

#include "ui/battle/TurnOrderFixture.h"

#include "blackbox/Step.h"
#include "blackbox/Timeline.h"
#include "blackbox/TimelineConfig.h"
#include "hub/Canticle.h"
#include "platform/core/Log.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "timelines/StepUICanticleActiveHide.h"
#include "timelines/StepUICanticleActiveShow.h"
#include "timelines/StepUICanticleClose.h"
#include "timelines/StepUICanticleShow.h"
#include "timelines/StepUICharacsHide.h"
#include "timelines/StepUICharacsShow.h"
#include "timelines/StepUICharactersDisable.h"
#include "timelines/StepUICharactersEnable.h"
#include "timelines/StepUICharactersExploEnable.h"
#include "timelines/StepUICharactersHide.h"
#include "timelines/StepUICharactersRefresh.h"
#include "timelines/StepUICharactersSelect.h"
#include "timelines/StepUICharactersSet.h"
#include "timelines/StepUICharactersShow.h"
#include "timelines/StepUICharactersUnSelect.h"
#include "timelines/StepUIExploDeployRefresh.h"
#include "ui/battle/UIBtnCharacter.h"
#include "ui/battle/UICanticleActive.h"
#include "ui/battle/UICanticleBattle.h"
#include "ui/battle/UICanticles.h"
#include "ui/battle/UICharacs.h"
#include "ui/battle/UILife.h"
#include "ui/battle/UICharacters.h"
#include "ui/hud/HUDEntityLife.h"
#include "ui/mission/UIBattleDeployNodeButton.h"
#include "ui/mission/UICanticleCard.h"
#include "ui/mission/UIExploDeploy.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace PartyPanelStepsTests {
namespace {

namespace Engine = Brasswick::Engine;
namespace Entities = Cindral::Dungeon::Entities;
namespace Steps = Cindral::Dungeon::Timelines;
namespace UI = Cindral::Dungeon::UI;
using Cindral::Dungeon::UI::UIManager;
using Cindral::Hub::Canticle;
using Names = std::vector<std::string>;
using Units = std::vector<Entities::INodePlayable*>;

// A step behind the one under test on its lane: it notes the frame it started in.
class Probe : public Cindral::Dungeon::Blackbox::Steps::Step {
public:
    // Marked instant so that the probe does not hold the lane itself; the only thing of interest
    // is when its Start is reached.
    Probe() { SetInstant(); }
    // Set once and never reset, so a probe can serve only one measurement; Play makes a new one
    // for each call.
    bool started = false;

protected:
    void Start() override { started = true; }
    void End() override {}
};

// Adds to the turn-order stage the five screens the steps act on, two canticles to hand them, and
// readers that turn what a screen shows into plain strings. A row can then compare a whole screen,
// its visibility included, in one EXPECT_EQ.
class PartyPanelStepsTest : public TurnOrderTests::TurnOrderFixture {
protected:
    void SetUp() override
    {
        TurnOrderFixture::SetUp();
        // A failed ASSERT in the base set-up returns only from that function. Without this check
        // the lookups below would run on a half-built stage.
        if (HasFatalFailure()) return;
        // The screens are looked up once and kept as raw pointers, without ownership. The
        // missing-screen test uses them to find what to destroy; after that neither they nor the
        // readers built on them may be used.
        characters = UIManager::GetUI<UI::UICharacters>();
        characs = UIManager::GetUI<UI::UICharacs>();
        explo = UIManager::GetUI<UI::UIExploDeploy>();
        choice = UIManager::GetUI<UI::UICanticles>();
        column = UIManager::GetUI<UI::UICanticleActive>();
        // Fatal on purpose: the next statement already goes through explo, and the tests use the
        // other pointers without checking them.
        ASSERT_TRUE(characters && characs && explo && choice && column);
        // The exploration bar sits in the exploration's container, hidden outside exploration.
        explo->GetGameObject()->Parent()->SetActive(true);
        yssalune = content.Named<Canticle>("Canticle_Yssalune");
        titanium = content.Named<Canticle>("Canticle_PrayerOfTitanium");
        ASSERT_TRUE(yssalune && titanium);
        // Cleared last, so that messages logged while the stage and the screens were set up do not
        // count in a test's error totals.
        log.entries.clear();
    }

    // The stage holds its units under other interfaces, so this casts across to the one the steps
    // take. The result would be null for a unit that does not implement it, and the callers do not
    // check.
    Entities::INodePlayable* Aldren() const { return dynamic_cast<Entities::INodePlayable*>(commander); }
    Entities::INodePlayable* Drudge() const { return dynamic_cast<Entities::INodePlayable*>(drudge); }

    // Plays the step with a probe behind it on one lane, one timeline frame at a time: the frame
    // it was done in (0: not within 5) and whether the probe started in that same frame.
    std::pair<int, bool> Play(std::shared_ptr<Cindral::Dungeon::Blackbox::Steps::IStep> step)
    {
        using Config = Cindral::Dungeon::Blackbox::Timelines::TimelineConfig;
        // A fresh probe per call keeps the flag of an earlier step from being read as this one's.
        auto probe = std::make_shared<Probe>();
        // Both go on the same layer and sub-layer, step first. That order is what makes the probe
        // a measure of the lane: on another sub-layer, or appended first, its start would say
        // nothing about the step letting go.
        Timeline()->Append(step, Config::LAYER::CHARACTER_1, Config::SUB_LAYER::DEFAULT);
        Timeline()->Append(probe, Config::LAYER::CHARACTER_1, Config::SUB_LAYER::DEFAULT);
        for (int frame = 1; frame <= 5; ++frame) {
            PlayTimeline(1);
            // Both values are read after the same update. A step that completes in the second
            // update gives {2, true} if the probe was started by the end of it, and {2, false} if
            // the lane needs a third update to move on.
            if (step->IsCompleted()) return {frame, probe->started};
        }
        return {0, probe->started};
    }

    // The party row as drawn: "<name>" per portrait, "+selected", "+greyed"; "(hidden)" first
    // when the row is hidden.
    Names Portraits() const
    {
        Names drawn;
        // The marker is added in front of the portraits and does not replace them, so a hidden row
        // that holds two units reads {"(hidden)", first, second} and differs from an empty one.
        if (!characters->IsShown()) drawn.emplace_back("(hidden)");
        for (UI::UIBtnCharacter* portrait : characters->Portraits()) {
            std::string line = portrait->NameText()->Text();
            // The order of the suffixes is fixed: a portrait with both marks reads "<name>
            // +selected +greyed", and expected strings have to keep to it.
            if (portrait->IsSelected()) line += " +selected";
            if (portrait->disable) line += " +greyed";
            drawn.push_back(line);
        }
        return drawn;
    }
    Names Exploration() const
    {
        Names drawn;
        if (!explo->IsShown()) drawn.emplace_back("(hidden)");
        for (UI::UIBattleDeployNodeButton* entry : explo->GetEntries()) {
            UI::HUDEntityLife* bars = entry->EntityLife();
            // All three must hold, tested in this order, so that the next line never reads a text
            // through a null pointer. ActiveInHierarchy also depends on the parents, which is why
            // SetUp turns on the bar's container.
            const bool shown = bars && bars->HealthText() && bars->GetGameObject()->ActiveInHierarchy();
            drawn.push_back(entry->NameText()->Text() + " " + (shown ? std::string(bars->HealthText()->Text()) : "(no bars)"));
        }
        return drawn;
    }
    // The health number the life bars show: the current health alone.
    std::string HealthOf(Entities::INodeControllable* unit) const
    {
        // Expects a unit that can be destroyed: the cast is not checked, and a unit without that
        // interface would be dereferenced as null.
        const auto* life = dynamic_cast<Entities::INodeDestroyable*>(unit)->GetLife();
        return std::to_string(life->Get(Entities::EntityLife::TYPE::HEALTH));
    }
    // The caller passes the list and the visibility, so one reader serves any screen that draws
    // cards; the overload below does the same for battle entries.
    static Names Cards(const std::vector<UI::UICanticleCard*>& cards, bool shown)
    {
        Names drawn;
        if (!shown) drawn.emplace_back("(hidden)");
        for (UI::UICanticleCard* card : cards) drawn.push_back(card->CanticleName()->Text());
        return drawn;
    }
    static Names Cards(const std::vector<UI::UICanticleBattle*>& entries, bool shown)
    {
        Names drawn;
        if (!shown) drawn.emplace_back("(hidden)");
        for (UI::UICanticleBattle* entry : entries) {
            // An entry without a canticle gives an empty string instead of being skipped, so it
            // still takes its place in the comparison and makes a shorter expected list fail.
            drawn.push_back(entry->GetCanticle() ? Engine::LocalizationManager::Translate(entry->GetCanticle()->canticleName) : "");
        }
        return drawn;
    }
    std::string Statistics() const
    {
        if (!characs->IsShown()) return "(hidden)";
        // The quotes make empty texts visible: a panel shown with unfilled lines reads "shown: ''
        // | ''", which cannot be mistaken for "(hidden)".
        return "shown: '" + characs->LabelName()->Text() + "' | '" + characs->Life(UI::UICharacs::HEALTH)->TxtLife()->Text() + "'";
    }

    UI::UICharacters* characters = nullptr;
    UI::UICharacs* characs = nullptr;
    UI::UIExploDeploy* explo = nullptr;
    UI::UICanticles* choice = nullptr;
    UI::UICanticleActive* column = nullptr;
    std::shared_ptr<Canticle> yssalune;
    std::shared_ptr<Canticle> titanium;
};

// What is tested: each step's call on its screen, in the order a battle and an exploration use
// them.
// Actions: play the rows' steps one after the other, each with a probe behind it on its lane.
// Expected: per row, what the screen shows afterwards; every step done in frame 1 with the
// lane going on in that frame; no error. The show and refresh of the row change nothing.
TEST_F(PartyPanelStepsTest, EachStepMakesItsCallOnItsScreenInItsFirstFrame)
{
    const std::string aldren = Aldren()->GetName();
    const std::string drudgeName = Drudge()->GetName();
    struct Row {
        const char* name;
        // A factory and not a finished step, so that the step is built only when its row's turn
        // comes, after the rows before it have acted.
        std::function<std::shared_ptr<Cindral::Dungeon::Blackbox::Steps::IStep>()> make;
        std::function<void()> check;
    };
    const Names both{aldren, drudgeName};
    // The rows build on each other and cannot be reordered or dropped alone. The drudge greyed in
    // the third row, for example, stays "+greyed" through the select, show, refresh and unselect
    // rows. The first row also passes three units with a null in the middle and expects two
    // portraits, so a null is left out without an error.
    const std::vector<Row> rows{
        {"the set makes one portrait per unit in order; the row stays hidden",
         [&] { return std::make_shared<Steps::StepUICharactersSet>(Units{Aldren(), nullptr, Drudge()}); },
         [&] { EXPECT_EQ(Portraits(), (Names{"(hidden)", aldren, drudgeName})); }},
        {"enabling every portrait shows the row",
         [&] { return std::make_shared<Steps::StepUICharactersEnable>(); },
         [&] { EXPECT_EQ(Portraits(), both); }},
        {"disabling one unit greys only its portrait",
         [&] { return std::make_shared<Steps::StepUICharactersDisable>(Units{Drudge()}); },
         [&] { EXPECT_EQ(Portraits(), (Names{aldren, drudgeName + " +greyed"})); }},
        {"the select marks the unit",
         [&] { return std::make_shared<Steps::StepUICharactersSelect>(Aldren()); },
         [&] { EXPECT_EQ(Portraits(), (Names{aldren + " +selected", drudgeName + " +greyed"})); }},
        {"the show changes nothing",
         [&] { return std::make_shared<Steps::StepUICharactersShow>(); },
         [&] { EXPECT_EQ(Portraits(), (Names{aldren + " +selected", drudgeName + " +greyed"})); }},
        {"the refresh changes nothing",
         [&] { return std::make_shared<Steps::StepUICharactersRefresh>(Aldren()); },
         [&] { EXPECT_EQ(Portraits(), (Names{aldren + " +selected", drudgeName + " +greyed"})); }},
        {"the unselect takes the mark off",
         [&] { return std::make_shared<Steps::StepUICharactersUnSelect>(Aldren()); },
         [&] { EXPECT_EQ(Portraits(), (Names{aldren, drudgeName + " +greyed"})); }},
        {"disabling every portrait greys them all",
         [&] { return std::make_shared<Steps::StepUICharactersDisable>(); },
         [&] { EXPECT_EQ(Portraits(), (Names{aldren + " +greyed", drudgeName + " +greyed"})); }},
        {"enabling one unit gives back only its portrait",
         [&] { return std::make_shared<Steps::StepUICharactersEnable>(Units{Drudge()}); },
         [&] { EXPECT_EQ(Portraits(), (Names{aldren + " +greyed", drudgeName})); }},
        {"the hide hides the row",
         [&] { return std::make_shared<Steps::StepUICharactersHide>(); },
         [&] { EXPECT_EQ(Portraits().front(), "(hidden)"); }},
        {"the statistics show without filling their lines",
         [&] { return std::make_shared<Steps::StepUICharacsShow>(dynamic_cast<Entities::INodeAttributable*>(commander)); },
         [&] { EXPECT_EQ(Statistics(), "shown: '' | ''"); }},
        {"the statistics hide",
         [&] { return std::make_shared<Steps::StepUICharacsHide>(); },
         [&] { EXPECT_EQ(Statistics(), "(hidden)"); }},
        {"the exploration enable fills and shows the exploration bar, commanders first",
         [&] { return std::make_shared<Steps::StepUICharactersExploEnable>(Units{Drudge(), Aldren()}); },
         [&] { EXPECT_EQ(Exploration(), (Names{aldren + " " + HealthOf(commander), drudgeName + " " + HealthOf(drudge)})); }},
        {"the exploration refresh redraws the lives",
         [&] {
             // The health changes while the step is being made, before it is played, so the check
             // can see whether the bar has taken up the new value. The commander's entry is at the
             // front because of the row before.
             dynamic_cast<Entities::INodeDestroyable*>(commander)->GetLife()->Set(Entities::EntityLife::TYPE::HEALTH, 1);
             return std::make_shared<Steps::StepUIExploDeployRefresh>();
         },
         [&] {
             EXPECT_EQ(Exploration().front(), aldren + " 1");
             UI::HUDEntityLife* bars = explo->GetEntries().front()->EntityLife();
             // Fatal only for this lambda: it returns from the check, and the test goes on with
             // the next row.
             ASSERT_TRUE(bars && bars->HealthGauge());
             for (int frame = 0; frame < 30; ++frame) app->Tick();  // the gauge eases for a moment
             // A bound and not an exact fraction, so the check needs neither the unit's maximum
             // health nor the easing to have ended completely.
             EXPECT_LT(bars->HealthGauge()->FillAmount(), 0.5f) << "the gauge follows the health down";
         }},
        {"the canticle show offers the list in order",
         [&] { return std::make_shared<Steps::StepUICanticleShow>(Steps::StepUICanticleShow::Canticles{yssalune, nullptr, titanium}); },
         [&] {
             // The screen keeps the list as given, null included, while the cards leave the null
             // out: three canticles here, two names below.
             EXPECT_EQ(choice->canticles.size(), 3u);
             EXPECT_EQ(Cards(choice->Cards(), choice->IsShown()),
                       (Names{Engine::LocalizationManager::Translate(yssalune->canticleName),
                              Engine::LocalizationManager::Translate(titanium->canticleName)}));
         }},
        {"the canticle close hides the window",
         [&] { return std::make_shared<Steps::StepUICanticleClose>(); },
         [&] { EXPECT_FALSE(choice->IsShown()); }},
        {"an active canticle shows the column with its entry",
         [&] { return std::make_shared<Steps::StepUICanticleActiveShow>(yssalune); },
         [&] { EXPECT_EQ(Cards(column->Entries(), column->IsShown()), Names{Engine::LocalizationManager::Translate(yssalune->canticleName)}); }},
        {"a second one goes under it",
         [&] { return std::make_shared<Steps::StepUICanticleActiveShow>(titanium); },
         [&] { EXPECT_EQ(column->Entries().size(), 2u); }},
        {"the active hide takes out only that canticle",
         [&] { return std::make_shared<Steps::StepUICanticleActiveHide>(yssalune); },
         [&] { EXPECT_EQ(Cards(column->Entries(), column->IsShown()), Names{Engine::LocalizationManager::Translate(titanium->canticleName)}); }},
    };
    for (const Row& row : rows) {
        // Puts the row's name on failures raised inside the check lambdas too, whose own line
        // would not tell which step had been played.
        SCOPED_TRACE(row.name);
        const auto [frame, laneWentOn] = Play(row.make());
        EXPECT_EQ(frame, 1);
        EXPECT_TRUE(laneWentOn);
        // One more application frame between the step and the check, so the screen is read after
        // it has had an update of its own.
        app->Tick();
        row.check();
    }
    // The log is not cleared between rows, so this one count covers the whole sequence; the log's
    // text is printed because no row name is in scope any more.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << log.Text();
}

// What is tested: the steps when their screen is gone (a mission interface without it).
// Actions: destroy the five screens; play each row's step with a probe behind it.
// Expected: one error naming the step and the screen type, nothing else, the step done on
// frame 2 and the lane going on then; the row's show and refresh need no screen: frame 1, no
// error.
TEST_F(PartyPanelStepsTest, AMissingScreenIsOneErrorAndTheLaneGoesOnNextFrame)
{
    // The shared base type lets five different screens stand in one list. The whole game object
    // goes, not just the component.
    for (Engine::Component* screen : std::vector<Engine::Component*>{characters, characs, explo, choice, column}) {
        Engine::GameObject::DestroyImmediate(screen->GetGameObject());
    }
    app->Tick();
    struct Row {
        const char* name;
        // Built up front, unlike in the test above, because no row here relies on what another one
        // did. The screens are already gone when these steps are constructed.
        std::shared_ptr<Cindral::Dungeon::Blackbox::Steps::IStep> step;
        // Empty for a step that needs no screen. The expected frame and the expected error count
        // both follow from it.
        std::string error;
    };
    // Each of the five screens is missed by at least one row. The statistics row passes a null
    // unit as well, and still only the missing screen may be reported.
    const std::vector<Row> rows{
        {"set", std::make_shared<Steps::StepUICharactersSet>(Units{Aldren()}), "[StepUICharactersSet] the screen UICharacters is missing"},
        {"enable", std::make_shared<Steps::StepUICharactersEnable>(), "[StepUICharactersEnable] the screen UICharacters is missing"},
        {"select", std::make_shared<Steps::StepUICharactersSelect>(Aldren()), "[StepUICharactersSelect] the screen UICharacters is missing"},
        {"statistics", std::make_shared<Steps::StepUICharacsShow>(nullptr), "[StepUICharacsShow] the screen UICharacs is missing"},
        {"exploration bar", std::make_shared<Steps::StepUIExploDeployRefresh>(), "[StepUIExploDeployRefresh] the screen UIExploDeploy is missing"},
        {"choice", std::make_shared<Steps::StepUICanticleShow>(Steps::StepUICanticleShow::Canticles{yssalune}),
         "[StepUICanticleShow] the screen UICanticles is missing"},
        {"column", std::make_shared<Steps::StepUICanticleActiveHide>(yssalune), "[StepUICanticleActiveHide] the screen UICanticleActive is missing"},
        {"row show", std::make_shared<Steps::StepUICharactersShow>(), ""},
        {"row refresh", std::make_shared<Steps::StepUICharactersRefresh>(Aldren()), ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Cleared per row, since the counts below are meant for this step alone.
        log.entries.clear();
        const auto [frame, laneWentOn] = Play(row.step);
        // "set" has an error text and must be done in frame 2; "row show" has none and must be
        // done in frame 1.
        EXPECT_EQ(frame, row.error.empty() ? 1 : 2);
        EXPECT_TRUE(laneWentOn);
        // This counts errors of whatever text, the next line only those with the row's text. Both
        // being 1 means that the single error is the expected one.
        EXPECT_EQ(log.Count(Engine::LogType::Error), row.error.empty() ? 0 : 1) << log.Text();
        if (!row.error.empty()) EXPECT_EQ(log.Count(Engine::LogType::Error, {row.error}), 1) << log.Text();
    }
}

} // namespace
} // namespace PartyPanelStepsTests
