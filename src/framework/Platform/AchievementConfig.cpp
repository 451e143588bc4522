/*
 * Builds the fixed achievement table and holds the one rule that can block unlocking. Build joins
 * each row of kRows with a name made from its position, Entries keeps the result for the rest of
 * the run, and the numbered accessors hand out references into it. Separately, SetCampaignRule
 * stores a callback that AchievementUnlockConstraint asks afresh on each call. The two halves
 * share no state, so the table can be read with or without a rule.
 */
#include "framework/Platform/AchievementConfig.h"

#include <string>
#include <utility>

namespace Brasswick::Platform {

namespace {

// The part of an entry that its position cannot supply; Build makes the other ids. Position
// decides the name, so inserting or moving a row renames the ones it shifts. The table needs all
// 35 rows: with fewer it would still compile, but the rest would hold null pointers, which Build
// must not copy into strings.
struct Row {
    // Runs on a numbering of its own, so it cannot be computed from the index: ACH_BASE_11 carries
    // "23", ACH_BASE_12 carries "11" and ACH_BASE_27 carries "33".
    const char* originId;
    const char* title;
    const char* description;
};

// originId, title, description of ACH_BASE_1 onwards.
constexpr Row kRows[AchievementConfig::Count] = {
    {"1", "This is only the beginning", "Survive the first mission"},
    {"2", "Watch them crumble", "Defeat Morkhal"},
    {"3", "Celestial Cartography Catastrophe", "Defeat Sethnar"},
    {"4", "Fleshy Disposal", "Defeat Tirzhel"},
    {"5", "Vivisected Vizier", "Defeat Quthran"},
    {"6", "Architect Abortion", "Defeat Ashbarad"},
    {"7", "Knowledge is power", "Have a Forgewright unlock a full Discipline tree"},
    {"8", "One with the Machine", "Have a Forgewright unlock two full Discipline trees"},
    {"9", "Half a cog", "Reach 50% in the awakening gauge"},
    {"10", "No aid from the Haloveth", "Complete a mission without using any Canticles"},
    {"23", "False God", "Find and unlock a hidden moment"},
    {"11", "Competent Cohort", "Reach a four Forgewright cohort"},
    {"12", "Cohortus Maximus", "Reach a six Forgewright cohort"},
    {"0", "", "ACH_BASE_14"},
    {"13", "Power Ranger", "Unlock Halvanni Ranger Alpha"},
    {"14", "Quellite Rifle", "Unlock Halvanni Ranger"},
    {"15", "Shock Goad", "Unlock Halvanni Vanguard Alpha"},
    {"16", "Isotrel Ready", "Unlock Halvanni Vanguard"},
    {"17", "Battle Drudge", "Unlock Brulgoth Breacher"},
    {"18", "Ordevant", "Unlock Ulmaroth Robot"},
    {"19", "Ding Dong Velkhor's Gone", "Defeat Velkhor"},
    {"20", "Impatient destruction", "Defeat Velkhor before the final countdown"},
    {"21", "Sterile Perfection", "Side with Teloran"},
    {"22", "Mother of Kyrathis", "Side with Malvessa"},
    {"24", "Hard", "Complete the game in hard mod"},
    {"25", "Impossible", "Complete the game in impossible mod"},
    {"33", "Sensory overload", "Unlock Morvane Infiltrator"},
    {"34", "Keening Blur", "Unlock Morvane Thrandel"},
    {"26", "Melee Machine", "Complete the game with the setting Only melee weapon selected at the start of a game"},
    {"27", "AoE-phobia", "Complete the game with the setting AoE weapon disabled at the start of a game"},
    {"28", "Zero to Hero", "Complete the game with the setting Noctrine at start equals 0 at the start of a game"},
    {"29", "No Haloveth Guidance", "Complete the game with the setting Canticle number equals 0 at the start of a game"},
    {"30", "Not the Anvilfolk", "Complete the game with the Ironman mod activated"},
    {"31", "Perma-live", "Complete the game with the permadeath mod activated"},
    {"32", "Purge the Schismar", "Complete the game with the Schismar content activated"},
};

// Counted from 1 like the names, not from 0 like the index: it matches i == 13, the row whose
// originId is "0".
constexpr std::size_t kPlaceholder = 14;

std::array<PlatformAchievement, AchievementConfig::Count> Build()
{
    std::array<PlatformAchievement, AchievementConfig::Count> entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::string name = "ACH_BASE_";
        // Names start at 1 while the array starts at 0, so i = 0 gives ACH_BASE_1 and i = 34 gives
        // ACH_BASE_35.
        name += std::to_string(i + 1);
        PlatformAchievement& entry = entries[i];
        entry.steamId = name;
        entry.gogId = name;
        entry.appleStoreId = name;
        // The placeholder differs from the other entries only here among the store ids; its Steam,
        // GOG and Apple ids are still ACH_BASE_14. LocalPlatform reports by this field, so it has
        // no usable id for that entry.
        entry.googlePlayId = i + 1 == kPlaceholder ? std::string() : name;
        entry.originId = kRows[i].originId;
        entry.title = kRows[i].title;
        entry.description = kRows[i].description;
    }
    return entries;
}

// Returns a reference to the single stored rule, so the setter and both readers work on the same
// object. Being a local static, it is constructed on first use and does not depend on the
// initialisation order of other source files.
std::function<std::optional<bool>()>& CampaignRule()
{
    static std::function<std::optional<bool>()> rule;
    return rule;
}

} // namespace

