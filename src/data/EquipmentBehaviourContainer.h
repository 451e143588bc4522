#pragma once

#include "data/IEquipmentBehaviour.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <typeinfo>
#include <vector>

namespace Cindral::Dungeon::Data {

// The behaviour copies of one item, in the order of its asset. Get finds by exact class; the
// "is a T" operations (Gets and Remove of a kind) take subclasses too.
class EquipmentBehaviourContainer {
public:
    using Behaviours = std::vector<std::shared_ptr<IEquipmentBehaviour>>;

    // A null behaviour is not added.
    void Add(std::shared_ptr<IEquipmentBehaviour> behaviour);
    void Clear() { behaviours.clear(); }
    const Behaviours& Gets() const { return behaviours; }

    // A new list of every behaviour that is a T, in order.
    template <class T>
    std::vector<std::shared_ptr<T>> Gets() const
    {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& behaviour : behaviours) {
            if (auto typed = std::dynamic_pointer_cast<T>(behaviour)) found.push_back(std::move(typed));
        }
        return found;
    }

    // The first behaviour of exactly that class, or null.
    std::shared_ptr<IEquipmentBehaviour> Get(const std::type_info& kind) const;
    template <class T>
    std::shared_ptr<T> Get() const
    {
        return std::dynamic_pointer_cast<T>(Get(typeid(T)));
    }

    // Removes every behaviour that is a T.
    template <class T>
    void Remove()
    {
        RemoveIf([](const IEquipmentBehaviour& behaviour) { return dynamic_cast<const T*>(&behaviour) != nullptr; });
    }
    void RemoveIf(bool (*matches)(const IEquipmentBehaviour&));

    // Every behaviour's additional skills, behaviours in order and each one's skills in its
    // order; lazy and allocation-free.
    class SkillWalk {
    public:
        class iterator {
        public:
            using iterator_category = std::input_iterator_tag;
            using value_type = std::shared_ptr<ISkill>;
            using difference_type = std::ptrdiff_t;
            using reference = const std::shared_ptr<ISkill>&;
            using pointer = const std::shared_ptr<ISkill>*;

            iterator() = default;
            iterator(const Behaviours* list, std::size_t behaviour) : list(list), behaviour(behaviour) { Settle(); }

            reference operator*() const { return Skills()[skill]; }
            pointer operator->() const { return &Skills()[skill]; }
            iterator& operator++()
            {
                ++skill;
                Settle();
                return *this;
            }
            void operator++(int) { ++*this; }
            bool operator==(const iterator& other) const { return Done() == other.Done(); }

        private:
            bool Done() const { return list == nullptr || behaviour >= list->size(); }
            const std::vector<std::shared_ptr<ISkill>>& Skills() const { return (*list)[behaviour]->GetAdditionalSkills(); }
            // Moves to the next skill, skipping behaviours without any (and null entries).
            void Settle()
            {
                while (!Done()) {
                    if ((*list)[behaviour] && skill < Skills().size()) return;
                    ++behaviour;
                    skill = 0;
                }
            }

            const Behaviours* list = nullptr;
            std::size_t behaviour = 0;
            std::size_t skill = 0;
        };

        explicit SkillWalk(const Behaviours& list) : list(&list) {}
        iterator begin() const { return iterator(list, 0); }
        iterator end() const { return iterator(); }

    private:
        const Behaviours* list;
    };
    SkillWalk GetAdditionalSkills() const { return SkillWalk(behaviours); }

private:
    Behaviours behaviours;
};

} // namespace Cindral::Dungeon::Data
