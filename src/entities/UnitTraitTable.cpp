/*
 * Maps each unit node class to one row of traits and answers lookups by runtime type or by kind
 * name. The rows are written out once in a static list; the first lookup copies them into an index
 * with two hash maps, and after that the data is only read. Of() is the lookup for a live unit and
 * falls back to a standard row, whereas both Find() overloads report a miss with null.
 * CheckRegistered() compares the component registry with the table, so that a unit kind without a
 * row is logged instead of silently getting the standard traits.
 */
#include "entities/UnitTraitTable.h"

#include "entities/NodeBrulgoth.h"
#include "entities/NodeDrudge.h"
#include "entities/NodeForgewright.h"
#include "entities/NodeHalvanniRanger.h"
#include "entities/NodeHalvanniRangerMelee.h"
#include "entities/NodeHalvanniVanguard.h"
#include "entities/NodeHalvanniVanguardMelee.h"
#include "entities/NodeKyrathiBoss.h"
#include "entities/NodeKyrathiDrudge.h"
#include "entities/NodeKyrathiForgewright.h"
#include "entities/NodeMites.h"
#include "entities/NodeMorvaneInfiltrator.h"
#include "entities/NodeMorvaneThrandel.h"
#include "entities/NodeUlmarothRobot.h"
#include "entities/NodeVexilDeathlessNerrow.h"
#include "entities/NodeVexilDeathlessZorrik.h"
#include "entities/NodeVexilHelmrik.h"
#include "entities/NodeVexilLord.h"
#include "entities/NodeVexilLordAshbarad.h"
#include "entities/NodeVexilLordMorkhal.h"
#include "entities/NodeVexilLordQuthran.h"
#include "entities/NodeVexilLordSethnar.h"
#include "entities/NodeVexilLordTirzhel.h"
#include "entities/NodeVexilLordVelkhor.h"
#include "entities/NodeVexilOrrivax.h"
#include "entities/NodeVexilOrrivaxFireballMoveable.h"
#include "entities/NodeVexilRaggant.h"
#include "entities/NodeVexilRavager.h"
#include "entities/NodeVexilRavagerHeavy.h"
#include "entities/NodeVexilSentinelPc.h"
#include "entities/NodeVexilSentinelThalvern.h"
#include "entities/NodeVexilSepulchanShield.h"
#include "entities/NodeVexilSepulchanSpear.h"
#include "entities/NodeVexilSorveth.h"
#include "entities/NodeVexilSpindrelCrawlith.h"
#include "entities/NodeVexilSpindrelRevenant.h"
#include "entities/NodeVexilSpindrelScythid.h"
#include "entities/NodeVexilUmbrath.h"
#include "entities/NodeVexilWarrior.h"
#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"

#include <string>
#include <typeindex>
#include <unordered_map>

