#pragma once

#include "platform/serialization/Serializable.h"
#include "platform/util/Guid.h"

#include <memory>
#include <string>
#include <string_view>

namespace Brasswick::Engine {

class Serializer;

// Base of content definitions (units, skills, missions, ...): shared, read-only data owned by
// the content registry and identified by GUID. Records that refer to an asset hold a
// std::shared_ptr to it; the serializer writes such a reference by position in the external
// reference list (saves) or as the GUID text (content files), never inline.
class ContentAsset : public Serializable {
public:
    Guid guid;
    std::string name;

    // The name the asset type is registered under; the "type" of its content files.
    virtual std::string_view TypeName() const = 0;

    // Declares "guid" and "name"; derived assets call it first, then declare their own fields.
    void Serialize(Archive& archive) override;

    // A deep copy made through the serializer: same type, same GUID and values; objects it owns
    // are copied, assets it refers to are shared. Null on failure, with the cause in `error`.
    virtual std::shared_ptr<ContentAsset> Clone(const Serializer& serializer, std::string* error = nullptr);

    // True for assets that are unusable with a dangling reference (a definition whose skill or
    // equipment is missing): the registry then drops the asset instead of leaving the field null.
    virtual bool RequiresResolvedReferences() const { return false; }
};

} // namespace Brasswick::Engine
