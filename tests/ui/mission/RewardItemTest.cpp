// The reward item on its shipped template, inside the mission interface: what each setter
// shows and describes, the life bars it makes, the fills from hub mission rewards, the currency
// particles that fly to the screen's receiver, the slide-in and the touch-held description.

#include "ui/mission/MissionUIFixture.h"

#include "entities/CindralLibrary.h"
#include "entities/EntityLife.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/UnitStandIn.h"
#include "framework/UI/Buttons/Constraints/UiButtonConstraintContext.h"
#include "framework/sound/FmodExtensions.h"
#include "hub/Blueprint.h"
#include "hub/Canticle.h"
#include "hub/ForgewrightInfo.h"
#include "hub/MissionReward.h"
#include "hub/MissionRewardBlueprint.h"
#include "hub/MissionRewardData.h"
#include "hub/MissionRewardForgewright.h"
#include "hub/MissionRewardShipSkill.h"
#include "hub/MissionRewardTroop.h"
#include "hub/ShipSkill.h"
#include "hub/ShipSkillAddForgewright.h"
#include "hub/TroopBlueprint.h"
#include "hub/UIBlueprint.h"
#include "platform/audio/AudioCall.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/input/DeviceEvent.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIParticleAttractor.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "ui/contexts/GameContextMainMenu.h"
#include "ui/hud/HUDEntityLife.h"
#include "ui/hud/HUDTextInfo.h"
#include "ui/mission/UIParticleReceiver.h"
#include "ui/mission/UIReward.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace MissionUITests {
namespace {

using Cindral::Dungeon::UI::HUDEntityLife;
using Cindral::Dungeon::UI::HUDTextInfo;
using Cindral::Dungeon::UI::UIParticleReceiver;
using Cindral::Dungeon::UI::UIReward;
using Field = UIReward::Field;
using Engine::Color;
using Names = std::vector<std::string>;

// Expected label colours. They are compared with ==, so the four components must match the
// setter's colour exactly.
constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Every kind's container, to tell which one a setter showed.
constexpr Field kContainers[] = {
    Field::rwdNoctrineContainer, Field::rwdHealContainer, Field::rwdHealAllContainer, Field::rwdDamageContainer,
    Field::rwdDamageAllContainer, Field::rwdCognitionContainer, Field::rwdAwakeningContainer,
    Field::rwdAwakeningResetContainer, Field::rwdInitiativeContainer, Field::rwdBlueprintContainer,
    Field::rwdCartographyContainer, Field::rwdCanticleContainer, Field::rwdTargetKillContainer,
    Field::rwdForgewrightContainer, Field::rwdTroopContainer, Field::rwdShipSkillContainer,
    Field::rwdObjectiveUpdateContainer, Field::rwdPositionUpdateContainer,
};

// A unit with a life record and a portrait of its own.
class RewardUnit : public EntityTests::UnitStandIn {
public:
    // Hands out the address of the member, so a test that calls life.Set between two setter calls
    // changes what the next setter reads.
    Cindral::Dungeon::Entities::EntityLife* GetLife() override { return &life; }
    // The raw pointer stays owned by the avatar member and is valid as long as the unit is.
    Engine::Sprite* GetAvatarNormal() const override { return avatar.get(); }
    // The first number is the full health that the gauge is measured against: with health set to
    // 7, the life bar test expects a fill of 7/12.
    Cindral::Dungeon::Entities::EntityLife life{12, 0, 3};
    // The sprite has no texture. Its 64 by 32 rectangle is what the portrait check recognises it
    // by.
    std::shared_ptr<Engine::Sprite> avatar = std::make_shared<Engine::Sprite>(Engine::Sprite{nullptr, {0, 0, 64, 32}});
};

// A reward of a kind the item does not show.
class UnknownReward : public Cindral::Hub::MissionReward {};

// Runs on the full mission interface, since the base constructor loads it by default; Root() is
// therefore there for Make to attach items to. Helpers create items, read back what they show, and
// feed them touches and recorded sounds.
class RewardItemTest : public MissionUITest {
protected:
    // The flag is shared by the whole test program, so it is cleared before each test and again
    // after it. The sound checks need it off, and a test that set it would otherwise silence the
    // ones that follow.
    RewardItemTest() { Cindral::Scene::FmodExtensions::disable = false; }
    ~RewardItemTest() override { Cindral::Scene::FmodExtensions::disable = false; }

