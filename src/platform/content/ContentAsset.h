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
//
// The registry owns the definitions it loaded together, as one store: what Find hands out
// shares the whole store, while a reference from one loaded definition to another owns
// nothing. So a definition may name itself, or a ring of definitions each other, and all of
// them are freed once the registry and every asset it handed out are gone. A reference read
// out of a definition is valid while that is so; a copy or a save owns what it refers to.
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

    // Called once by the registry on each asset a load kept, after every reference resolved:
    // for checks of authored content that warn (a field read may run several times per load).
    virtual void OnLoaded() {}
    // Called by the registry on each asset of its store as the registry goes away. Run-time
    // objects an asset made from other definitions (copies of skills, units) own the store, so
    // an asset that keeps such objects lets go of them here; else the store would hold itself.
    virtual void OnUnloaded() {}

    // Whether a record that holds this asset writes a reference to it (the default) or the
    // asset in full, like any record. Kinds whose run-time copies are saved state (a unit's
    // held copy of a template) answer false for those copies; the reader then builds the object
    // from its "$type" like any record.
    virtual bool WrittenAsReference() const { return true; }

    // A handle to `asset` that owns nothing: the form of references between loaded definitions.
    static std::shared_ptr<ContentAsset> Reference(const std::shared_ptr<ContentAsset>& asset);
    // An owning pointer for any handle: to a loaded definition, one that shares its registry's
    // store; to anything else, the handle itself.
    static std::shared_ptr<ContentAsset> Owning(const std::shared_ptr<ContentAsset>& handle);

protected:
    // True for an asset a registry loaded (and handed out), false for a copy or an object built
    // in code or embedded in another asset's file.
    bool IsLoadedDefinition() const { return !store.keeper.expired(); }

private:
    friend class ContentRegistry;

    // The store of the registry that loaded this asset; copying an asset does not copy it, a
    // copy belongs to no store.
    struct Store {
        Store() = default;
        Store(const Store&) {}
        Store& operator=(const Store&) { return *this; }
        std::weak_ptr<const void> keeper;
    };
    Store store;
};

} // namespace Brasswick::Engine
