/*
 * Lists a complex model's members lazily from its descriptor's member providers, and builds the id
 * range, visiting and cloning on that list.
 */
#include "state/ComplexStateModel.h"

#include "state/AbstractMember.h"
#include "state/ComplexStateModelDescriptorBase.h"
#include "state/StateModelVisitor.h"

#include <algorithm>

ComplexStateModel::ComplexStateModel() = default;

ComplexStateModel::~ComplexStateModel() = default;

std::pair<std::uint32_t, std::uint32_t> ComplexStateModel::getIdRange() const
{
    auto const first = getId();
    auto const& all = getMembers();
    // A model without members covers only its own id: id 7 gives [7,8).
    if (all.empty())
        return {first, first + 1};
    // The end of the last member's range closes the whole subtree: owner 7 whose last member spans
    // [10,12) gives [7,12).
    return {first, std::max(first, all.back().model->getIdRange().second)};
}

StateModelModifier& ComplexStateModel::getDirectModifier()
{
    return directModifier;
}

std::unique_ptr<StateModel> ComplexStateModel::clone() const
{
    auto copy = createEmptyInstance();
    if (copy != nullptr)
        copy->getModifier().assignFrom(*this, StateUpdateContext{});
    return copy;
}

void ComplexStateModel::visitMembers(StateModelVisitor& visitor)
{
    for (auto const& member : getMembers())
    {
        auto const& memberName = member.descriptor->getName();
        // leave runs even when enter declines to descend, so every enter gets a matching leave.
        if (visitor.enter(*member.model, memberName, member.descriptor))
            member.model->visitMembers(visitor);
        visitor.leave(*member.model, memberName, member.descriptor);
    }
}

std::vector<ComplexStateModel::Member> const& ComplexStateModel::getMembers() const
{
    if (!membersResolved)
    {
        membersResolved = true;
        // The providers hand out the members as parts of this very object.
        auto* self = const_cast<void*>(getSelf());
        // One entry per provider, in provider order, pairing the member model reached from self
        // with its member descriptor.
        for (auto const* provider : getComplexDescriptor().getMemberProviders())
            members.push_back({&provider->getModel(self), &provider->getMember()});
    }
    return members;
}
