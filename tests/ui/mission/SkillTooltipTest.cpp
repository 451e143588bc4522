// The skill tooltip of the shipped mission interface ("DungeonUITablet"): its container, the
// tooltip made from the shipped templates, its stat rows, cost points, weapon-spirit part and the
// touch use button, fed with skills of the content.

#include "MissionUIFixture.h"

#include "data/Equipment.h"
#include "data/EquipmentBehaviourVessantData.h"
#include "data/EquipmentInstance.h"
#include "data/Skill.h"
#include "data/SkillInstance.h"
#include "data/ISkillStatColorable.h"
#include "data/SkillStat.h"
#include "framework/Localization/ILocalizable.h"
#include "platform/audio/AudioCall.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "saves/GameStateConfig.h"
#include "support/LogCapture.h"
#include "ui/UISkillInfoBase.h"
#include "ui/UISkillInfoContainer.h"
#include "ui/UISkillInfoStat.h"
#include "ui/UISkillInfoStatUse.h"
#include "ui/input/InputEvents.h"
#include "ui/mission/UIBtnTouch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace MissionUITests {
namespace {

namespace Data = Cindral::Dungeon::Data;
namespace UI = Cindral::Dungeon::UI;
using Brasswick::Engine::TextAnchor;
using Cindral::Dungeon::Attacks::SkillStat;
using DAMAGE_TYPE = Cindral::Dungeon::Grids::DamageConstant::DAMAGE_TYPE;
using Names = std::vector<std::string>;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A text that is only its term.
class Term : public Brasswick::Engine::Serializable, public Brasswick::Localization::ILocalizable {
public:
    explicit Term(std::string term) : term(std::move(term)) {}
    void Initialize(const std::any&) override {}
    std::string GetTerm() const override { return term; }
    std::vector<Brasswick::Localization::I2LocParamValue> GetParams() const override { return {}; }
    std::optional<std::string> ValueUseForPlural() const override { return std::nullopt; }
    void ValueUseForPlural(std::optional<std::string>) override {}
    void Serialize(Brasswick::Engine::Archive&) override {}

private:
    std::string term;
};

// A colour that is only itself.
class FixedColour : public Cindral::Dungeon::Attacks::ISkillStatColorable {
public:
    explicit FixedColour(Brasswick::Engine::Color colour) : colour(colour) {}
    void Initialize(const std::any&) override {}
    std::optional<Brasswick::Engine::Color> GetColor() const override { return colour; }
    void Serialize(Brasswick::Engine::Archive&) override {}

private:
    Brasswick::Engine::Color colour;
};

// A row whose state, damage kind, texts and colour the test sets.
class SetStat : public SkillStat {
public:
    int state = 0;
    DAMAGE_TYPE damage = DAMAGE_TYPE::NONE;

    void Setup(Data::ISkill*) override {}
    STATE GetState() const override { return static_cast<STATE>(state); }
    DAMAGE_TYPE GetDamageType() const override { return damage; }
    void Name(const std::string& nameTerm, const std::string& valueTerm)
    {
        setupedName = std::make_shared<Term>(nameTerm);
        setupedDescription = std::make_shared<Term>(valueTerm);
    }
    void Colour(Brasswick::Engine::Color colour) { setupedColor = std::make_shared<FixedColour>(colour); }
    void Serialize(Brasswick::Engine::Archive&) override {}
};

// The events of the bus a use row raises, as "Execute <skill> <flag>".
class ExecuteListener {
public:
    Names heard;
    ExecuteListener() { UI::InputEvents::OnBtnSkillExecuteClicked.Listen({this, &ExecuteListener::Heard}); }
    ~ExecuteListener() { UI::InputEvents::OnBtnSkillExecuteClicked.Unlisten({this, &ExecuteListener::Heard}); }
    ExecuteListener(const ExecuteListener&) = delete;
    ExecuteListener& operator=(const ExecuteListener&) = delete;

private:
    void Heard(Data::ISkill* skill, bool flag)
    {
        heard.push_back("Execute " + (skill ? skill->GetRefSkill()->name : std::string("none")) + (flag ? " 1" : " 0"));
    }
};

class SkillTooltipTest : public MissionUITest {
protected:
    SkillTooltipTest()
    {
        GameStateConfig::Current(GameStateConfig::dungeon);
        tooltip = UIManager::GetUI<UI::UISkillInfoContainer>();
        touch = UIManager::GetUI<UI::UIBtnTouch>();
        EXPECT_TRUE(tooltip && touch) << "the mission interface holds the tooltip and the touch buttons";
    }
    ~SkillTooltipTest() override { GameStateConfig::ResetForTests(); }