const std::array<PlatformAchievement, AchievementConfig::Count>& AchievementConfig::Entries()
{
    // Build runs once, on the first call, and later calls return the same array. References taken
    // from it therefore stay valid until the statics are destroyed at exit, and callers may keep
    // them.
    static const std::array<PlatformAchievement, Count> entries = Build();
    return entries;
}

// Here and below the index is one less than the number in the name, matching Build. Whichever
// accessor is called first builds the whole table.
const PlatformAchievement& AchievementConfig::ACH_BASE_1() { return Entries()[0]; }
const PlatformAchievement& AchievementConfig::ACH_BASE_2() { return Entries()[1]; }
const PlatformAchievement& AchievementConfig::ACH_BASE_3() { return Entries()[2]; }
const PlatformAchievement& AchievementConfig::ACH_BASE_4() { return Entries()[3]; }
const PlatformAchievement& AchievementConfig::ACH_BASE_5() { return Entries()[4]; }
const PlatformAchievement& AchievementConfig::ACH_BASE_6() { return Entries()[5]; }
const PlatformAchievement& AchievementConfig::ACH_BASE_7() { return Entries()[6]; }
const PlatformAchievement& AchievementConfig::ACH_BASE_8() { return Entries()[7]; }
const PlatformAchievement& AchievementConfig::ACH_BASE_9() { return Entries()[8]; }
const PlatformAchievement& AchievementConfig::ACH_BASE_10() { return Entries()[9]; }
const PlatformAchievement& AchievementConfig::ACH_BASE_11() { return Entries()[10]; }
const PlatformAchievement& AchievementConfig::ACH_BASE_12() { return Entries()[11]; }
const PlatformAchievement& AchievementConfig::ACH_BASE_13() { return Entries()[12]; }
const PlatformAchievement& AchievementConfig::ACH_BASE_14() { return Entries()[13]; }
const PlatformAchievement& AchievementConfig::ACH_BASE_15() { return Entries()[14]; }
const PlatformAchievement& AchievementConfig::ACH_BASE_16() { return Entries()[15]; }
const PlatformAchievement& AchievementConfig::ACH_BASE_17() { return Entries()[16]; }
const PlatformAchievement& AchievementConfig::ACH_BASE_18() { return Entries()[17]; }
const PlatformAchievement& AchievementConfig::ACH_BASE_19() { return Entries()[18]; }
const PlatformAchievement& AchievementConfig::ACH_BASE_20() { return Entries()[19]; }
const PlatformAchievement& AchievementConfig::ACH_BASE_21() { return Entries()[20]; }
const PlatformAchievement& AchievementConfig::ACH_BASE_22() { return Entries()[21]; }
const PlatformAchievement& AchievementConfig::ACH_BASE_23() { return Entries()[22]; }
const PlatformAchievement& AchievementConfig::ACH_BASE_24() { return Entries()[23]; }
const PlatformAchievement& AchievementConfig::ACH_BASE_25() { return Entries()[24]; }
const PlatformAchievement& AchievementConfig::ACH_BASE_26() { return Entries()[25]; }
const PlatformAchievement& AchievementConfig::ACH_BASE_27() { return Entries()[26]; }
const PlatformAchievement& AchievementConfig::ACH_BASE_28() { return Entries()[27]; }
const PlatformAchievement& AchievementConfig::ACH_BASE_29() { return Entries()[28]; }
const PlatformAchievement& AchievementConfig::ACH_BASE_30() { return Entries()[29]; }
const PlatformAchievement& AchievementConfig::ACH_BASE_31() { return Entries()[30]; }
const PlatformAchievement& AchievementConfig::ACH_BASE_32() { return Entries()[31]; }
const PlatformAchievement& AchievementConfig::ACH_BASE_33() { return Entries()[32]; }
const PlatformAchievement& AchievementConfig::ACH_BASE_34() { return Entries()[33]; }
const PlatformAchievement& AchievementConfig::ACH_BASE_35() { return Entries()[34]; }

bool AchievementConfig::AchievementUnlockConstraint()
{
    // True means that unlocking is blocked. No rule and a rule answering nullopt both give false,
    // so only an explicit true blocks. The emptiness test comes first because calling an empty
    // std::function throws std::bad_function_call.
    const auto& rule = CampaignRule();
    return rule ? rule().value_or(false) : false;
}

void AchievementConfig::SetCampaignRule(std::function<std::optional<bool>()> rule)
{
    // Replaces any earlier rule. The next constraint query uses the new one, with no need to hand
    // the constraint to the service again.
    CampaignRule() = std::move(rule);
}

bool AchievementConfig::HasCampaignRule()
{
    // Says only that a rule is stored; that rule may still answer nullopt. The cast is needed
    // because the conversion to bool is explicit.
    return static_cast<bool>(CampaignRule());
}

} // namespace Brasswick::Platform