    // A new item from the shipped template under the parent (else the interface's root), awake.
    UIReward* Make(Engine::GameObject* parent = nullptr)
    {
        // Nothing here removes the item again: items made in a loop pile up under the same parent
        // until the fixture shuts the application down. Checks must therefore go through the
        // returned pointer and not search the interface.
        Engine::GameObject* object = app.Scenes().Instantiate("UI/Reward", parent ? parent : Root());
        EXPECT_NE(object, nullptr);
        // Moves the clock on by one frame, which also counts for any touch or slide already under
        // way when a test makes another item.
        Frames(1);
        // A failed instantiation gives a recorded failure and a null result instead of a crash.
        // The ASSERT macros cannot be used here because they return without a value, so callers
        // assert on the pointer themselves.
        UIReward* reward = object ? object->GetComponent<UIReward>() : nullptr;
        EXPECT_NE(reward, nullptr);
        return reward;
    }
    // The small scene with a currency receiver on its canvas; its reward area.
    Engine::GameObject* LoadReceiverScene()
    {
        // Kept in a local and not in the fixture's scene member, so Root() and Object() go on
        // looking in the mission interface after this call.
        Engine::Scene* extra = app.Scenes().LoadScene("TestRewardReceiver", Engine::LoadSceneMode::Additive);
        EXPECT_NE(extra, nullptr);
        Frames(1);
        // Fills the receiver member as a side effect. Tests check both the returned area and this
        // pointer before using either.
        receiver = extra ? extra->GetRootGameObjects().front()->GetComponentInChildren<UIParticleReceiver>(true) : nullptr;
        EXPECT_NE(receiver, nullptr);
        return extra ? extra->GetRootGameObjects().front()->FindChild("Rewards") : nullptr;
    }

    // Gives the one container that is switched on, or Field::COUNT when there is none. It sees
    // just the fields listed in kContainers, so a new kind of reward must be added there or its
    // container reads as COUNT.
    static Field ShownContainer(UIReward& reward)
    {
        std::optional<Field> shown;
        for (Field field : kContainers) {
            Engine::GameObject* container = reward.Part(field);
            // Reads the container's own switch, not its visibility through its parents, so a
            // hidden ancestor does not change the answer. A part the template lacks is passed
            // over.
            if (container && container->ActiveSelf()) {
                // A second active container records a failure but the scan goes on, so the value
                // returned is then the last one in table order.
                EXPECT_FALSE(shown) << "two containers shown";
                shown = field;
            }
        }
        return shown.value_or(Field::COUNT);
    }

    // The cast is to a reference, so a run with another audio backend throws std::bad_cast here
    // instead of going on with a null recorder.
    Engine::RecordingAudioBackend& Recorder() { return dynamic_cast<Engine::RecordingAudioBackend&>(app.Audio().Backend()); }
    // Returns the paths of the one-shot sounds played since the last call, in order, and empties
    // the recording. Tests also call it just before an action and drop the result, so that earlier
    // sounds do not count.
    Names TakeSounds()
    {
        Names found;
        for (const Engine::AudioCall& call : Recorder().Calls()) {
            // Attached and plain one-shots count alike; other audio calls are skipped, though the
            // Clear below drops them as well.
            if (call.kind == Engine::AudioCall::Kind::OneShot || call.kind == Engine::AudioCall::Kind::OneShotAttached) {
                found.push_back(call.path);
            }
        }
        Recorder().Clear();
        return found;
    }

    // Queues the event for the coming frame and then runs that frame: at frame 20 it is queued for
    // 21, and Frames(1) plays 21. On return the input layer has had the event. Tests still call
    // the item's pointer handlers themselves.
    void Touch(Engine::DeviceEvent::Kind kind)
    {
        Script().Queue(Next(), Engine::DeviceEvent::Touch(kind, 0, glm::vec2(4.0f, 4.0f)));
        Frames(1);
    }
    // Looks at the first line's object in the item's text panel. A missing panel or line reads as
    // not shown.
    static bool DescriptionShown(UIReward& reward)
    {
        auto* info = reward.Part<HUDTextInfo>(Field::hudTextInfo);
        Engine::GameObject* line = info ? info->LineObject(HUDTextInfo::LINE_1) : nullptr;
        return line && line->ActiveSelf();
    }

