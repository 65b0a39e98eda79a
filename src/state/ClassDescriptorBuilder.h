#pragma once

#include "state/ComplexStateModelDescriptor.h"
#include "state/TransientFlag.h"
#include "state/TypeDescriptorBindingProvider.h"
#include "state/VersionedTypeDescriptorBuilder.h"

#include <type_traits>

// Declares a class descriptor step by step: type name, members in stored order, member flags.
// D is ClassDescriptor<X> or ComplexStateModelDescriptor<X>.
template <class X, class D = ClassDescriptor<X>>
class ClassDescriptorBuilder : public VersionedTypeDescriptorBuilder<ClassDescriptorBuilder<X, D>, X, D>
{
public:
    explicit ClassDescriptorBuilder(juce::String storedTypeName)
        : classDescriptor(new D()), outermost(classDescriptor), typeName(std::move(storedTypeName))
    {
    }

    ~ClassDescriptorBuilder() override = default;

    ClassDescriptorBuilder(ClassDescriptorBuilder const&) = delete;
    ClassDescriptorBuilder& operator=(ClassDescriptorBuilder const&) = delete;

    // A member stored in a field, described by T's shared descriptor.
    template <class T>
    ClassDescriptorBuilder& addMember(juce::String key, T X::*field)
    {
        return addMember(std::move(key), field, TypeDescriptorBindingProvider<T>::getTypeDescriptor());
    }

    // A member stored in a field, described by a descriptor that outlives this class descriptor.
    template <class T>
    ClassDescriptorBuilder& addMember(juce::String key, T X::*field, TypeDescriptor const& typeDescriptor)
    {
        auto& added = add(std::make_unique<typename ClassDescriptor<X>::template Member<T>>(
            std::move(key), typeDescriptor, field, *classDescriptor));
        if constexpr (std::is_base_of_v<ComplexStateModelDescriptorBase, D>)
            classDescriptor->addMemberProvider(
                std::make_unique<typename D::template MemberProvider<T>>(field, added));
        return *this;
    }

    // A member read and written through a getter and a setter.
    template <class T>
    ClassDescriptorBuilder& accessor(juce::String key, TypeDescriptor const& type,
                                     typename ClassDescriptor<X>::template AccessorMember<T>::Getter getter,
                                     typename ClassDescriptor<X>::template AccessorMember<T>::Setter setter)
    {
        add(std::make_unique<typename ClassDescriptor<X>::template AccessorMember<T>>(
            std::move(key), type, std::move(getter), std::move(setter), *classDescriptor));
        return *this;
    }

    // A subclass's first step: the base class's members, in the base's order, so that the subclass's own
    // members continue the base's indexes.
    template <class Base>
    ClassDescriptorBuilder& consumeToSubclassDescriptor()
    {
        Base::buildClassDescriptor(*this);
        return *this;
    }

    // Flags the member added by the step just before as transient.
    ClassDescriptorBuilder& markTransient()
    {
        jassert(lastMember != nullptr); // must follow a member step
        if (lastMember != nullptr)
            lastMember->addFlag(TransientFlag::get());
        return *this;
    }

    // Hands the finished descriptor to the caller; the builder no longer owns it.
    std::unique_ptr<TypeDescriptor> build()
    {
        finishMember();
        if (typeName.isNotEmpty())
            classDescriptor->setTypeName(typeName);
        return std::move(outermost);
    }

    D& getClassDescriptor() { return *classDescriptor; }

protected:
    // Runs before each further declaration step that ends the current member, and in build.
    void finishMember() override { lastMember = nullptr; }

    D* classDescriptor;
    std::unique_ptr<TypeDescriptor> outermost;
    juce::String typeName;

private:
    friend class VersionedTypeDescriptorBuilder<ClassDescriptorBuilder, X, D>;

    AbstractMember& add(std::unique_ptr<AbstractMember> newMember)
    {
        auto& added = classDescriptor->adoptMember(std::move(newMember));
        classDescriptor->addMember(added);
        lastMember = &added;
        return added;
    }

    AbstractMember* lastMember = nullptr;
};