namespace Cindral::Dungeon::Entities {

namespace {

using U = UnitTraits;
using SETUP = U::SETUP;
using INITIALIZE = U::INITIALIZE;
using INJECT = U::INJECT;
using REVIVABLE = U::REVIVABLE;
using METALLIC = U::METALLIC;
using HIT = U::HIT_POINT;
using SEARCH = U::SEARCH_POINT;
using KILL = U::KILL_ACTION;

// Ties a row to the class it describes. The key is a std::type_index because a std::type_info can
// be neither copied nor used directly as a map key.
struct Entry {
    std::type_index type;
    UnitTraits traits;
};

// KIND appears in no parameter, so it cannot be deduced and each call has to spell it out. Nothing
// checks that the kind text matches KIND: a row copied for a new unit with only one of the two
// changed compiles, and then the lookups by type and by name disagree.
template <class KIND>
Entry Row(const char* kind, unsigned interfaces, SETUP setup, INITIALIZE initialize, INJECT inject,
          REVIVABLE revivable, METALLIC metallic, HIT hit, SEARCH search, KILL kill)
{
    // typeid needs the complete class, which is why the header of every listed node is included
    // above. The braced values are matched to UnitTraits by position, so a change to the order of
    // its members has to be repeated here.
    return {typeid(KIND), UnitTraits{kind, interfaces, setup, initialize, inject, revivable, metallic, hit, search, kill}};
}

// Columns: kind; interfaces; record set-up, initialisation, restore; revival; metal; default hit
// point; default search point; death action.
const std::vector<Entry>& Entries()
{
    // Being local to the function, the list is built on the first call and does not depend on the
    // initialisation order of other files. A new unit needs its header and one row. Do not infer
    // one column from another: NodeMites has its own set-up but the common restore J,
    // NodeVexilOrrivax takes its hit point from a field but its search point from the base, and
    // NodeKyrathiBoss does the reverse with FIRST and FIELD. NodeVexilSepulchanSpear is the one
    // row with REVIVABLE::ALWAYS, and six rows replace the default death action.
    static const std::vector<Entry> entries = {
        // The player's commander and troops.
        Row<NodeForgewright>("NodeForgewright", U::H_CMD | U::P | U::S, SETUP::OWN, INITIALIZE::I, INJECT::OWN,
                             REVIVABLE::REANIMATION_PROTOCOL, METALLIC::NO, HIT::FIRST, SEARCH::BASE, KILL::DEFAULT),
        Row<NodeDrudge>("NodeDrudge", U::H_TROOP | U::P, SETUP::N_R, INITIALIZE::I0, INJECT::J_R,
                        REVIVABLE::STANDARD, METALLIC::NO, HIT::FIRST, SEARCH::BASE, KILL::DEFAULT),
        Row<NodeMorvaneInfiltrator>("NodeMorvaneInfiltrator", U::H_TROOP | U::P, SETUP::N_R, INITIALIZE::I0,
                                    INJECT::J_R, REVIVABLE::STANDARD, METALLIC::NO, HIT::FIRST, SEARCH::BASE,
                                    KILL::DEFAULT),
        Row<NodeMorvaneThrandel>("NodeMorvaneThrandel", U::H_TROOP | U::P, SETUP::N_R, INITIALIZE::I0, INJECT::J_R,
                                 REVIVABLE::STANDARD, METALLIC::NO, HIT::FIRST, SEARCH::BASE, KILL::DEFAULT),
        Row<NodeHalvanniRanger>("NodeHalvanniRanger", U::H_TROOP | U::P, SETUP::N_R, INITIALIZE::I0, INJECT::J_R,
                                REVIVABLE::STANDARD, METALLIC::NO, HIT::FIRST, SEARCH::BASE, KILL::DEFAULT),
        Row<NodeHalvanniRangerMelee>("NodeHalvanniRangerMelee", U::H_TROOP | U::P, SETUP::N_R, INITIALIZE::I0,
                                     INJECT::J_R, REVIVABLE::STANDARD, METALLIC::NO, HIT::FIRST, SEARCH::BASE,
                                     KILL::DEFAULT),
        Row<NodeHalvanniVanguard>("NodeHalvanniVanguard", U::H_TROOP | U::P, SETUP::N_R, INITIALIZE::I0, INJECT::J_R,
                                  REVIVABLE::STANDARD, METALLIC::NO, HIT::FIRST, SEARCH::BASE, KILL::DEFAULT),
        Row<NodeHalvanniVanguardMelee>("NodeHalvanniVanguardMelee", U::H_TROOP | U::P, SETUP::N_R, INITIALIZE::I0,
                                       INJECT::J_R, REVIVABLE::STANDARD, METALLIC::NO, HIT::FIRST, SEARCH::BASE,
                                       KILL::DEFAULT),
        Row<NodeBrulgoth>("NodeBrulgoth", U::H_TROOP | U::P | U::S, SETUP::N_R, INITIALIZE::I0, INJECT::J_R,
                          REVIVABLE::STANDARD, METALLIC::FLAG, HIT::FIELD, SEARCH::FIELD, KILL::DEFAULT),
        Row<NodeUlmarothRobot>("NodeUlmarothRobot", U::H_TROOP | U::P, SETUP::N_R, INITIALIZE::I0, INJECT::J_R,
                               REVIVABLE::STANDARD, METALLIC::FLAG, HIT::FIELD, SEARCH::FIELD, KILL::DEFAULT),
        // The enemy's line units and sniper.
        Row<NodeVexilWarrior>("NodeVexilWarrior", U::T, SETUP::N_P, INITIALIZE::I, INJECT::J, REVIVABLE::STANDARD,
                              METALLIC::FLAG, HIT::FIRST, SEARCH::BASE, KILL::DEFAULT),
        Row<NodeVexilHelmrik>("NodeVexilHelmrik", U::T, SETUP::N_P, INITIALIZE::I, INJECT::J, REVIVABLE::STANDARD,
                              METALLIC::FLAG, HIT::FIRST, SEARCH::BASE, KILL::DEFAULT),
        Row<NodeVexilSepulchanShield>("NodeVexilSepulchanShield", U::T, SETUP::N_P, INITIALIZE::I, INJECT::J,
                                      REVIVABLE::STANDARD, METALLIC::FLAG, HIT::FIRST, SEARCH::BASE, KILL::DEFAULT),
        Row<NodeVexilSepulchanSpear>("NodeVexilSepulchanSpear", U::T, SETUP::N_P, INITIALIZE::I, INJECT::J,
                                     REVIVABLE::ALWAYS, METALLIC::FLAG, HIT::FIRST, SEARCH::BASE, KILL::DEFAULT),
        Row<NodeVexilSentinelPc>("NodeVexilSentinelPc", U::T, SETUP::N_P, INITIALIZE::I, INJECT::J,
                                 REVIVABLE::STANDARD, METALLIC::FLAG, HIT::FIRST, SEARCH::BASE, KILL::DEFAULT),
        Row<NodeVexilSentinelThalvern>("NodeVexilSentinelThalvern", U::T, SETUP::N_P, INITIALIZE::I, INJECT::J,
                                       REVIVABLE::STANDARD, METALLIC::FLAG, HIT::FIRST, SEARCH::BASE, KILL::DEFAULT),
        Row<NodeVexilDeathlessNerrow>("NodeVexilDeathlessNerrow", U::T, SETUP::N_P, INITIALIZE::I, INJECT::J,
                                      REVIVABLE::STANDARD, METALLIC::FLAG, HIT::FIRST, SEARCH::BASE, KILL::DEFAULT),
        Row<NodeVexilDeathlessZorrik>("NodeVexilDeathlessZorrik", U::T, SETUP::N_P, INITIALIZE::I, INJECT::J,
                                      REVIVABLE::STANDARD, METALLIC::FLAG, HIT::FIRST, SEARCH::BASE, KILL::DEFAULT),
        Row<NodeVexilLord>("NodeVexilLord", U::T, SETUP::N_P, INITIALIZE::I, INJECT::J, REVIVABLE::STANDARD,
                           METALLIC::FLAG, HIT::FIRST, SEARCH::BASE, KILL::DEFAULT),
        Row<NodeVexilUmbrath>("NodeVexilUmbrath", U::T, SETUP::N_P, INITIALIZE::I, INJECT::J, REVIVABLE::STANDARD,
                              METALLIC::FLAG, HIT::FIRST, SEARCH::BASE, KILL::DEFAULT),
        Row<NodeVexilSorveth>("NodeVexilSorveth", U::T, SETUP::N_P, INITIALIZE::I, INJECT::J, REVIVABLE::STANDARD,
                              METALLIC::FLAG, HIT::FIRST, SEARCH::BASE, KILL::DEFAULT),
        // Skin-wearer, swarm, constructs and gun platforms.
        Row<NodeVexilRaggant>("NodeVexilRaggant", U::T | U::S, SETUP::N_P, INITIALIZE::I, INJECT::J,
                              REVIVABLE::STANDARD, METALLIC::FLAG, HIT::FIRST, SEARCH::BASE, KILL::DEFAULT),
        Row<NodeMites>("NodeMites", U::NONE, SETUP::OWN, INITIALIZE::I, INJECT::J, REVIVABLE::STANDARD,
                       METALLIC::FLAG, HIT::FIRST, SEARCH::BASE, KILL::MITES),
        Row<NodeVexilSpindrelScythid>("NodeVexilSpindrelScythid", U::H_ENEMY | U::S, SETUP::N, INITIALIZE::I,
                                      INJECT::J, REVIVABLE::STANDARD, METALLIC::FLAG, HIT::FIRST, SEARCH::BASE,
                                      KILL::DEFAULT),
        Row<NodeVexilSpindrelCrawlith>("NodeVexilSpindrelCrawlith", U::S, SETUP::N, INITIALIZE::I, INJECT::J,
                                       REVIVABLE::STANDARD, METALLIC::FLAG, HIT::FIRST, SEARCH::BASE, KILL::DEFAULT),
        Row<NodeVexilSpindrelRevenant>("NodeVexilSpindrelRevenant", U::T | U::S, SETUP::N_P, INITIALIZE::I,
                                       INJECT::J, REVIVABLE::STANDARD, METALLIC::FLAG, HIT::FIELD, SEARCH::FIELD,
                                       KILL::SPINDREL_REVENANT),
        Row<NodeVexilRavager>("NodeVexilRavager", U::T | U::S, SETUP::N_P, INITIALIZE::I, INJECT::J,
                              REVIVABLE::STANDARD, METALLIC::FLAG, HIT::FIELD, SEARCH::FIELD, KILL::RAVAGER),
        Row<NodeVexilRavagerHeavy>("NodeVexilRavagerHeavy", U::T | U::S, SETUP::N_P, INITIALIZE::I, INJECT::J,
                                   REVIVABLE::STANDARD, METALLIC::FLAG, HIT::FIELD, SEARCH::FIELD,
                                   KILL::RAVAGER_HEAVY),
        // The star-god boss and its moving fireball.
        Row<NodeVexilOrrivax>("NodeVexilOrrivax", U::T | U::H_ENEMY | U::S, SETUP::N_P, INITIALIZE::I, INJECT::J,
                              REVIVABLE::STANDARD, METALLIC::FLAG, HIT::FIELD, SEARCH::BASE, KILL::ORRIVAX),
        Row<NodeVexilOrrivaxFireballMoveable>("NodeVexilOrrivaxFireballMoveable", U::S, SETUP::N, INITIALIZE::I,
                                              INJECT::J, REVIVABLE::STANDARD, METALLIC::FLAG, HIT::FIRST,
                                              SEARCH::BASE, KILL::ORRIVAX_FIREBALL_MOVEABLE),
        // The lords.
        Row<NodeVexilLordMorkhal>("NodeVexilLordMorkhal", U::T | U::H_ENEMY | U::S, SETUP::N_P, INITIALIZE::I,
                                  INJECT::J, REVIVABLE::STANDARD, METALLIC::FLAG, HIT::FIRST, SEARCH::BASE,
                                  KILL::DEFAULT),
        Row<NodeVexilLordSethnar>("NodeVexilLordSethnar", U::T | U::H_ENEMY, SETUP::N_P, INITIALIZE::I, INJECT::J,
                                  REVIVABLE::STANDARD, METALLIC::FLAG, HIT::FIRST, SEARCH::BASE, KILL::DEFAULT),
        Row<NodeVexilLordQuthran>("NodeVexilLordQuthran", U::T | U::H_ENEMY, SETUP::N_P, INITIALIZE::I, INJECT::J,
                                  REVIVABLE::STANDARD, METALLIC::FLAG, HIT::FIRST, SEARCH::BASE, KILL::DEFAULT),
        Row<NodeVexilLordAshbarad>("NodeVexilLordAshbarad", U::T | U::H_ENEMY, SETUP::N_P, INITIALIZE::I, INJECT::J,
                                   REVIVABLE::STANDARD, METALLIC::FLAG, HIT::FIRST, SEARCH::BASE, KILL::DEFAULT),
        Row<NodeVexilLordVelkhor>("NodeVexilLordVelkhor", U::T | U::H_ENEMY, SETUP::N_P, INITIALIZE::I, INJECT::J,
                                  REVIVABLE::STANDARD, METALLIC::FLAG, HIT::FIRST, SEARCH::BASE, KILL::DEFAULT),
        Row<NodeVexilLordTirzhel>("NodeVexilLordTirzhel", U::T | U::H_ENEMY, SETUP::N_P, INITIALIZE::I, INJECT::J,
                                  REVIVABLE::STANDARD, METALLIC::FLAG, HIT::FIRST, SEARCH::BASE, KILL::DEFAULT),
        // The second faction.
        Row<NodeKyrathiDrudge>("NodeKyrathiDrudge", U::P, SETUP::N, INITIALIZE::I0, INJECT::J, REVIVABLE::STANDARD,
                               METALLIC::NO, HIT::FIRST, SEARCH::BASE, KILL::DEFAULT),
        Row<NodeKyrathiForgewright>("NodeKyrathiForgewright", U::H_ENEMY | U::S, SETUP::OWN, INITIALIZE::I0,
                                    INJECT::OWN, REVIVABLE::REANIMATION_PROTOCOL_ONCE, METALLIC::NO, HIT::FIRST,
                                    SEARCH::BASE, KILL::DEFAULT),
        Row<NodeKyrathiBoss>("NodeKyrathiBoss", U::P | U::S, SETUP::N, INITIALIZE::I0, INJECT::J,
                             REVIVABLE::REANIMATION_PROTOCOL_ONCE, METALLIC::NO, HIT::FIRST, SEARCH::FIELD,
                             KILL::DEFAULT),
    };
    // Callers get a reference to the static list, so nothing is copied here and the entries keep
    // their addresses until the program ends.
    return entries;
}

// The maps hold positions in rows rather than pointers, because rows grows while the index is
// built and a reallocation would leave earlier pointers dangling.
struct Index {
    std::vector<UnitTraits> rows;
    // Keyed by the exact class; a class derived from a listed one has a different type_index and
    // is not found under its parent.
    std::unordered_map<std::type_index, std::size_t> byType;
    // The keys only view their characters. That holds because they come from the static list in
    // Entries(), which is finished before the index and therefore destroyed after it.
    std::unordered_map<std::string_view, std::size_t> byKind;
};

const Index& TheIndex()
{
    // The lambda runs once, on the first call, and lets the index be filled step by step and still
    // be const afterwards. C++ guards this initialisation, so threads that arrive together wait
    // for a single build.
    static const Index index = [] {
        Index built;
        for (const Entry& entry : Entries()) {
            // Both maps must be filled before the push_back, while rows.size() is still the
            // position the new row will take. NodeForgewright gets 0 and NodeDrudge 1; with the
            // push first they would get 1 and 2, and the last row's position would lie past the
            // end. emplace keeps an existing key, so if a type or kind were listed twice, lookups
            // would give the first row while Rows() would show both.
            built.byType.emplace(entry.type, built.rows.size());
            built.byKind.emplace(entry.traits.kind, built.rows.size());
            built.rows.push_back(entry.traits);
        }
        return built;
    }();
    return index;
}

} // namespace

const std::vector<UnitTraits>& UnitTraitTable::Rows()
{
    // The rows come in the order of the table, starting with NodeForgewright, and without the
    // standard row. The reference stays valid until the program ends.
    return TheIndex().rows;
}

// Takes the type exactly as given: passing typeid(NodeControllable) finds nothing, since the table
// lists only concrete kinds.
const UnitTraits* UnitTraitTable::Find(const std::type_info& type)
{
    const Index& index = TheIndex();
    const auto found = index.byType.find(std::type_index(type));
    // The pointer refers into the index, which is not changed after its build, so callers may keep
    // it and must not delete it.
    return found == index.byType.end() ? nullptr : &index.rows[found->second];
}

// The name has to match in full and in case: "NodeDrudge" finds the row at position 1, while
// "Drudge", "nodedrudge" and an empty name give null. "NodeControllable" gives null too, because
// the standard row is not in the index.
const UnitTraits* UnitTraitTable::Find(std::string_view kind)
{
    const Index& index = TheIndex();
    const auto found = index.byKind.find(kind);
    return found == index.byKind.end() ? nullptr : &index.rows[found->second];
}

const UnitTraits& UnitTraitTable::Standard()
{
    // Only the kind is given, so the other traits take the defaults that UnitTraits itself
    // declares. Changing a default there changes the behaviour of each unit without a row.
    static const UnitTraits standard{"NodeControllable"};
    return standard;
}

// Gives a usable row for whatever unit is passed, so callers need no null test. The fallback is
// silent; the log entry for a missing row comes from CheckRegistered().
const UnitTraits& UnitTraitTable::Of(const NodeControllable& unit)
{
    // typeid on a reference to a polymorphic object yields its actual class, so a NodeDrudge
    // passed as NodeControllable gets the NodeDrudge row. While a base constructor or destructor
    // runs, the object still counts as that base, so a call from NodeControllable's constructor
    // would end in the standard row.
    const UnitTraits* row = Find(typeid(unit));
    return row ? *row : Standard();
}

// Works in one direction only: a registered unit without a row is an error, but a row whose class
// is not registered goes unnoticed. The comparison uses the class and not the registered name, so
// the two names may differ. An empty registry gives true.
bool UnitTraitTable::CheckRegistered(const Brasswick::Engine::ComponentRegistry& components)
{
    bool ok = true;
    for (const std::string& name : components.Names()) {
        // The registry offers names, and the class behind a name shows only on an object, so one
        // instance of each component is created and destroyed again within its loop pass. Their
        // constructors therefore run during this check, also for components that are not units.
        const std::unique_ptr<Brasswick::Engine::Component> component = components.Create(name);
        // The cast gives null for a component that is not a unit, and also when Create returned
        // null, so both cases are skipped without a message.
        const auto* unit = dynamic_cast<const NodeControllable*>(component.get());
        // The null test has to come first, because typeid on a dereferenced null pointer of a
        // polymorphic class throws std::bad_typeid.
        if (unit && !Find(typeid(*unit))) {
            Brasswick::Engine::Log::Error("Unit kind '" + name + "' is registered without a row in the unit trait table");
            // The loop goes on after a miss, so one run reports all the kinds that lack a row and
            // not just the first.
            ok = false;
        }
    }
    // False means at least one error was logged; what follows from that is left to the caller.
    return ok;
}

} // namespace Cindral::Dungeon::Entities
