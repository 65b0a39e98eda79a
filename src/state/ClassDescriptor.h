/*
 * Describes a record class X to the value walkers. A field member is reached in place through a
 * pointer to member. An accessor member is copied out through a getter and written back through a
 * setter. ownedMembers keeps the adopted members alive as long as the descriptor. acquireValue and
 * releaseValue go in pairs, because an accessor's acquired value is a heap copy while a field's is
 * the field itself.
 */
#pragma once

#include "state/ComplexTypeDescriptor.h"
#include "state/DescribedValue.h"
#include "state/ValueVisitor.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

// The descriptor of a record class X whose members are fields or getter and setter pairs.
template <class X>
class ClassDescriptor : public ComplexTypeDescriptor
{
public:
    // A member stored in a field of X.
    template <class T>
    class Member final : public AbstractMember
    {
    public:
        Member(juce::String key, TypeDescriptor const& memberType, T X::*memberField,
               ComplexTypeDescriptor const& ownerType)
            : AbstractMember(std::move(key), memberType, ownerType), field(memberField)
        {
        }

        void visitValue(ValueVisitor& visitor, void* ownerValue) const override
        {
            visitor.visitMember(*this, acquireValue(ownerValue));
        }

        void* acquireValue(void* ownerValue) const override
        {
            // The pointer returned points into the owner object itself, so releaseValue has
            // nothing to free.
            return describedPointerTo(static_cast<X*>(m_caster(ownerValue))->*field);
        }

        void releaseValue(void*) const override {}

    private:
        T X::*field;
    };

    // A member read through a getter and written back through a setter, visited as a temporary.
    template <class T>
    class AccessorMember final : public AbstractMember
    {
    public:
        using Getter = std::function<T(X const&)>;
        using Setter = std::function<void(X&, T const&)>;

        AccessorMember(juce::String key, TypeDescriptor const& memberType, Getter getterToUse,
                       Setter setterToUse, ComplexTypeDescriptor const& ownerType)
            : AbstractMember(std::move(key), memberType, ownerType), getter(std::move(getterToUse)),
              setter(std::move(setterToUse))
        {
        }

        void visitValue(ValueVisitor& visitor, void* ownerValue) const override
        {
            auto& object = *static_cast<X*>(ownerValue);
            auto temporary = getter(object);
            visitor.visitMember(*this, describedPointerTo(temporary));
            // Only decoding and updating visitors may change the temporary, so only they write it
            // back; any other walk never calls the setter.
            if (visitor.isDecoding() || visitor.isUpdating())
                setter(object, temporary);
        }

        void* acquireValue(void* ownerValue) const override
        {
            // A heap copy, which must be handed back to releaseValue to be freed.
            return new T(getter(*static_cast<X const*>(ownerValue)));
        }

        void releaseValue(void* pointer) const override { delete static_cast<T*>(pointer); }

    private:
        Getter getter;
        Setter setter;
    };

    ClassDescriptor() = default;

    // Null for a class that cannot be made without arguments.
    void* createInstance() const override
    {
        if constexpr (std::is_default_constructible_v<X>)
            return new X();
        else
            return nullptr;
    }

    TypeDescriptor const* getSubtypeDescriptor(void const* value) const override
    {
        return value == nullptr ? nullptr : getSubtypeDescriptorOf(*static_cast<X const*>(value));
    }

    // No class here has described subtypes: a subclass descriptor describes the whole subclass.
    TypeDescriptor const* getSubtypeDescriptorOf(X const&) const { return nullptr; }

    bool isEmptyValue(void const* value) const override
    {
        // A null value counts as not empty.
        return value != nullptr && isEmptyValue(*static_cast<X const*>(value));
    }

    virtual bool isEmptyValue(X const&) const { return false; }

    AbstractMember& adoptMember(std::unique_ptr<AbstractMember> member)
    {
        ownedMembers.push_back(std::move(member));
        // The returned reference stays valid as the vector grows, because the vector holds
        // pointers to the members and not the members themselves.
        return *ownedMembers.back();
    }

private:
    std::vector<std::unique_ptr<AbstractMember>> ownedMembers;
};