    // Null until LoadReceiverScene has run. It points into that loaded scene and owns nothing.
    UIParticleReceiver* receiver = nullptr;
};

// One row of the setter table: the container shown, the label written (with its colour when
// the setter sets one) and the description kept.
struct SetterCase {
    const char* name;
    // Called once per row on a fresh item. Some rows capture the test's local assets by reference,
    // so the table must not outlive them.
    std::function<void(UIReward&)> set;
    Field container;
    // Empty for the objective and position updates, which have no label to compare; text is then
    // ignored.
    std::optional<Field> label;
    std::string text;
    // Empty means the setter must leave the label in its template colour, not that the colour goes
    // unchecked.
    std::optional<Color> color;
    std::string description;
};

// Goes through the setters as a table, one new item per row, so nothing a former setter switched
// on or wrote can make a later row pass or fail.
TEST_F(RewardItemTest, EachSetterShowsItsContainerLabelColourAndDescription)
{
    auto blueprint = content.Named<Cindral::Hub::Blueprint>("Blueprint_ArcRifle");
    auto canticle = content.Named<Cindral::Hub::Canticle>("Canticle_Hushmere");
    // Both must exist, because the setters leave the item empty when given null and the rows would
    // then fail for the wrong reason.
    ASSERT_TRUE(blueprint && canticle);
    using REVEAL = UIReward::REVEAL;
    using TYPE = UIReward::UNIT_TYPE;
    // The rows pin down how the sign is chosen. For currency it is in the amount: -5 gives "-5
    // data" in red, while 0 stays white. For cognition the flag decides: 1 with true gives "-1
    // cognition" in red. Awakening takes its direction from the flag too: 7 with false reads "-7
    // awakening". The 9 passed to the initiative setter shows up in neither text.
    const std::vector<SetterCase> cases = {
        {"currency gained", [](UIReward& r) { r.SetRewardNoctrine(40, false); }, Field::rwdNoctrineContainer,
         Field::rwdNoctrineLabel, "40 data", kWhite, "Data recovered for the ship."},
        {"currency none", [](UIReward& r) { r.SetRewardNoctrine(0, false); }, Field::rwdNoctrineContainer,
         Field::rwdNoctrineLabel, "0 data", kWhite, "Data recovered for the ship."},
        {"currency lost", [](UIReward& r) { r.SetRewardNoctrine(-5, false); }, Field::rwdNoctrineContainer,
         Field::rwdNoctrineLabel, "-5 data", kRed, "Data recovered for the ship."},
        {"heal", [](UIReward& r) { r.SetRewardHeal(4, nullptr); }, Field::rwdHealContainer, Field::rwdHealLabel,
         "+4 life", std::nullopt, "Recovers 4 life."},
        {"heal all", [](UIReward& r) { r.SetRewardHealAll(3); }, Field::rwdHealAllContainer, Field::rwdHealAllLabel,
         "+3 life for all", std::nullopt, "Every unit of the squad recovers 3 life."},
        {"damage", [](UIReward& r) { r.SetRewardDamage(2, nullptr); }, Field::rwdDamageContainer, Field::rwdDamageLabel,
         "-2 life", kRed, "Loses 2 life."},
        {"damage all", [](UIReward& r) { r.SetRewardDamageAll(6); }, Field::rwdDamageAllContainer,
         Field::rwdDamageAllLabel, "-6 life for all", kRed, "Every unit of the squad loses 6 life."},
        {"cognition gained", [](UIReward& r) { r.SetRewardCognition(2, false); }, Field::rwdCognitionContainer,
         Field::rwdCognitionLabel, "+2 cognition", kWhite, "Cognition points gained for the squad."},
        {"cognition lost", [](UIReward& r) { r.SetRewardCognition(1, true); }, Field::rwdCognitionContainer,
         Field::rwdCognitionLabel, "-1 cognition", kRed, "Cognition points lost by the squad."},
        {"awakening rises", [](UIReward& r) { r.SetRewardAwakening(5, true); }, Field::rwdAwakeningContainer,
         Field::rwdAwakeningRiseLabel, "+5 awakening", std::nullopt, "The tomb stirs: awakening rises by 5."},
        {"awakening falls", [](UIReward& r) { r.SetRewardAwakening(7, false); }, Field::rwdAwakeningContainer,
         Field::rwdAwakeningDownLabel, "-7 awakening", std::nullopt, "The tomb settles: awakening falls by 7."},
        {"awakening reset", [](UIReward& r) { r.SetRewardAwakeningReset(); }, Field::rwdAwakeningResetContainer,
         Field::rwdAwakeningResetLabel, "Awakening reset", std::nullopt, "The tomb falls back to sleep."},
        {"enemy first", [](UIReward& r) { r.SetRewardInitiative(9, true); }, Field::rwdInitiativeContainer,
         Field::rwdInitiativeLabel, "Enemy strikes first", kRed, "The enemy acts first in the next battle."},
        {"squad first", [](UIReward& r) { r.SetRewardInitiative(9, false); }, Field::rwdInitiativeContainer,
         Field::rwdInitiativeLabel, "Squad strikes first", kWhite, "The squad acts first in the next battle."},
        {"blueprint", [&](UIReward& r) { r.SetRewardBlueprint(blueprint); }, Field::rwdBlueprintContainer,
         Field::rwdBlueprintLabel, "Blueprint", std::nullopt, "A new equipment blueprint for the ship."},
        {"map revealed", [](UIReward& r) { r.SetRewardCartography(REVEAL::ALL); }, Field::rwdCartographyContainer,
         Field::rwdCartographyLabel, "Map revealed", std::nullopt, "The rooms of this tomb are revealed."},
        {"neighbours revealed", [](UIReward& r) { r.SetRewardCartography(REVEAL::NEIGHBORS); },
         Field::rwdCartographyContainer, Field::rwdCartographyLabel, "Map revealed", std::nullopt,
         "The neighbouring rooms are revealed."},
        {"canticle", [&](UIReward& r) { r.SetRewardCanticle(canticle); }, Field::rwdCanticleContainer,
         Field::rwdCanticleLabel, "Canticle", std::nullopt, "A new canticle for the squad."},
        {"targets killed", [](UIReward& r) { r.SetRewardTargetKilled(TYPE::VEXIL_WARRIOR, 3); },
         Field::rwdTargetKillContainer, Field::rwdTargetKillLabel, "3 killed", std::nullopt, "3 targets eliminated."},
        {"objective updated", [](UIReward& r) { r.SetRewardObjectiveUpdate(); }, Field::rwdObjectiveUpdateContainer,
         std::nullopt, "", std::nullopt, "The objective has been updated."},
        {"position updated", [](UIReward& r) { r.SetRewardPositionUpdate(); }, Field::rwdPositionUpdateContainer,
         std::nullopt, "", std::nullopt, "A position has been updated."},
    };
    for (const SetterCase& row : cases) {
        SCOPED_TRACE(row.name);
        UIReward* reward = Make();
        ASSERT_NE(reward, nullptr);
        const Engine::Label* label = row.label ? reward->Part<Engine::Label>(*row.label) : nullptr;
        // Must be read before the setter runs, since afterwards the label may already have a new
        // colour and the comparison would prove nothing.
        const Color templateColor = label ? label->GetColor() : Color{};
        row.set(*reward);
        EXPECT_EQ(ShownContainer(*reward), row.container);
        if (row.label) {
            ASSERT_NE(label, nullptr);
            // Stricter than the container check: the label and all its parents have to be switched
            // on.
            EXPECT_TRUE(label->GetGameObject()->ActiveInHierarchy());
            EXPECT_EQ(label->Text(), row.text);
            const Color color = label->GetColor();
            const Color expected = row.color.value_or(templateColor);
            // The components are printed because EXPECT_TRUE alone would report no more than a
            // false.
            EXPECT_TRUE(color == expected) << color.r << "," << color.g << "," << color.b;
        }
        EXPECT_EQ(reward->hoverText, row.description);
    }
}

// Both directions share one container, so the container check in the setter table cannot tell
// whether the other label was left on. Two items with the same amount, 5, differ here by the flag
// alone.
TEST_F(RewardItemTest, AwakeningShowsOnlyTheLabelOfItsDirection)
{
    UIReward* rise = Make();
    UIReward* fall = Make();
    ASSERT_TRUE(rise && fall);
    rise->SetRewardAwakening(5, true);
    fall->SetRewardAwakening(5, false);
    EXPECT_TRUE(rise->Part(Field::rwdAwakeningRiseLabel)->ActiveSelf());
    EXPECT_FALSE(rise->Part(Field::rwdAwakeningDownLabel)->ActiveSelf());
    EXPECT_FALSE(fall->Part(Field::rwdAwakeningRiseLabel)->ActiveSelf());
    EXPECT_TRUE(fall->Part(Field::rwdAwakeningDownLabel)->ActiveSelf());
}

// Null handed to a setter that takes an asset must show no container, leave the description empty
// and give a touch nothing to display.
TEST_F(RewardItemTest, SettersGivenNothingLeaveTheItemEmpty)
{
    const std::vector<std::pair<const char*, std::function<void(UIReward&)>>> setters = {
        {"blueprint", [](UIReward& r) { r.SetRewardBlueprint(nullptr); }},
        {"canticle", [](UIReward& r) { r.SetRewardCanticle(nullptr); }},
        {"troop", [](UIReward& r) { r.SetRewardTroop(nullptr); }},
        {"commander", [](UIReward& r) { r.SetRewardForgewright(nullptr); }},
        {"ship skill", [](UIReward& r) { r.SetRewardShipSkill(nullptr); }},
    };
    for (const auto& [name, set] : setters) {
        SCOPED_TRACE(name);
        UIReward* reward = Make();
        ASSERT_NE(reward, nullptr);
        set(*reward);
        // COUNT is the value ShownContainer gives when it found no active container.
        EXPECT_EQ(ShownContainer(*reward), Field::COUNT);
        EXPECT_EQ(reward->hoverText, "");
        // Touching it shows nothing.
        Touch(Engine::DeviceEvent::Kind::TouchDown);
        Engine::PointerEventData pointer;
        // The finger is already down, which is the state in which a filled item keeps its
        // description, so an empty panel here comes from the empty text.
        reward->OnPointerEnter(pointer);
        EXPECT_FALSE(DescriptionShown(*reward));
        Touch(Engine::DeviceEvent::Kind::TouchUp);
    }
}

// Follows one item through two heals and a damage, to show that a bar is made on first use, reused
// afterwards, and not shared between the two kinds.
TEST_F(RewardItemTest, HealAndDamageMakeTheirLifeBarOnceAndShowTheUnit)
{
    RewardUnit unit;
    unit.life.Set(Cindral::Dungeon::Entities::EntityLife::TYPE::HEALTH, 7);
    UIReward* reward = Make();
    ASSERT_NE(reward, nullptr);
    reward->SetRewardHeal(4, &unit);
    HUDEntityLife* bar = reward->HealLife();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetGameObject()->GetTransform().Parent(), &reward->Part(Field::rwdHealContainer)->GetTransform());
    EXPECT_EQ(bar->GetGameObject()->GetComponent<Engine::RectTransform>()->AnchoredPosition(), glm::vec2(0.0f, 6.0f));
    EXPECT_TRUE(bar->isRevealed);
    EXPECT_EQ(bar->HealthText()->Text(), "7");
    // The gauge is current over full health, 7/12 or about 0.583. The float comparison allows for
    // rounding in the division.
    EXPECT_FLOAT_EQ(bar->HealthGauge()->FillAmount(), 7.0f / 12.0f);
    const auto* portrait = reward->Part<Engine::Image>(Field::rwdHealPortrait);
    ASSERT_TRUE(portrait && portrait->GetSprite());
    // Compares the rectangles, not the pointers, so the check holds whether the image keeps the
    // unit's own sprite or a copy.
    EXPECT_EQ(portrait->GetSprite()->rect, unit.avatar->rect);

