#pragma once

#include "entities/EntityLife.h"
#include "platform/content/ContentAsset.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Cindral::Dungeon::Entities {

class EntityPrefab;

// The content asset that describes one kind of unit or map object: its scene template, display
// name and authored life. Shared read-only; every content entity works on its own copy, whose
// Create runs OnCreated once. A definition with a reference to a missing asset is not loaded.
class EntityDataBase : public Brasswick::Engine::ContentAsset {
public:
    // Every kind. The values are stored in saves, statistics and content lists: never change them.
    enum class TYPE : std::int32_t {
        NONE = 0,
        FORGEWRIGHT = 1,
        ORBDRONE = 2,
        DRUDGE = 3,
        HALVANNI_RANGER = 4,
        HALVANNI_RANGER_MELEE = 5,
        HALVANNI_VANGUARD = 6,
        HALVANNI_VANGUARD_MELEE = 7,
        BRULGOTH = 8,
        ULMAROTH_ROBOT = 9,
        VEXIL_SPINDREL_CRAWLITH = 10,
        VEXIL_RAGGANT = 11,
        VEXIL_DEATHLESS_NERROW = 12,
        VEXIL_DEATHLESS_ZORRIK = 13,
        VEXIL_LORD = 14,
        VEXIL_SENTINEL_THALVERN = 15,
        VEXIL_SENTINEL_PC = 16,
        VEXIL_MITE = 17,
        VEXIL_WARRIOR = 18,
        VEXIL_TURRET = 19,
        VEXIL_SEPULCHAN_SPEAR = 20,
        VEXIL_SEPULCHAN_SHIELD = 21,
        VEXIL_SORVETH = 22,
        VEXIL_SPINDREL_SCYTHID = 23,
        VEXIL_UMBRATH = 24,
        VEXIL_HELMRIK = 25,
        VEXIL_RAVAGER = 26,
        VEXIL_LORD_QUTHRAN = 27,
        VEXIL_LORD_MORKHAL = 28,
        VEXIL_LORD_SETHNAR = 29,
        VEXIL_LORD_ASHBARAD = 30,
        VEXIL_LORD_TIRZHEL = 31,
        VEXIL_SPINDREL_REVENANT = 32,
        VEXIL_LORD_VELKHOR = 33,
        VEXIL_ORRIVAX = 34,
        GENERATOR = 35,
        VEXIL_ARCHIVE = 36,
        VEXIL_COMPUTER = 37,
        SARCOPHAGUS = 38,
        RAGGANT_SPAWN = 39,
        MITES_TRAP = 40,
        THRONE = 41,
        TACTICAL_POINT = 42,
        BARRIER = 43,
        BARRIER_WALL = 44,
        VEXIL_PROPS = 45,
        VEXIL_RAVAGER_HEAVY = 46,
        ASHBARAD_PILLAR = 47,
        VEXIL_ORRIVAX_FIREBALL_STATIC = 48,
        VEXIL_ORRIVAX_FIREBALL_MOVEABLE = 49,
        MORVANE_INFILTRATOR = 50,
        MORVANE_THRANDEL = 51,
        KYRATHI_DRUDGE = 52,
        KYRATHI_FORGEWRIGHT = 53,
        KYRATHI_BOSS = 54,
    };

    // Resources path of the kind's scene template, below the content's templates folder.
    std::string resourcesPrefabPath;
    // Localisation term of the kind's display name.
    std::string unitName;
    EntityLife life;
    // Set by Create; run-time, not saved.
    bool isCreated = false;

    // Runs OnCreated unless it ran already. OnCreated is all or nothing: when it throws, the
    // copy is as before and not created.
    void Create();
    virtual void OnCreated() {}
    virtual TYPE GetEntityType() const = 0;
    virtual bool IsTroop() const = 0;

    // The template (not an instance) at resourcesPrefabPath, or null when the path is empty or
    // unsafe, or names no loadable scene object (the cause in *error, naming the definition).
    std::shared_ptr<EntityPrefab> GetLoadedPrefabEntity(std::string* error = nullptr) const;

    // One of the 14 ordinary enemy kinds, drawn uniformly.
    static TYPE GetRandomEnemy();

    bool RequiresResolvedReferences() const override { return true; }
    void Serialize(Brasswick::Engine::Archive& archive) override;

    // "Type 'name'", for messages.
    std::string Describe() const;
};

} // namespace Cindral::Dungeon::Entities
