/*
 * Holds the options of a campaign as optionals and turns them into plain values on request. A
 * getter goes through ReadOrStore, which fills an unset option on the way, while DataLoaded fills
 * all of them at once. Both take the same constants as SetDefaultValues, so a missing option reads
 * the same by any path. ToData gathers the current values into a new-game record, and the
 * achievement checks are answered from that record. A new option needs a constant, a line in
 * SetDefaultValues, DataLoaded and Serialize, and a getter.
 */
#include "saves/SaveDataStarholdSettings.h"

#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"

#include <algorithm>

namespace Cindral::Saves {

namespace {

using DIFFICULTY = SaveDataStarholdSettings::DIFFICULTY;

// The five Start defaults equal those of the options they mirror, such as 300 and 300 for the
// currency or 3 and 3 for the canticles. Change them in pairs, or a default record would begin
// with start values that differ from its current ones.
constexpr DIFFICULTY DefaultStartDifficulty = DIFFICULTY::NORMAL;
constexpr int DefaultStartAvailableWeapon = 0;
constexpr bool DefaultStartAoeWeapon = true;
constexpr int DefaultStartNoctrineStart = 300;
constexpr int DefaultStartCanticle = 3;
constexpr DIFFICULTY DefaultDifficulty = DIFFICULTY::NORMAL;
constexpr bool DefaultIronmanMod = false;
constexpr bool DefaultSchismarDlc = false;
constexpr bool DefaultPermadeath = false;
constexpr bool DefaultAwakening = true;
constexpr int DefaultAwakeningRoom = 2;
constexpr int DefaultAwakeningTurn = 1;
constexpr int DefaultForgewrightLife = 0;
constexpr int DefaultExtraVexil = 0;
constexpr int DefaultVexilLife = 0;
constexpr int DefaultExtraFight = 0;
// A fixed cost of one point per extra move; -1 here would select the rising cost worked out in
// GetExtraMovementCost.
constexpr int DefaultExtraMovement = 1;
constexpr int DefaultDiscipline = 0;
constexpr bool DefaultSkillCooldown = false;
constexpr bool DefaultTechWeaponOne = false;
constexpr bool DefaultEnhancedExploration = false;
constexpr bool DefaultNarrativeEvent = true;
constexpr bool DefaultGlyphEvent = true;
constexpr int DefaultAvailableWeapon = 0;
constexpr bool DefaultAoeWeapon = true;
constexpr int DefaultNoctrineStart = 300;
constexpr int DefaultNoctrineModifier = 0;
constexpr int DefaultCanticle = 3;

// Tests whether the option has a value, not what the value is, so a stored false or 0 is kept. The
// option is taken by reference because the fallback is written into the record. Both arguments
// deduce T, so a constant must have exactly the type of its option.
template <class T>
T ReadOrStore(std::optional<T>& option, T fallback)
{
    if (!option) option = fallback;
    return *option;
}

// Compares against the two ends of the scale, so CASUAL must stay the lowest enumerator and
// IMPOSSIBLE the highest. A level added outside them would be refused on reading.
bool ValidDifficulty(DIFFICULTY difficulty)
{
    return difficulty >= DIFFICULTY::CASUAL && difficulty <= DIFFICULTY::IMPOSSIBLE;
}

// Free choice 0, one discipline only 1, random levels 2.
bool ValidDiscipline(int discipline)
{
    return discipline >= 0 && discipline <= 2;
}

} // namespace

std::shared_ptr<SaveDataStarholdSettings> SaveDataStarholdSettings::GetDefault()
{
    return MakeDefault<SaveDataStarholdSettings>();
}

// Overwrites every option, set or not, and leaves none empty. DataLoaded has the same list but
// respects values already there, so the two must be kept in step.
void SaveDataStarholdSettings::SetDefaultValues()
{
    startDifficulty = DefaultStartDifficulty;
    startAvailableWeapon = DefaultStartAvailableWeapon;
    startAoeWeapon = DefaultStartAoeWeapon;
    startNoctrineStart = DefaultStartNoctrineStart;
    startCanticle = DefaultStartCanticle;
    difficulty = DefaultDifficulty;
    ironmanMod = DefaultIronmanMod;
    schismarDlc = DefaultSchismarDlc;
    permadeath = DefaultPermadeath;
    awakening = DefaultAwakening;
    awakeningRoom = DefaultAwakeningRoom;
    awakeningTurn = DefaultAwakeningTurn;
    forgewrightLife = DefaultForgewrightLife;
    extraVexil = DefaultExtraVexil;
    vexilLife = DefaultVexilLife;
    extraFight = DefaultExtraFight;
    extraMovement = DefaultExtraMovement;
    discipline = DefaultDiscipline;
    skillCooldown = DefaultSkillCooldown;
    techWeaponOne = DefaultTechWeaponOne;
    enhancedExploration = DefaultEnhancedExploration;
    narrativeEvent = DefaultNarrativeEvent;
    glyphEvent = DefaultGlyphEvent;
    availableWeapon = DefaultAvailableWeapon;
    aoeWeapon = DefaultAoeWeapon;
    noctrineStart = DefaultNoctrineStart;
    noctrineModifier = DefaultNoctrineModifier;
    canticle = DefaultCanticle;
}

void SaveDataStarholdSettings::DataLoaded()
{
    // The test is for presence: an option saved as false or 0 passes through untouched. Changing a
    // default constant therefore affects files that lack the option, not those that already store
    // it.
    if (!startDifficulty) startDifficulty = DefaultStartDifficulty;
    if (!startAvailableWeapon) startAvailableWeapon = DefaultStartAvailableWeapon;
    if (!startAoeWeapon) startAoeWeapon = DefaultStartAoeWeapon;
    if (!startNoctrineStart) startNoctrineStart = DefaultStartNoctrineStart;
    if (!startCanticle) startCanticle = DefaultStartCanticle;
    if (!difficulty) difficulty = DefaultDifficulty;
    if (!ironmanMod) ironmanMod = DefaultIronmanMod;
    if (!schismarDlc) schismarDlc = DefaultSchismarDlc;
    if (!permadeath) permadeath = DefaultPermadeath;
    if (!awakening) awakening = DefaultAwakening;
    if (!awakeningRoom) awakeningRoom = DefaultAwakeningRoom;
    if (!awakeningTurn) awakeningTurn = DefaultAwakeningTurn;
    if (!forgewrightLife) forgewrightLife = DefaultForgewrightLife;
    if (!extraVexil) extraVexil = DefaultExtraVexil;
    if (!vexilLife) vexilLife = DefaultVexilLife;
    if (!extraFight) extraFight = DefaultExtraFight;
    if (!extraMovement) extraMovement = DefaultExtraMovement;
    if (!discipline) discipline = DefaultDiscipline;
    if (!skillCooldown) skillCooldown = DefaultSkillCooldown;
    if (!techWeaponOne) techWeaponOne = DefaultTechWeaponOne;
    if (!enhancedExploration) enhancedExploration = DefaultEnhancedExploration;
    if (!narrativeEvent) narrativeEvent = DefaultNarrativeEvent;
    if (!glyphEvent) glyphEvent = DefaultGlyphEvent;
    if (!availableWeapon) availableWeapon = DefaultAvailableWeapon;
    if (!aoeWeapon) aoeWeapon = DefaultAoeWeapon;
    if (!noctrineStart) noctrineStart = DefaultNoctrineStart;
    if (!noctrineModifier) noctrineModifier = DefaultNoctrineModifier;
    if (!canticle) canticle = DefaultCanticle;
}

void SaveDataStarholdSettings::Serialize(Brasswick::Engine::Archive& archive)
{
    // The two difficulties and the discipline pass through a checked read, since their values
    // select a case rather than an amount. The strings are the keys in the save file: renaming one
    // makes the value in existing files look missing, and its default takes over.
    SaveChecks::Enum(archive, "startDifficulty", startDifficulty, &ValidDifficulty);
    archive.Field("startAvailableWeapon", startAvailableWeapon);
    archive.Field("startAoeWeapon", startAoeWeapon);
    archive.Field("startNoctrineStart", startNoctrineStart);
    archive.Field("startCanticle", startCanticle);
    SaveChecks::Enum(archive, "difficulty", difficulty, &ValidDifficulty);
    archive.Field("ironmanMod", ironmanMod);
    archive.Field("schismarDlc", schismarDlc);
    archive.Field("permadeath", permadeath);
    archive.Field("awakening", awakening);
    archive.Field("awakeningRoom", awakeningRoom);
    archive.Field("awakeningTurn", awakeningTurn);
    archive.Field("forgewrightLife", forgewrightLife);
    archive.Field("extraVexil", extraVexil);
    archive.Field("vexilLife", vexilLife);
    archive.Field("extraFight", extraFight);
    archive.Field("extraMovement", extraMovement);
    SaveChecks::Enum(archive, "discipline", discipline, &ValidDiscipline);
    archive.Field("skillCooldown", skillCooldown);
    archive.Field("techWeaponOne", techWeaponOne);
    archive.Field("enhancedExploration", enhancedExploration);
    archive.Field("narrativeEvent", narrativeEvent);
    archive.Field("glyphEvent", glyphEvent);
    archive.Field("availableWeapon", availableWeapon);
    archive.Field("aoeWeapon", aoeWeapon);
    archive.Field("noctrineStart", noctrineStart);
    archive.Field("noctrineModifier", noctrineModifier);
    archive.Field("canticle", canticle);
}

// This getter and those below are not const, because the first read of an unset option stores its
// default. The parameterless form reads and the overload with a value writes.
SaveDataStarholdSettings::DIFFICULTY SaveDataStarholdSettings::StartDifficulty()
{
    return ReadOrStore(startDifficulty, DefaultStartDifficulty);
}

int SaveDataStarholdSettings::StartAvailableWeapon()
{
    return ReadOrStore(startAvailableWeapon, DefaultStartAvailableWeapon);
}

bool SaveDataStarholdSettings::StartAoeWeapon()
{
    return ReadOrStore(startAoeWeapon, DefaultStartAoeWeapon);
}

int SaveDataStarholdSettings::StartNoctrineStart()
{
    return ReadOrStore(startNoctrineStart, DefaultStartNoctrineStart);
}

int SaveDataStarholdSettings::StartCanticle()
{
    return ReadOrStore(startCanticle, DefaultStartCanticle);
}

SaveDataStarholdSettings::DIFFICULTY SaveDataStarholdSettings::Difficulty()
{
    return ReadOrStore(difficulty, DefaultDifficulty);
}

bool SaveDataStarholdSettings::IronmanMod()
{
    return ReadOrStore(ironmanMod, DefaultIronmanMod);
}

bool SaveDataStarholdSettings::SchismarDlc()
{
    return ReadOrStore(schismarDlc, DefaultSchismarDlc);
}

bool SaveDataStarholdSettings::Permadeath()
{
    return ReadOrStore(permadeath, DefaultPermadeath);
}

// The story record asks this to decide whether its countdown is held to the upper limit and
// whether a full countdown leaves only the final mission.
bool SaveDataStarholdSettings::Awakening()
{
    return ReadOrStore(awakening, DefaultAwakening);
}

int SaveDataStarholdSettings::AwakeningRoom()
{
    return ReadOrStore(awakeningRoom, DefaultAwakeningRoom);
}

int SaveDataStarholdSettings::AwakeningTurn()
{
    return ReadOrStore(awakeningTurn, DefaultAwakeningTurn);
}

int SaveDataStarholdSettings::ForgewrightLife()
{
    return ReadOrStore(forgewrightLife, DefaultForgewrightLife);
}

int SaveDataStarholdSettings::ExtraVexil()
{
    return ReadOrStore(extraVexil, DefaultExtraVexil);
}

int SaveDataStarholdSettings::VexilLife()
{
    return ReadOrStore(vexilLife, DefaultVexilLife);
}

int SaveDataStarholdSettings::ExtraFight()
{
    return ReadOrStore(extraFight, DefaultExtraFight);
}

// This is the raw option, which may be -1 or 0; the price of a move comes from
// GetExtraMovementCost.
int SaveDataStarholdSettings::ExtraMovement()
{
    return ReadOrStore(extraMovement, DefaultExtraMovement);
}

int SaveDataStarholdSettings::Discipline()
{
    return ReadOrStore(discipline, DefaultDiscipline);
}

bool SaveDataStarholdSettings::SkillCooldown()
{
    return ReadOrStore(skillCooldown, DefaultSkillCooldown);
}

// ToData does not copy this option, so it has no influence on AchievementsDisabled.
bool SaveDataStarholdSettings::TechWeaponOne()
{
    return ReadOrStore(techWeaponOne, DefaultTechWeaponOne);
}

bool SaveDataStarholdSettings::EnhancedExploration()
{
    return ReadOrStore(enhancedExploration, DefaultEnhancedExploration);
}

bool SaveDataStarholdSettings::NarrativeEvent()
{
    return ReadOrStore(narrativeEvent, DefaultNarrativeEvent);
}

bool SaveDataStarholdSettings::GlyphEvent()
{
    return ReadOrStore(glyphEvent, DefaultGlyphEvent);
}

int SaveDataStarholdSettings::AvailableWeapon()
{
    return ReadOrStore(availableWeapon, DefaultAvailableWeapon);
}

bool SaveDataStarholdSettings::AoeWeapon()
{
    return ReadOrStore(aoeWeapon, DefaultAoeWeapon);
}

int SaveDataStarholdSettings::NoctrineStart()
{
    return ReadOrStore(noctrineStart, DefaultNoctrineStart);
}

int SaveDataStarholdSettings::NoctrineModifier()
{
    return ReadOrStore(noctrineModifier, DefaultNoctrineModifier);
}

int SaveDataStarholdSettings::Canticle()
{
    return ReadOrStore(canticle, DefaultCanticle);
}

int SaveDataStarholdSettings::GetExtraMovementCost(int extraMovesDone)
{
    const int option = ExtraMovement();
    // With -1 the price follows the moves already made: after 0 moves it is 1, after 2 moves it is
    // 3. With an option of 2 it stays 2 however many moves were made.
    const int cost = option == -1 ? extraMovesDone + 1 : option;
    // The floor turns an option of 0 into a cost of 1, so the ban on paid movement can't be seen
    // in this result; a caller has to read it from ExtraMovement.
    return std::max(cost, 1);
}

Boot::GameNewSaveState::Data SaveDataStarholdSettings::ToData()
{
    // Starting from the record's own defaults gives a value to the fields not assigned below.
    Boot::GameNewSaveState::Data data = Boot::GameNewSaveState::Data::Default();
    // The start fields repeat the current choice, so a campaign begun on NORMAL and since switched
    // to CASUAL gives CASUAL in both difficulty fields. Calling the getters also stores the
    // default of any option still unset.
    data.startDifficulty = Difficulty();
    data.startAvailableWeapon = AvailableWeapon();
    data.startAoeWeapon = AoeWeapon();
    data.startNoctrineStart = NoctrineStart();
    data.startCanticle = Canticle();
    data.difficulty = Difficulty();
    data.ironmanMod = IronmanMod();
    data.schismarDlc = SchismarDlc();
    data.permadeath = Permadeath();
    data.awakening = Awakening();
    data.awakeningRoom = AwakeningRoom();
    data.awakeningTurn = AwakeningTurn();
    data.forgewrightLife = ForgewrightLife();
    data.extraVexil = ExtraVexil();
    data.vexilLife = VexilLife();
    data.extraFight = ExtraFight();
    data.extraMovement = ExtraMovement();
    data.discipline = Discipline();
    data.skillCooldown = SkillCooldown();
    data.enhancedExploration = EnhancedExploration();
    data.narrativeEvent = NarrativeEvent();
    data.glyphEvent = GlyphEvent();
    data.availableWeapon = AvailableWeapon();
    data.aoeWeapon = AoeWeapon();
    data.noctrineStart = NoctrineStart();
    data.noctrineModifier = NoctrineModifier();
    data.canticle = Canticle();
    return data;
}

bool SaveDataStarholdSettings::AchievementsDisabled()
{
    // The decision is left to the new-game record, so a running campaign and one being set up are
    // judged by the same rule. It sees the current options, not the stored start values.
    return ToData().AchievementsDisabled();
}

std::optional<bool> SaveDataStarholdSettings::CurrentCampaignAchievementsDisabled()
{
    SaveState* state = SaveManager::Get();
    // An empty result means there is no campaign to judge, which differs from false. Callers must
    // test for a value first: using the optional itself as a condition tells only that an answer
    // exists.
    if (!state || !state->dataStarhold) return std::nullopt;
    return state->dataStarhold->Settings().AchievementsDisabled();
}

} // namespace Cindral::Saves