    // A second heal reuses the bar and refreshes it.
    unit.life.Set(Cindral::Dungeon::Entities::EntityLife::TYPE::HEALTH, 11);
    // The bar shows the unit's record as it stands and does not add the amount: the test itself
    // set 11, and healing by 1 still reads 11, not 12.
    reward->SetRewardHeal(1, &unit);
    EXPECT_EQ(reward->HealLife(), bar);
    // Counting the bars under the container catches a second one that HealLife() would not reveal.
    EXPECT_EQ(reward->Part(Field::rwdHealContainer)->GetComponentsInChildren<HUDEntityLife>(true).size(), 1u);
    EXPECT_EQ(bar->HealthText()->Text(), "11");
    // Checked again because a reused bar must be placed at the same offset, not moved by another
    // 6.
    EXPECT_EQ(bar->GetGameObject()->GetComponent<Engine::RectTransform>()->AnchoredPosition(), glm::vec2(0.0f, 6.0f));

    // Damage has a bar of its own, under its container.
    reward->SetRewardDamage(2, &unit);
    ASSERT_NE(reward->DamageLife(), nullptr);
    EXPECT_NE(reward->DamageLife(), bar);
    EXPECT_EQ(reward->DamageLife()->GetGameObject()->GetTransform().Parent(),
              &reward->Part(Field::rwdDamageContainer)->GetTransform());
}

