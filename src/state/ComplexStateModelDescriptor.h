/*
 * Describes a composite state model class X and owns one MemberProvider per member, each of which
 * reaches that member's model from an untyped pointer to an X. Providers are added in order
 * through addMemberProvider, and getMemberProviders returns them as plain pointers in that same
 * order. Those pointers stay valid only while the descriptor lives, because it holds the providers
 * by unique_ptr.
 */
#pragma once

#include "state/ClassDescriptor.h"
#include "state/ComplexStateModelDescriptorBase.h"

// The class descriptor of a composite state model, whose members are state models.
template <class X>
class ComplexStateModelDescriptor : public ClassDescriptor<X>, public ComplexStateModelDescriptorBase
{
public:
    template <class T>
    class MemberProvider final : public ComplexStateModelMemberProvider
    {
    public:
        MemberProvider(T X::*memberField, AbstractMember const& memberDescriptor)
            : field(memberField), member(memberDescriptor)
        {
        }

        AbstractMember const& getMember() const override { return member; }

        // The pointer-to-member turns the untyped composite back into an X and selects the member,
        // so T must be StateModel or derive from it for the reference to bind.
        StateModel& getModel(void* composite) const override { return static_cast<X*>(composite)->*field; }

        StateModel const& getModel(void const* composite) const override
        {
            return static_cast<X const*>(composite)->*field;
        }

    private:
        T X::*field;
        // Held by reference, so the member descriptor must outlive this provider.
        AbstractMember const& member;
    };

    std::vector<ComplexStateModelMemberProvider const*> getMemberProviders() const override
    {
        std::vector<ComplexStateModelMemberProvider const*> providers;
        for (auto& provider : memberProviders)
            providers.push_back(provider.get());
        return providers;
    }

    void addMemberProvider(std::unique_ptr<ComplexStateModelMemberProvider> provider)
    {
        memberProviders.push_back(std::move(provider));
    }

private:
    std::vector<std::unique_ptr<ComplexStateModelMemberProvider>> memberProviders;
};
