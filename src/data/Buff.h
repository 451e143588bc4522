#pragma once

#include "blackbox/BlackboxText.h"
#include "data/IBuff.h"
#include "platform/content/ContentAsset.h"
#include "saves/IObjectUnique.h"

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace Brasswick::Localization {
class ILocalizable;
}
namespace Cindral::Dungeon::Entities {
class INodeBuffable;
}

namespace Cindral::Dungeon::Data {

class Attribute;
class BuffIconData;
class IBuffConstraint;

// A saved status effect: target constraints, attribute modifiers, a turn count and the rule
// that shortens it, a use count, an add chance and localised texts. A plain Buff only carries
// modifiers; kinds derive through BuffClass. Templates are content (files of their own, or written inside the asset that gives
// them); every add stores a clone, which keeps the template's GUID: buffs compare by GUID, and
// a holder tells its copies apart by `instanceNumber`. A template loaded from content is saved
// by reference, a held copy in full.
class Buff : public Brasswick::Engine::ContentAsset, public Saves::IObjectUnique, public virtual IBuff {
public:
    enum class DECREASE_BEHAVIOUR : std::int32_t {
        END_TURN = 0,
        FULL_TURN = 1,
        ALL_TURN = 2,
        BASE_ATTACK = 3,
        BEGIN_TURN = 4,
        TIMELINE_TURN = 5,
    };
    static bool IsValidDecreaseBehaviour(DECREASE_BEHAVIOUR value);

    Buff();
    ~Buff() override;

    std::vector<std::shared_ptr<IBuffConstraint>> constraints;
    std::vector<std::shared_ptr<Attribute>> modifiers;
    int nbTurn = 0;
    DECREASE_BEHAVIOUR decreaseBehaviour = DECREASE_BEHAVIOUR::END_TURN;
    int nbUse = 0;
    bool hasAddPercent = false;
    int percentAdd = 0;
    int instanceNumber = 0;
    bool hasDescription = false;
    std::string buffName;
    // Shared by a template and its clones.
    std::shared_ptr<Brasswick::Localization::ILocalizable> buffDescription;
    std::shared_ptr<BuffIconData> buffIconData;
    // Run-time only: whether the description item has been bound to this buff.
    bool descriptionInitialized = false;

    // Identity: the GUID, made on first request when empty; equality and hash by GUID.
    Brasswick::Engine::Guid GetGuid() override;
    bool Equals(const Buff& other) const { return this == &other || guid == other.guid; }
    std::size_t GetHashCode() const;
    // The class name, a blank and the GUID.
    std::string ToString() const;

    Buff& GetBuff() override { return *this; }

    // Same class and GUID, cloned constraints and modifiers, counters copied, the description
    // item (bound to the clone) and icon shared, `descriptionInitialized` false. Kinds with
    // fields of their own override it, call it first, then copy theirs.
    virtual std::shared_ptr<Buff> Clone() const;
    template <class T>
    std::shared_ptr<T> CloneAs() const
    {
        return std::static_pointer_cast<T>(Clone());
    }
    using ContentAsset::Clone;

    // Whether `other` is an object of this buff's class or of a class derived from it.
    virtual bool IsClassOf(const Buff& /*other*/) const { return true; }
    // Whether this buff's class is `kind` or derives from it.
    virtual bool IsInstanceOf(const std::type_info& kind) const { return kind == typeid(Buff); }
    std::string_view TypeName() const override { return "Buff"; }

    // The tick of the turn count, shared by the ticking tasks: a permanent buff (`nbTurn` -1)
    // and the kinds that no tick lowers (ALL_TURN, TIMELINE_TURN) are left as they are;
    // otherwise `nbTurn` drops by one. True when that brought it to exactly 0: the caller then
    // removes the buff. So 0 becomes -1 and stays for good, and -2 and below never end.
    bool Tick();

    // True when no constraint (nulls skipped) answers false.
    bool CanTarget(Entities::INodeBuffable* node) const;
    const std::vector<std::shared_ptr<Attribute>>& GetModifiers() const { return modifiers; }
    // Appends, without sorting or cloning.
    void AddModifier(std::shared_ptr<Attribute> modifier);
    bool ShowInUi() const { return hasDescription; }
    std::string GetName() const;
    // Empty without a description item; else binds the item to this buff (every call: the item
    // is shared with every clone) and gives its translation with its parameters filled.
    std::string GetDescription();
    // The icon's sprite path, or null without icon data.
    const std::string* GetIcon() const;

    // A held copy is written in full; a template that content loaded, by reference.
    bool WrittenAsReference() const override { return IsLoadedDefinition(); }

    // The description item is saved when it is a BuffI2LocItem. `buffIconData` is written only
    // when there is an icon, so a save that names an icon asset the game no longer has (the
    // field is there but reads null) fails, while a buff without icon reads as one. A template
    // read from content whose ticks never end it (`nbTurn` 0, or -2 and below) loads with a
    // warning naming it.
    void Serialize(Brasswick::Engine::Archive& archive) override;
    void OnAfterDeserialize() override;

protected:
    // A new object of the run-time class; BuffClass provides it for the kinds.
    virtual std::shared_ptr<Buff> NewInstance() const { return std::make_shared<Buff>(); }

private:
    void SerializeDescription(Brasswick::Engine::Archive& archive);
    void SerializeIcon(Brasswick::Engine::Archive& archive);
    void WarnEndlessTemplate() const;
};

// Derive a buff kind as `class BuffDisable : public BuffClass<BuffDisable>` (or
// `BuffClass<Derived, Base>` below another kind): it supplies the construction the clone
// needs, the class test and the content type name (the class name).
template <class Derived, class Base = Buff>
class BuffClass : public Base {
public:
    std::string_view TypeName() const override
    {
        static const std::string name = Blackbox::BlackboxText::TypeName(typeid(Derived));
        return name;
    }
    bool IsClassOf(const Buff& other) const override { return dynamic_cast<const Derived*>(&other) != nullptr; }
    bool IsInstanceOf(const std::type_info& kind) const override
    {
        return kind == typeid(Derived) || Base::IsInstanceOf(kind);
    }

protected:
    std::shared_ptr<Buff> NewInstance() const override { return std::make_shared<Derived>(); }
};

} // namespace Cindral::Dungeon::Data