// Two kinds replace the kill picture and the other two keep the template's. The label and
// container of this setter are covered by the setter table.
TEST_F(RewardItemTest, KillRewardsOfTheSectKindsTakeTheirSprites)
{
    using TYPE = UIReward::UNIT_TYPE;
    // Taken from an item no setter has touched, so the expected picture follows the template when
    // that changes.
    const std::string templateSprite = Make()->Part<Engine::Image>(Field::rwdTargetKillImage)->SpriteName();
    // With an empty name, the two rows that expect the template's picture would pass by comparing
    // nothing with nothing.
    ASSERT_FALSE(templateSprite.empty());
    const struct {
        TYPE kind;
        std::string sprite;
    } cases[] = {
        {TYPE::KYRATHI_FORGEWRIGHT, "pictures/ui/rewards/kyrathi_kill.png"},
        {TYPE::KYRATHI_DRUDGE, "pictures/ui/rewards/kyrathi_drudge_kill.png"},
        {TYPE::VEXIL_WARRIOR, templateSprite},
        {TYPE::FORGEWRIGHT, templateSprite},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(static_cast<int>(row.kind));
        UIReward* reward = Make();
        reward->SetRewardTargetKilled(row.kind, 2);
        EXPECT_EQ(reward->Part<Engine::Image>(Field::rwdTargetKillImage)->SpriteName(), row.sprite);
    }
}