    // A run-time skill of the content, bound to the item (or none) without an owner.
    Data::ISkill* Skill(const std::string& name, Data::IEquipment* equipment = nullptr)
    {
        const auto asset = content.Named<Data::Skill>(name);
        EXPECT_NE(asset, nullptr) << name;
        if (!asset) return nullptr;
        auto skill = std::make_shared<Data::SkillInstance>(asset, false);
        skill->Initialize(equipment, nullptr);
        skills.push_back(skill);
        return skill.get();
    }
    UI::UISkillInfoBase* Panel() const
    {
        return dynamic_cast<UI::UISkillInfoBase*>(tooltip->CurrentSkillInfo());
    }
    // The names of the children still standing (active, not being destroyed), in order.
    static Names Children(const Engine::GameObject* parent)
    {
        Names names;
        for (std::size_t index = 0; parent && index < parent->ChildCount(); ++index) {
            const Engine::GameObject* child = parent->GetChild(index);
            if (child->ActiveSelf() && !child->IsDestroyPending()) names.push_back(child->Name());
        }
        return names;
    }
    static bool Active(const Engine::GameObject* object) { return object && object->ActiveSelf(); }
    static bool Active(const Engine::Component* part) { return part && part->GetGameObject()->ActiveSelf(); }
    bool UseButtonShown() { return Active(Object("Widgets/TouchButtons/BtnUse")); }
    Engine::RecordingAudioBackend& Recorder() { return dynamic_cast<Engine::RecordingAudioBackend&>(app.Audio().Backend()); }
    Names TakeSounds()
    {
        Names found;
        for (const Engine::AudioCall& call : Recorder().Calls()) {
            if (call.kind == Engine::AudioCall::Kind::OneShot || call.kind == Engine::AudioCall::Kind::OneShotAttached) {
                found.push_back(call.path);
            }
        }
        Recorder().Clear();
        return found;
    }

