#pragma once

// Test-only asset types matching the sample files in tests/content/testing/definitions/samples/
// (a content set of their own: the game's content does not know these types).

#include "platform/content/ContentAsset.h"
#include "platform/serialization/Archive.h"
#include "platform/util/Color.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace SampleDefinitions {

using namespace Brasswick::Engine;

class SampleFactionDefinition : public ContentAsset {
public:
    Color banner;
    std::string_view TypeName() const override { return "SampleFactionDefinition"; }
    void Serialize(Archive& ar) override
    {
        ContentAsset::Serialize(ar);
        ar.Field("banner", banner);
    }
};

class SampleUnitDefinition : public ContentAsset {
public:
    int health = 0;
    std::vector<std::string> abilities;
    std::shared_ptr<SampleFactionDefinition> faction;
    std::shared_ptr<SampleUnitDefinition> upgrade;
    std::string_view TypeName() const override { return "SampleUnitDefinition"; }
    void Serialize(Archive& ar) override
    {
        ContentAsset::Serialize(ar);
        ar.Field("health", health);
        ar.Field("abilities", abilities);
        ar.Field("faction", faction);
        ar.Field("upgrade", upgrade);
    }
};

// A kind that is unusable with a dangling reference.
class SampleSquadDefinition : public ContentAsset {
public:
    std::shared_ptr<SampleUnitDefinition> leader;
    std::shared_ptr<SampleSquadDefinition> reserve;
    std::string_view TypeName() const override { return "SampleSquadDefinition"; }
    bool RequiresResolvedReferences() const override { return true; }
    void Serialize(Archive& ar) override
    {
        ContentAsset::Serialize(ar);
        ar.Field("leader", leader);
        ar.Field("reserve", reserve);
    }
};

} // namespace SampleDefinitions