// Passes each kind of hub reward through Setup and checks which container comes out. The last
// three rows show nothing, but they differ in the effect: a null reward returns with it still on,
// while an unknown kind or an unset blueprint ends with it off.
TEST_F(RewardItemTest, SetupFillsEachHubRewardKindAndEndsWithTheEffectOff)
{
    auto blueprint = content.Named<Cindral::Hub::Blueprint>("Blueprint_ArcRifle");
    // The asset is looked up by its concrete type and then held as the base type that the reward's
    // constructor is given.
    auto shipSkill = std::shared_ptr<Cindral::Hub::ShipSkill>(content.Named<Cindral::Hub::ShipSkillAddForgewright>("ShipSkill_RecruitMaelis"));
    auto troop = content.Named<Cindral::Hub::TroopBlueprint>("TroopBlueprint_Drudge");
    auto commander = content.Named<Cindral::Dungeon::Entities::ForgewrightDataBase>("Forgewright_Aldren");
    ASSERT_TRUE(blueprint && shipSkill && troop && commander);
    Cindral::Hub::MissionRewardData data;
    data.SetCustomData(120);
    Cindral::Hub::MissionRewardForgewright recruit;
    recruit.forgewrightDataBase = commander;
    const Cindral::Hub::MissionRewardBlueprint blueprintReward(blueprint);
    const Cindral::Hub::MissionRewardShipSkill shipSkillReward(shipSkill);
    const Cindral::Hub::MissionRewardTroop troopReward(troop);
    // Set to an item that is not there: nothing to show (one without an override draws).
    const Cindral::Hub::MissionRewardBlueprint unset(nullptr);
    const UnknownReward unknown;
    const struct {
        const char* name;
        const Cindral::Hub::MissionReward* reward;
        Field container;
        std::string description;
        // True by default, so the null row alone has to state false.
        bool fxOff = true;  // a missing reward leaves the item as it is
    } cases[] = {
        {"blueprint", &blueprintReward, Field::rwdBlueprintContainer, "A new equipment blueprint for the ship."},
        {"currency", &data, Field::rwdNoctrineContainer, "Data recovered for the ship."},
        {"ship skill", &shipSkillReward, Field::rwdShipSkillContainer, "One more commander joins the order."},
        {"commander", &recruit, Field::rwdForgewrightContainer, "One more commander joins the order."},
        {"troop", &troopReward, Field::rwdTroopContainer, "Drudge Level 1"},
        {"none", nullptr, Field::COUNT, "", false},
        {"unknown kind", &unknown, Field::COUNT, ""},
        {"nothing drawn", &unset, Field::COUNT, ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        UIReward* reward = Make();
        ASSERT_NE(reward, nullptr);
        // Switched on by hand so that finding it off afterwards is Setup's doing, and finding it
        // on in the null row shows that Setup left it alone.
        reward->Part(Field::fx)->SetActive(true);
        reward->Setup(row.reward, false);
        EXPECT_EQ(ShownContainer(*reward), row.container);
        EXPECT_EQ(reward->hoverText, row.description);
        EXPECT_EQ(reward->Part(Field::fx)->ActiveSelf(), !row.fxOff);
    }
}

// Checks the contents that the container test does not look at: the blueprint tile, the skill icon
// and the troop portrait must come from the asset the reward names.
TEST_F(RewardItemTest, SetupFillsWhatEachRewardNames)
{
    auto blueprint = content.Named<Cindral::Hub::Blueprint>("Blueprint_ArcRifle");
    auto shipSkill = std::shared_ptr<Cindral::Hub::ShipSkill>(content.Named<Cindral::Hub::ShipSkillAddForgewright>("ShipSkill_RecruitMaelis"));
    auto troop = content.Named<Cindral::Hub::TroopBlueprint>("TroopBlueprint_Drudge");
    ASSERT_TRUE(blueprint && shipSkill && troop && troop->troop);
    // An empty avatar name would let the portrait comparison below pass on an image that was not
    // filled.
    ASSERT_FALSE(troop->troop->sprAvatar.empty());

    UIReward* tile = Make();
    // The temporary reward lives until the end of this statement, long enough for Setup to read
    // it. The checks that follow use the asset and the item, not the reward.
    tile->Setup(std::make_unique<Cindral::Hub::MissionRewardBlueprint>(blueprint).get(), false);
    const auto* blueprintTile = tile->Part<Cindral::Hub::UIBlueprint>(Field::rwdBlueprint);
    // Compares the pointers, so the tile must hold this very asset and not an equal one.
    EXPECT_EQ(blueprintTile->Blueprint, blueprint);
    EXPECT_TRUE(blueprintTile->forceUnlock);

    UIReward* icon = Make();
    icon->Setup(std::make_unique<Cindral::Hub::MissionRewardShipSkill>(shipSkill).get(), false);
    EXPECT_EQ(icon->Part<Engine::Image>(Field::rwdShipSkillIcon)->SpriteName(), shipSkill->icon);
    EXPECT_FALSE(shipSkill->icon.empty());

    UIReward* portrait = Make();
    portrait->Setup(std::make_unique<Cindral::Hub::MissionRewardTroop>(troop).get(), false);
    const auto* image = portrait->Part<Engine::Image>(Field::rwdTroopPortrait);
    EXPECT_EQ(image->SpriteName(), troop->troop->sprAvatar);
    EXPECT_EQ(image->MaterialName(), troop->troop->matAvatar);
}

// The portrait is taken from the library's preview of the next identity, although the reward
// itself names a commander. Showing a reward must not use that identity up.
TEST_F(RewardItemTest, CommanderPortraitIsTheNextIdentityWithoutMovingOn)
{
    auto* library = Cindral::Dungeon::Entities::CindralLibrary::Instance();
    ASSERT_NE(library, nullptr);
    // Read before Setup so that the same call at the end of the test can show that the preview has
    // not moved on.
    const auto next = library->GetNextForgewrightInfoPreview();
    ASSERT_NE(next, nullptr);
    Cindral::Hub::MissionRewardForgewright recruit;
    recruit.forgewrightDataBase = content.Named<Cindral::Dungeon::Entities::ForgewrightDataBase>("Forgewright_Aldren");
    UIReward* reward = Make();
    reward->Setup(&recruit, false);
    const auto* image = reward->Part<Engine::Image>(Field::rwdForgewrightPortrait);
    EXPECT_EQ(image->SpriteName(), next->avatarEnabled);
    EXPECT_EQ(image->MaterialName(), next->matAvatar);
    EXPECT_EQ(library->GetNextForgewrightInfoPreview(), next);
}

// With 100 as the base, the rows read as plain sums: 100 + 25 = 125, 100 - 50 = 50, 100 - 33 = 67.
// When the modifier is not asked for, 25 changes nothing and the result stays 100.
TEST_F(RewardItemTest, CurrencyQuantityAddsTheCampaignModifierOnlyWhenAsked)
{
    Cindral::Hub::MissionRewardData data;
    data.SetCustomData(100);
    // Outside a campaign there is no modifier.
    EXPECT_EQ(data.GetQuantity(true), 100);
    auto state = Cindral::Saves::SaveState::Create(0, Cindral::Saves::SaveState::Data::TYPE::NORMAL);
    ASSERT_TRUE(state && state->dataStarhold);
    // Makes this state the current campaign. The test keeps its own pointer to it, so the modifier
    // written in the loop is the one GetQuantity finds.
    Cindral::Saves::SaveManager::Set(state);
    const struct {
        int modifier;
        bool apply;
        int paid;
    } cases[] = {{25, true, 125}, {-50, true, 50}, {25, false, 100}, {33, true, 133}, {-33, true, 67}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.modifier);
        state->dataStarhold->Settings().NoctrineModifier(row.modifier);
        EXPECT_EQ(data.GetQuantity(row.apply), row.paid);
    }
    // Setup pays it with the modifier.
    state->dataStarhold->Settings().NoctrineModifier(25);
    UIReward* reward = Make();
    reward->Setup(&data, false);
    EXPECT_EQ(reward->Part<Engine::Label>(Field::rwdNoctrineLabel)->Text(), "125 data");
    // Takes the campaign away again, since the current save is held by the manager and not by this
    // test.
    Cindral::Saves::SaveManager::Unload();
}