    UI::UISkillInfoContainer* tooltip = nullptr;
    UI::UIBtnTouch* touch = nullptr;
    std::vector<std::shared_ptr<Data::ISkill>> skills;
};

// What is tested: the container's one tooltip over shows of the same skill, another skill and a
// hide.
// Actions: a show without a skill; a show of a skill; the same again after its name was spoilt;
//   another skill; a hide, and a refresh after it.
// Expected: nothing without a skill; one tooltip under the holder at the origin; the same object
//   bound again (its name read again); a new object for the other skill, the old one destroyed;
//   after the hide no tooltip, no skill and the container inactive.
TEST_F(SkillTooltipTest, TheContainerKeepsOneTooltipPerSkillAndHideDestroysIt)
{
    ASSERT_TRUE(tooltip);
    Data::ISkill* rows = Skill("Test Tooltip Rows");
    Data::ISkill* stats = Skill("Test Tooltip Stats");
    ASSERT_TRUE(rows && stats);
    Engine::GameObject* holder = tooltip->GetGameObject()->FindChild("Holder");
    ASSERT_NE(holder, nullptr);

    tooltip->ShowFull(nullptr, false, true, false);
    EXPECT_FALSE(Active(tooltip));
    EXPECT_EQ(tooltip->CurrentSkillInfoBase(), nullptr);

    tooltip->ShowFull(rows, false, true, true);
    Engine::ObjectRef<Engine::GameObject> first = tooltip->CurrentSkillInfoBase();
    ASSERT_TRUE(first);
    EXPECT_TRUE(tooltip->IsShown());
    EXPECT_EQ(first->Name(), "SkillInfo");
    EXPECT_EQ(first->Parent(), holder);
    EXPECT_EQ(first->GetComponent<Engine::RectTransform>()->AnchoredPosition(), glm::vec2(0.0f));
    EXPECT_EQ(Panel()->GetSkill(), rows);
    EXPECT_EQ(tooltip->SkillName()->Text(), "Scorvane Blaster");

    tooltip->SkillName()->SetText("stale");
    tooltip->ShowFull(rows, false, true, true);
    EXPECT_EQ(tooltip->CurrentSkillInfoBase(), first.Get()) << "the same skill keeps its tooltip";
    EXPECT_EQ(tooltip->SkillName()->Text(), "Scorvane Blaster") << "and binds it again";

    tooltip->ShowFull(stats, false, true, true);
    Engine::ObjectRef<Engine::GameObject> second = tooltip->CurrentSkillInfoBase();
    ASSERT_TRUE(second);
    EXPECT_NE(second.Get(), first.Get());
    EXPECT_EQ(Panel()->GetSkill(), stats);
    Frames(1);
    EXPECT_FALSE(first) << "the other skill's tooltip is destroyed";
    EXPECT_THAT(Children(holder), ElementsAre("SkillInfo"));

    tooltip->Hide();
    Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(tooltip->CurrentSkill(), nullptr);
    EXPECT_EQ(tooltip->CurrentSkillInfoBase(), nullptr);
    EXPECT_FALSE(Active(tooltip));
    tooltip->Refresh();
    EXPECT_EQ(holder->ChildCount(), 0u);
}

// What is tested: which template the tooltip is made from.
// Actions: per row, show the row's skill with its flags.
// Expected: a skill without custom panel gets the default tooltip everywhere; one with the
//   library's description panel gets its battle console form in battle and its console form
//   elsewhere (the skill-tree override too, which the shipped library points at the same form).
TEST_F(SkillTooltipTest, ACustomPanelGoesThroughTheInterfaceLibrary)
{
    ASSERT_TRUE(tooltip);
    const struct {
        const char* skill;
        bool overrideSkillTree;
        bool inBattle;
        const char* made;
    } rows[] = {
        {"Test Tooltip Rows", false, true, "SkillInfo"},
        {"Test Tooltip Rows", true, false, "SkillInfo"},
        {"Test Tooltip Custom", false, true, "SkillInfoDescriptionConsoleBattle"},
        {"Test Tooltip Custom", false, false, "SkillInfoDescriptionConsole"},
        {"Test Tooltip Custom", true, false, "SkillInfoDescriptionConsole"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.skill) + (row.inBattle ? " in battle" : "") + (row.overrideSkillTree ? " skill tree" : ""));
        tooltip->Hide();
        Data::ISkill* skill = Skill(row.skill);
        ASSERT_NE(skill, nullptr);
        tooltip->ShowFull(skill, row.overrideSkillTree, row.inBattle, true);
        ASSERT_NE(tooltip->CurrentSkillInfoBase(), nullptr);
        EXPECT_EQ(tooltip->CurrentSkillInfoBase()->Name(), row.made);
        ASSERT_NE(Panel(), nullptr);
        EXPECT_EQ(tooltip->SkillName()->Text(), "Scorvane Blaster");
    }
}

// What is tested: what a refresh fills in, skill by skill.
// Actions: per row, show the row's skill as a rollover in battle.
// Expected: the stat list's rows with a separator between two, the cooldown row shown only for a
//   skill listing a cooldown stat, the stat area left-aligned then and centred otherwise, one
//   cost point per point of cost; a skill without info display keeps its name and points only.
TEST_F(SkillTooltipTest, ARefreshFillsTheRowsTheCooldownTheAlignmentAndTheCostPoints)
{
    ASSERT_TRUE(tooltip);
    const struct {
        const char* skill;
        Names list;
        bool cooldown;
        TextAnchor alignment;
        int points;
        const char* description;
    } rows[] = {
        {"Test Tooltip Rows", {"SkillInfoStat", "SkillInfoStatSeparator", "SkillInfoStat"}, true, TextAnchor::MiddleLeft, 2,
         "Plugs a plasma power cell into the commander's weapons: its shots hit harder for a while."},
        {"Test Tooltip Stats", {"SkillInfoStat", "SkillInfoStatSeparator", "SkillInfoStat"}, false, TextAnchor::MiddleCenter, 0,
         "Plugs a plasma power cell into the commander's weapons: its shots hit harder for a while."},
        {"Plasma Power Cell", {}, true, TextAnchor::MiddleLeft, 0,
         "Plugs a plasma power cell into the commander's weapons: its shots hit harder for a while."},
        {"Test Tooltip Bare", {}, false, TextAnchor::MiddleCenter, 2, ""},
        {"Test Tooltip Blank", {}, false, TextAnchor::MiddleCenter, 1, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.skill);
        Data::ISkill* skill = Skill(row.skill);
        ASSERT_NE(skill, nullptr);
        tooltip->ShowFull(skill, false, true, true);
        UI::UISkillInfoBase* panel = Panel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(Children(panel->StatContainer()), row.list);
        EXPECT_EQ(Active(panel->StatCooldown()), row.cooldown);
        EXPECT_EQ(panel->StatLayoutGroup()->ChildAlignment(), row.alignment);
        EXPECT_EQ(Children(panel->CognitionContainer()).size(), static_cast<std::size_t>(row.points));
        EXPECT_FALSE(panel->LabelSkillName()->Text().empty());
        EXPECT_EQ(panel->LabelDescription()->Text(), row.description);
    }

    // The rows read their stats: the damage and range of the target, the cooldown in turns.
    Data::ISkill* skill = Skill("Test Tooltip Rows");
    tooltip->ShowFull(skill, false, true, true);
    Frames(1);
    UI::UISkillInfoBase* panel = Panel();
    ASSERT_NE(panel, nullptr);
    std::vector<UI::UISkillInfoStat*> filled = panel->StatContainer()->GetComponentsInChildren<UI::UISkillInfoStat>();
    ASSERT_EQ(filled.size(), 2u);
    for (UI::UISkillInfoStat* stat : filled) {
        EXPECT_EQ(stat->GetSkill(), skill);
        EXPECT_FALSE(stat->TxtName()->Text().empty());
        EXPECT_FALSE(stat->TxtDescription()->Text().empty());
    }
    EXPECT_NE(filled[0]->TxtName()->Text(), filled[1]->TxtName()->Text());
    EXPECT_FALSE(panel->StatCooldown()->TxtName()->Text().empty());
    EXPECT_THAT(panel->StatCooldown()->TxtDescription()->Text(), HasSubstr("3"));
}

