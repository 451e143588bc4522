/*
 * Checks that ship skills, blueprints and troop blueprints load with the right numbers and links,
 * and that ship skills describe themselves in English. The fixture tests read the game's own
 * content and need a language selected first, because descriptions come from translated terms. The
 * last test builds its definitions in a temporary registry instead, so it can include a broken
 * link, and compares no translated text.
 */
#include "support/DefinitionFolder.h"
#include "support/GameContent.h"
#include "support/LogCapture.h"

#include "data/Equipment.h"
#include "hub/Blueprint.h"
#include "hub/ShipSkill.h"
#include "hub/ShipSkillAddDeploymentPoints.h"
#include "hub/ShipSkillAddForgewright.h"
#include "hub/ShipSkillAugmentCognitionGauge.h"
#include "hub/ShipSkillReduceTroopDeploymentCost.h"
#include "hub/TroopBlueprint.h"
#include "platform/localization/LocalizationManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Cindral::Hub {
namespace {

// A ship skill whose text is a shipped one with a placeholder its single argument cannot fill.
class UnfillableShipSkill : public ShipSkill {
public:
    std::string_view TypeName() const override { return "UnfillableShipSkill"; }
    void Execute() override {}
    std::string GetDescription() const override
    {
        // Placeholders count from zero, so this lone argument is {0}, while the English text asks
        // for {1}. Formatting therefore cannot succeed, and the test expects the raw text back.
        const Brasswick::Engine::FormatArgument args[] = {3};
        return Describe("UI/RwdHealDescription", args);
    }
};

// GoogleTest builds a new fixture for each test, so the content is loaded again each time and
// exists before SetUp selects the language.
class ResearchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The localization state is static and shared by the whole test process, so it is cleared
        // before and after each test to keep a language from carrying over.
        Brasswick::Engine::LocalizationManager::Reset();
        // A fatal failure here skips the test body, so descriptions are not compared without their
        // language.
        ASSERT_TRUE(Brasswick::Engine::LocalizationManager::SetCurrentLanguage("English"));
    }
    void TearDown() override { Brasswick::Engine::LocalizationManager::Reset(); }

    GameContent content;
};

TEST_F(ResearchTest, EachShipSkillKindDescribesItselfWithItsOwnNumber)
{
    const struct {
        const char* type;
        const char* name;
        const char* text;
    } cases[] = {
        {"ShipSkillAddDeploymentPoints", "ShipSkill_ExtraBerths", "+2 deployment points for every mission."},
        {"ShipSkillAddForgewright", "ShipSkill_RecruitMaelis", "One more commander joins the order."},
        {"ShipSkillAugmentCognitionGauge", "ShipSkill_CognitionLens", "+1 points on the cognition gauge."},
        {"ShipSkillReduceTroopDeploymentCost", "ShipSkill_LightDropships", "Troops cost 10 fewer deployment points."},
    };
    for (const auto& c : cases) {
        // The lookup goes by type name and yields a more general pointer, so the cast gives null
        // both for a missing asset and for one that is not a ship skill.
        const auto skill = std::dynamic_pointer_cast<ShipSkill>(content.registry.FindByName(c.type, c.name));
        ASSERT_NE(skill, nullptr) << c.name;
        EXPECT_EQ(skill->GetDescription(), c.text) << c.name;
    }
    EXPECT_EQ(UnfillableShipSkill().GetDescription(), "Recovers {1} life.") << "unformatted, not empty";
}

TEST_F(ResearchTest, ResearchAssetsReadTheirCostsQualitiesAndLinks)
{
    const auto axe = content.Named<Blueprint>("Blueprint_SurgeAxe");
    ASSERT_NE(axe, nullptr);
    EXPECT_EQ(axe->cost, 120);
    // Checked before the comparison below, which would also pass if the link and the lookup were
    // both null.
    ASSERT_NE(axe->GetEquipment(), nullptr);
    EXPECT_EQ(axe->GetEquipment(), content.Named<Dungeon::Data::Equipment>("Ember Glaive"));

    const auto veteran = content.Named<TroopBlueprint>("TroopBlueprint_RangerVeteran");
    ASSERT_NE(veteran, nullptr);
    EXPECT_EQ(veteran->quality, 0.6f);
    EXPECT_EQ(veteran->cost, 200);
    EXPECT_EQ(veteran->tier, 2);

    const auto prism = content.Named<ShipSkillAugmentCognitionGauge>("ShipSkill_CognitionPrism");
    ASSERT_NE(prism, nullptr);
    EXPECT_EQ(prism->tier, 2);
    EXPECT_EQ(prism->cost, 2);
    EXPECT_EQ(prism->quality, 0.7f);
    EXPECT_EQ(prism->requiredShipSkill, content.Named<ShipSkillAugmentCognitionGauge>("ShipSkill_CognitionLens"));
    EXPECT_EQ(prism->icon, "UI/ShipSkills/CognitionPrism");

    // Every kind starts at a cost of 1.
    EXPECT_EQ(ShipSkillAddDeploymentPoints().cost, 1);
    EXPECT_EQ(ShipSkillAddForgewright().cost, 1);
    EXPECT_EQ(ShipSkillAugmentCognitionGauge().cost, 1);
    EXPECT_EQ(ShipSkillReduceTroopDeploymentCost().cost, 1);
}

// A prerequisite that names nothing must not load as a ship skill without one.
TEST(ResearchLoadTest, AShipSkillWhosePrerequisiteNamesNothingDoesNotLoad)
{
    LogCapture log;
    DefinitionFolder folder;
    folder.Write("ShipSkillAddDeploymentPoints", "Base", R"("pointAdded": 1, "quality": 0.25)");
    // The link is an id, not a name; the test relies on this one resolving to Base.
    folder.Write("ShipSkillAddDeploymentPoints", "Next", R"("pointAdded": 2, "requiredShipSkill": "00000000-0000-4000-8000-000000000001")");
    folder.Write("ShipSkillAddDeploymentPoints", "Dangling", R"("pointAdded": 2, "requiredShipSkill": "00000000-0000-4000-8000-0000000000ff")");
    folder.Load();
    const auto base = folder.registry.FindByName<ShipSkillAddDeploymentPoints>("Base");
    const auto next = folder.registry.FindByName<ShipSkillAddDeploymentPoints>("Next");
    ASSERT_NE(base, nullptr);
    ASSERT_NE(next, nullptr);
    // Base was written without a cost, so this reads the initial value of 1.
    EXPECT_EQ(base->cost, 1) << "the default when not authored";
    EXPECT_EQ(next->requiredShipSkill, base);
    EXPECT_EQ(folder.registry.FindByName<ShipSkillAddDeploymentPoints>("Dangling"), nullptr);
    // The error must name both the asset and the field, so that an author can find the bad link.
    EXPECT_TRUE(folder.ErrorNames("Dangling"));
    EXPECT_TRUE(folder.ErrorNames("requiredShipSkill"));
}

} // namespace
} // namespace Cindral::Hub
