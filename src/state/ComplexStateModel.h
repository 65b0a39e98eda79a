#pragma once

#include "state/DirectComplexStateModifier.h"
#include "state/StateModel.h"

#include <vector>

class AbstractMember;
class ComplexStateModelDescriptorBase;

// A state model whose members are state models, listed by its class descriptor. The members are parts
// of the concrete model object; the list of them is resolved on first need and kept.
class ComplexStateModel : public StateModel
{
public:
    struct Member
    {
        StateModel* model;
        AbstractMember const* descriptor;
    };

    ComplexStateModel();
    ~ComplexStateModel() override;

    // Covers the model and every model below it.
    std::pair<std::uint32_t, std::uint32_t> getIdRange() const override;
    StateModelModifier& getDirectModifier() override;
    // A new empty instance assigned from this one through its installed modifier; null when the class
    // makes no empty instance.
    std::unique_ptr<StateModel> clone() const override;
    void visitMembers(StateModelVisitor& visitor) override;

    // In descriptor order.
    std::vector<Member> const& getMembers() const;

protected:
    // Null for a class that cannot be made without arguments.
    virtual std::unique_ptr<ComplexStateModel> createEmptyInstance() const = 0;
    virtual ComplexStateModelDescriptorBase const& getComplexDescriptor() const = 0;
    // The object the descriptor's member providers reach the members from: this model as the class the
    // descriptor describes.
    virtual void const* getSelf() const = 0;

private:
    mutable bool membersResolved = false;
    mutable std::vector<Member> members;
    DirectComplexStateModifier directModifier{*this};
};