// What is tested: whose lines the description shows between missions.
// Actions: show a skill whose info display lists its own line and asks for the description's in
//   the hub, once in a mission, once in the hub.
// Expected: the display's own line in the mission, the description behaviour's in the hub.
TEST_F(SkillTooltipTest, InTheHubTheDisplayCanDeferToTheDescriptionLines)
{
    ASSERT_TRUE(tooltip);
    Data::ISkill* skill = Skill("Test Tooltip Meta");
    ASSERT_NE(skill, nullptr);
    tooltip->ShowFull(skill, false, false, true);
    EXPECT_EQ(tooltip->Description()->Text(), "Electric Generator");
    GameStateConfig::Current(GameStateConfig::meta);
    tooltip->Refresh();
    EXPECT_EQ(tooltip->Description()->Text(),
              "Plugs a plasma power cell into the commander's weapons: its shots hit harder for a while.");
}

// What is tested: skills the tooltip can only partly show.
// Actions: show a skill without description behaviour; then one without info display.
// Expected: a warning naming the first, an empty name, its description and rows still shown; the
//   second with its name and cost points, an empty description, no rows and no warning.
TEST_F(SkillTooltipTest, ASkillWithoutDescriptionOrDisplayShowsWhatItHas)
{
    ASSERT_TRUE(tooltip);
    LogCapture captured;
    Data::ISkill* nameless = Skill("Test Tooltip Nameless");
    ASSERT_NE(nameless, nullptr);
    tooltip->ShowFull(nameless, false, true, true);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(captured.Count(Engine::LogType::Warning, {"'Test Tooltip Nameless'", "no description behaviour"}), 1)
        << captured.Text();
    EXPECT_EQ(tooltip->SkillName()->Text(), "");
    EXPECT_EQ(tooltip->Description()->Text(), "Electric Generator");
    EXPECT_THAT(Children(Panel()->StatContainer()), ElementsAre("SkillInfoStat"));

    captured.entries.clear();
    Data::ISkill* bare = Skill("Test Tooltip Bare");
    tooltip->ShowFull(bare, false, true, true);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(tooltip->SkillName()->Text(), "Scorvane Blaster");
    EXPECT_EQ(tooltip->Description()->Text(), "");
    EXPECT_THAT(Children(Panel()->StatContainer()), IsEmpty());
    EXPECT_EQ(Children(Panel()->CognitionContainer()).size(), 2u);
    EXPECT_EQ(captured.Count(Engine::LogType::Warning), 0) << captured.Text();
}