// Particles need two things: a receiver to fly to and the display flag. The first part has the
// flag without a receiver; the table then has a receiver with the flag off and on.
TEST_F(RewardItemTest, DisplayedCurrencyFliesToTheReceiverWhenThereIsOne)
{
    // The mission screen alone has no receiver: nothing flies and nothing plays.
    UIReward* alone = Make();
    ASSERT_NE(alone, nullptr);
    // Drops whatever was played while the item was made, so the empty lists below speak for the
    // setter and for Show.
    TakeSounds();
    alone->SetRewardNoctrine(30, true);
    EXPECT_EQ(alone->Part<Engine::UIParticleAttractor>(Field::particleAttractor)->GetTarget(), nullptr);
    EXPECT_FALSE(alone->Part(Field::fxAttractor)->ActiveSelf());
    EXPECT_EQ(TakeSounds(), Names{});
    alone->Show();
    EXPECT_EQ(TakeSounds(), Names{});

    Engine::GameObject* area = LoadReceiverScene();
    ASSERT_TRUE(area && receiver);
    const struct {
        bool display;
        bool flies;
    } cases[] = {{false, false}, {true, true}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.display);
        UIReward* reward = Make(area);
        ASSERT_NE(reward, nullptr);
        // Reset for each row, so an active effect afterwards was started by that row's setter.
        receiver->Effect()->GetGameObject()->SetActive(false);
        TakeSounds();
        reward->SetRewardNoctrine(30, row.display);
        auto* attractor = reward->Part<Engine::UIParticleAttractor>(Field::particleAttractor);
        // The attractor's target is the receiver's own transform. It stays null when nothing
        // flies, which is what marks an item as not aimed.
        EXPECT_EQ(attractor->GetTarget(), row.flies ? &receiver->GetGameObject()->GetTransform() : nullptr);
        EXPECT_EQ(reward->Part(Field::fxAttractor)->ActiveSelf(), row.flies);
        EXPECT_EQ(receiver->Effect()->GetGameObject()->ActiveSelf(), row.flies);
        EXPECT_EQ(receiver->Effect()->IsPlaying(), row.flies);
        // The whole list is compared, so a sound played twice fails as surely as a missing one.
        EXPECT_EQ(TakeSounds(), row.flies ? Names{std::string(UIReward::kSoundData)} : Names{});
    }
}

