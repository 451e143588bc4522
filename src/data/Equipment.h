#pragma once

#include "platform/content/ContentAsset.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <typeinfo>
#include <vector>

namespace Cindral::Dungeon::Data {

class EquipmentBehaviourAttributable;
class EquipmentBehaviourBreakable;
class EquipmentBehaviourConsumable;
class EquipmentBehaviourDescription;
class EquipmentBehaviourIcon;
class EquipmentBehaviourMainBar;
class EquipmentBehaviourModelCustomize;
class EquipmentBehaviourOwnerAttributeModifier;
class EquipmentBehaviourOwnerBuffable;
class EquipmentBehaviourOwnerPlayerBuffable;
class EquipmentBehaviourPrice;
class EquipmentBehaviourSkillable;
class EquipmentBehaviourTag;
class EquipmentBehaviourVessant;
class IEquipmentBehaviour;
class IEquipmentBehaviourCustom;

// An equipment asset: a bag of optional behaviours, each written inline in the asset's file as
// {"$type": "EquipmentBehaviourVessant", "maxCapacity": 3}. Items copy them (EquipmentInstance);
// the asset never changes in play.
class Equipment : public Brasswick::Engine::ContentAsset {
public:
    // The fixed behaviour fields, before `customs`.
    static constexpr std::size_t fixedBehaviours = 14;

    Equipment();
    ~Equipment() override;

    std::shared_ptr<EquipmentBehaviourDescription> description;
    std::shared_ptr<EquipmentBehaviourMainBar> mainBar;
    std::shared_ptr<EquipmentBehaviourIcon> icons;
    std::shared_ptr<EquipmentBehaviourSkillable> skills;
    std::shared_ptr<EquipmentBehaviourAttributable> attributes;
    std::shared_ptr<EquipmentBehaviourTag> tag;
    std::shared_ptr<EquipmentBehaviourVessant> vessant;
    std::shared_ptr<EquipmentBehaviourConsumable> consumable;
    std::shared_ptr<EquipmentBehaviourBreakable> breakable;
    std::shared_ptr<EquipmentBehaviourOwnerAttributeModifier> ownerAttributes;
    std::shared_ptr<EquipmentBehaviourOwnerBuffable> ownerBuffable;
    std::shared_ptr<EquipmentBehaviourOwnerPlayerBuffable> ownerPlayerBuffable;
    // May hold the commander's subclass.
    std::shared_ptr<EquipmentBehaviourModelCustomize> modelCustomize;
    std::shared_ptr<EquipmentBehaviourPrice> price;
    // Further behaviours of the custom family.
    std::vector<std::shared_ptr<IEquipmentBehaviourCustom>> customs;

    // Entry i of the behaviour sequence: the fixed fields in declaration order (empty ones as
    // null), then `customs`.
    std::shared_ptr<IEquipmentBehaviour> GetBehaviourAt(std::size_t index) const;
    std::size_t BehaviourCount() const { return fixedBehaviours + customs.size(); }

    // Every entry of the behaviour sequence, empties included; lazy and allocation-free.
    class BehaviourWalk {
    public:
        class iterator {
        public:
            using iterator_category = std::input_iterator_tag;
            using value_type = std::shared_ptr<IEquipmentBehaviour>;
            using difference_type = std::ptrdiff_t;
            using reference = const value_type&;
            using pointer = const value_type*;

            iterator() = default;
            iterator(const Equipment* asset, std::size_t index) : asset(asset), index(index) { Load(); }

            reference operator*() const { return current; }
            pointer operator->() const { return &current; }
            iterator& operator++()
            {
                ++index;
                Load();
                return *this;
            }
            void operator++(int) { ++*this; }
            bool operator==(const iterator& other) const { return Done() == other.Done(); }

        private:
            bool Done() const { return asset == nullptr || index >= asset->BehaviourCount(); }
            void Load() { current = Done() ? nullptr : asset->GetBehaviourAt(index); }

            const Equipment* asset = nullptr;
            std::size_t index = 0;
            value_type current;
        };

        explicit BehaviourWalk(const Equipment& asset) : asset(&asset) {}
        iterator begin() const { return iterator(asset, 0); }
        iterator end() const { return iterator(); }

    private:
        const Equipment* asset;
    };
    BehaviourWalk GetBehaviours() const { return BehaviourWalk(*this); }

    // The first behaviour of exactly that class (empties skipped), or null.
    std::shared_ptr<IEquipmentBehaviour> Get(const std::type_info& kind) const;
    template <class T>
    std::shared_ptr<T> Get() const
    {
        return std::dynamic_pointer_cast<T>(Get(typeid(T)));
    }

    std::string_view TypeName() const override { return "Equipment"; }
    // An item whose skill, buff or drone is missing cannot be made: the asset is not loaded.
    bool RequiresResolvedReferences() const override { return true; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
