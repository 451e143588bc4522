#pragma once

#include "platform/content/ContentAsset.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Entities {

// A faction and its relation table, from which every friend-or-foe test starts.
class Faction : public Brasswick::Engine::ContentAsset {
public:
    enum class TYPE { NEUTRAL = 0, CINDRAL = 1, VEXIL = 2, KYRATHI = 3 };
    enum class RELATION_TYPE { NONE = 0, SAME = 1, HOSTILE = 2, NEUTRAL = 3, FRIEND = 4 };

    struct FactionRelation {
        std::shared_ptr<Faction> otherFaction;
        RELATION_TYPE relation = RELATION_TYPE::NONE;

        void Serialize(Brasswick::Engine::Archive& archive);
    };

    // Written "factionType" in content files, where "type" names the asset kind.
    TYPE type = TYPE::NEUTRAL;
    std::string displayName;
    std::string description;
    std::vector<FactionRelation> relations;

    // The relation of the first entry naming `other`; NONE when none does, so a faction is not
    // SAME to itself unless its table says so.
    RELATION_TYPE Compare(const Faction* other) const;

    std::string_view TypeName() const override { return "Faction"; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
    // A loaded faction whose table does not name it warns, naming it (not SAME to itself, and
    // likely by mistake).
    void OnLoaded() override;
    // A relation naming a faction that is not there fails the load of the faction.
    bool RequiresResolvedReferences() const override { return true; }

    static bool IsValid(TYPE value);
    static bool IsValid(RELATION_TYPE value);
};

} // namespace Cindral::Dungeon::Entities