// Show must bring back everything Hide and the lines before it took away: container, effect,
// particles and sound.
TEST_F(RewardItemTest, ShowSlidesInAndReplaysTheParticlesOfAnAimedItem)
{
    Engine::GameObject* area = LoadReceiverScene();
    ASSERT_TRUE(area && receiver);
    UIReward* reward = Make(area);
    ASSERT_NE(reward, nullptr);
    reward->SetRewardNoctrine(30, true);
    // A null reward leaves the item as it is, so the aim set by the line above survives this call.
    reward->Setup(nullptr, false);
    reward->Hide();
    // The setter already started the particles and the receiver's effect. Both are put out here so
    // that their return can be credited to Show.
    reward->Part(Field::fxAttractor)->SetActive(false);
    receiver->Effect()->Stop(true, Engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(reward->Part(Field::container)->ActiveSelf());
    // Drops the sound the setter made; without this the list after Show would hold two.
    TakeSounds();

    reward->Show();
    EXPECT_EQ(TakeSounds(), Names{std::string(UIReward::kSoundData)});
    EXPECT_TRUE(reward->Part(Field::fxAttractor)->ActiveSelf());
    EXPECT_TRUE(receiver->Effect()->IsPlaying());
    for (Field field : {Field::container, Field::fx}) {
        EXPECT_TRUE(reward->Part(field)->ActiveSelf());
        // No frame has run since Show, so this is the slide's starting point, 50 to the right of
        // its resting place.
        EXPECT_EQ(reward->Part<Engine::RectTransform>(field)->AnchoredPosition(), glm::vec2(50.0f, 0.0f));
    }
    // Checked with loose bounds, strictly between 0 and 50, so the test does not depend on the
    // easing curve.
    Seconds(0.5f);
    const float halfway = reward->Part<Engine::RectTransform>(Field::container)->AnchoredPosition().x;
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 50.0f);
    // Brings the total to 1.1 s, by which time the slide must have ended exactly on zero for both
    // parts.
    Seconds(0.6f);
    for (Field field : {Field::container, Field::fx}) {
        EXPECT_EQ(reward->Part<Engine::RectTransform>(field)->AnchoredPosition(), glm::vec2(0.0f, 0.0f));
    }
    reward->Hide();
    EXPECT_FALSE(reward->Part(Field::container)->ActiveSelf());
    EXPECT_FALSE(reward->Part(Field::fx)->ActiveSelf());
}

// The item checks on each frame whether a touch is down and hides its description if not; the
// pointer handlers hide it at once.
TEST_F(RewardItemTest, DescriptionShowsOnlyWhileATouchIsHeld)
{
    UIReward* reward = Make();
    ASSERT_NE(reward, nullptr);
    reward->SetRewardHealAll(3);
    Engine::PointerEventData pointer;
    auto* info = reward->Part<HUDTextInfo>(Field::hudTextInfo);
    ASSERT_NE(info, nullptr);

    // Without a touch (a mouse) the next frame takes it away.
    reward->OnPointerEnter(pointer);
    EXPECT_TRUE(DescriptionShown(*reward));
    Frames(1);
    EXPECT_FALSE(DescriptionShown(*reward));

    // A held finger keeps it, in white, until lifted.
    Touch(Engine::DeviceEvent::Kind::TouchDown);
    reward->OnPointerEnter(pointer);
    // Several frames are run because a single one might not show that the description stays.
    Frames(3);
    EXPECT_TRUE(DescriptionShown(*reward));
    EXPECT_EQ(info->Text(HUDTextInfo::LINE_1), "Every unit of the squad recovers 3 life.");
    EXPECT_TRUE(info->LineColor(HUDTextInfo::LINE_1) == kWhite);
    Touch(Engine::DeviceEvent::Kind::TouchUp);
    Frames(1);
    EXPECT_FALSE(DescriptionShown(*reward));

    // Pointer up and exit hide it even while the finger stays down.
    Touch(Engine::DeviceEvent::Kind::TouchDown);
    // No frame runs between entering and leaving, so it is the handler itself that hides the text,
    // not the check made each frame. The second pass also shows that the description can come back
    // within the same touch.
    for (auto leave : {&UIReward::OnPointerUp, &UIReward::OnPointerExit}) {
        reward->OnPointerEnter(pointer);
        EXPECT_TRUE(DescriptionShown(*reward));
        (reward->*leave)(pointer);
        EXPECT_FALSE(DescriptionShown(*reward));
    }
    Touch(Engine::DeviceEvent::Kind::TouchUp);
}

// The item passes its context on to the constraint on its gamepad button; the test looks at the
// receiving end.
TEST_F(RewardItemTest, GameContextReachesTheGamepadButtonsConstraint)
{
    UIReward* reward = Make();
    ASSERT_NE(reward, nullptr);
    auto* constraint = reward->Part<Brasswick::UI::UiButtonConstraintContext>(Field::gamepadButton);
    ASSERT_NE(constraint, nullptr);
    // Starts from null, so the final comparison can succeed only through SetGameContext.
    EXPECT_EQ(constraint->GetGameContext(), nullptr);
    Brasswick::GameSystems::Contexts::IGameContext* context =
        content.Named<Cindral::Contexts::GameContextMainMenu>("GameContextMainMenu").get();
    ASSERT_NE(context, nullptr);
    reward->SetGameContext(context);
    EXPECT_EQ(constraint->GetGameContext(), context);
}

} // namespace
} // namespace MissionUITests