// What is tested: the weapon-spirit part.
// Actions: show a spirit skill with its texts on a calm blade; show a plain skill on the blade,
//   calm and then with its spirit at the maximum.
// Expected: the spirit texts shown, each line ended by a line feed, over the normal background;
//   the plain skill hides the spirit block; the angry blade swaps the background all the same.
TEST_F(SkillTooltipTest, TheSpiritTextsAndTheAngryBackground)
{
    ASSERT_TRUE(tooltip);
    const auto asset = content.Named<Data::Equipment>("TestBar Spirit Blade");
    ASSERT_NE(asset, nullptr);
    auto blade = std::make_shared<Data::EquipmentInstance>(asset, false);
    blade->Initialize(nullptr);
    const auto spirit = blade->GetData<Data::EquipmentBehaviourVessantData>();
    ASSERT_NE(spirit, nullptr);

    tooltip->ShowFull(Skill("Grudge Cut", blade.get()), false, true, true);
    UI::UISkillInfoBase* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Active(panel->VessantContainer()));
    EXPECT_EQ(panel->TxtVessantDescription()->Text(), "While the spirit is angry, the cut deals more damage.\n");
    EXPECT_TRUE(Active(panel->BgMain()));
    EXPECT_FALSE(Active(panel->BgMainVessant()));

    Data::ISkill* plain = Skill("Scorvane Blaster", blade.get());
    tooltip->ShowFull(plain, false, true, true);
    panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(Active(panel->VessantContainer()));
    EXPECT_FALSE(Active(panel->TxtVessantDescription()));
    EXPECT_TRUE(Active(panel->BgMain()));

    spirit->spiritLevel = spirit->GetMaxCapacity();
    tooltip->Refresh();
    EXPECT_FALSE(Active(panel->BgMain()));
    EXPECT_TRUE(Active(panel->BgMainVessant()));
    EXPECT_FALSE(Active(panel->VessantContainer())) << "no spirit texts for a skill without them";
}

// What is tested: the touch use button a use-flagged skill brings up.
// Actions: in battle, hide the button, show a use skill as a rollover and let frames pass; show
//   it again aimed; show a skill without the flag; in the hub, with the button up for the first
//   skill, show the use skill aimed.
// Expected: the rollover leaves the button hidden; the aimed show brings it up for the skill as
//   preparable; the skill without use hides it; the hub neither hides nor shows it.
TEST_F(SkillTooltipTest, OnlyAnAimedShowOfAUseSkillBringsTheUseButtonUp)
{
    ASSERT_TRUE(tooltip && touch);
    Data::ISkill* cell = Skill("Plasma Power Cell");
    Data::ISkill* rows = Skill("Test Tooltip Rows");
    ASSERT_TRUE(cell && rows);

    touch->ShowBtnUse(rows, false);
    tooltip->ShowFull(cell, false, true, true);
    Frames(3);
    EXPECT_FALSE(UseButtonShown()) << "a rollover hides the use button";
    EXPECT_FALSE(Panel()->HasOnlyStats());
    EXPECT_FALSE(Active(Panel()->StatUse())) << "the use row stays hidden";
    EXPECT_EQ(Panel()->StatUse()->GetSkill(), cell);

    tooltip->ShowFull(cell, false, true, false);
    Frames(3);
    EXPECT_TRUE(UseButtonShown());
    EXPECT_EQ(touch->Skill(), cell);
    EXPECT_TRUE(touch->IsPreparable());

    tooltip->ShowFull(rows, false, true, false);
    Frames(3);
    EXPECT_FALSE(UseButtonShown()) << "a skill without use takes the button down";

    GameStateConfig::Current(GameStateConfig::meta);
    touch->ShowBtnUse(rows, false);
    tooltip->ShowFull(cell, false, false, false);
    Frames(3);
    EXPECT_TRUE(UseButtonShown());
    EXPECT_EQ(touch->Skill(), rows) << "the hub leaves the touch button alone";
    tooltip->ShowFull(cell, false, false, true);
    Frames(3);
    EXPECT_TRUE(UseButtonShown());
}

// What is tested: pressing the tooltip's use row.
// Actions: bind the use row to a skill with a use sound, then press its button.
// Expected: the use sound once, on the main camera; the bus told to execute the skill, flagged.
TEST_F(SkillTooltipTest, PressingTheUseRowPlaysTheUseSoundAndExecutesTheSkill)
{
    ASSERT_TRUE(tooltip);
    Data::ISkill* cell = Skill("Plasma Power Cell");
    ASSERT_NE(cell, nullptr);
    tooltip->ShowFull(cell, false, true, true);
    ASSERT_NE(Panel(), nullptr);
    UI::UISkillInfoStat* use = Panel()->StatUse();
    ASSERT_NE(dynamic_cast<UI::UISkillInfoStatUse*>(use), nullptr);
    ExecuteListener listener;
    TakeSounds();

    use->GetGameObject()->GetComponent<Engine::Button>()->OnClick().Invoke();
    EXPECT_THAT(TakeSounds(), ElementsAre("event:/SFX/M_PlasmaPowerCell"));
    EXPECT_THAT(listener.heard, ElementsAre("Execute Plasma Power Cell 1"));
}

// What is tested: one stat row's marks and colours.
// Actions: per row of each table, preset the marks, then fill a shipped stat row from a stat of
//   the row's state or damage kind; then fill rows with and without a colour.
// Expected: the Part's state table (neutral, buff, debuff; any other value leaves the marks) and
//   damage table (physical, energetic; any other kind neither); the colour on both labels, none
//   leaving the template's; the texts translated.
TEST_F(SkillTooltipTest, AStatRowShowsItsStateDamageKindAndColour)
{
    ASSERT_TRUE(tooltip);
    Data::ISkill* skill = Skill("Test Tooltip Rows");
    Engine::GameObject* made = app.Scenes().Instantiate("UI/SkillInfoStat", tooltip->GetGameObject());
    ASSERT_NE(made, nullptr);
    auto* row = made->GetComponent<UI::UISkillInfoStat>();
    ASSERT_TRUE(row && row->Buff() && row->Debuff() && row->DamagePhysical() && row->DamageEnergetic());
    auto mark = [](Engine::Image* image, bool on) { image->GetGameObject()->SetActive(on); };

    const struct {
        int state;
        bool presetBuff, presetDebuff;
        bool buff, debuff;
    } states[] = {
        {0, true, true, false, false},
        {1, false, true, true, false},
        {2, true, false, false, true},
        {7, true, false, true, false},
        {7, false, true, false, true},
    };
    for (const auto& entry : states) {
        SCOPED_TRACE("state " + std::to_string(entry.state));
        mark(row->Buff(), entry.presetBuff);
        mark(row->Debuff(), entry.presetDebuff);
        SetStat stat;
        stat.state = entry.state;
        row->Initialize(skill, &stat);
        EXPECT_EQ(Active(row->Buff()), entry.buff);
        EXPECT_EQ(Active(row->Debuff()), entry.debuff);
    }

    const struct {
        DAMAGE_TYPE type;
        bool physical, energetic;
    } damages[] = {
        {DAMAGE_TYPE::HEALTH_PHYSICAL, true, false},
        {DAMAGE_TYPE::HEALTH_ENERGETIC, false, true},
        {DAMAGE_TYPE::NONE, false, false},
        {static_cast<DAMAGE_TYPE>(40), false, false},
    };
    for (const auto& entry : damages) {
        SCOPED_TRACE("damage " + std::to_string(static_cast<int>(entry.type)));
        mark(row->DamagePhysical(), true);
        mark(row->DamageEnergetic(), true);
        SetStat stat;
        stat.damage = entry.type;
        row->Initialize(skill, &stat);
        EXPECT_EQ(Active(row->DamagePhysical()), entry.physical);
        EXPECT_EQ(Active(row->DamageEnergetic()), entry.energetic);
    }

    const Engine::Color nameColour = row->TxtName()->GetColor();
    const Engine::Color valueColour = row->TxtDescription()->GetColor();
    SetStat plain;
    plain.Name("Skill/GrudgeCutName", "Skill/PlasmaPowerCellName");
    row->Initialize(skill, &plain);
    EXPECT_EQ(row->TxtName()->Text(), "Grudge Cut");
    EXPECT_EQ(row->TxtDescription()->Text(), "Plasma Power Cell");
    EXPECT_EQ(row->TxtName()->GetColor(), nameColour);
    EXPECT_EQ(row->TxtDescription()->GetColor(), valueColour);
    const Engine::Color green{0.2f, 0.9f, 0.3f, 1.0f};
    SetStat coloured;
    coloured.Colour(green);
    row->Initialize(skill, &coloured);
    EXPECT_EQ(row->TxtName()->GetColor(), green);
    EXPECT_EQ(row->TxtDescription()->GetColor(), green);
    EXPECT_EQ(row->GetSkill(), skill);
}

} // namespace
} // namespace MissionUITests
