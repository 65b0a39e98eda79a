#pragma once

class AbstractMember;
class StateModel;

// Reaches one member model of a composite state model.
class ComplexStateModelMemberProvider
{
public:
    virtual ~ComplexStateModelMemberProvider() = default;

    virtual AbstractMember const& getMember() const = 0;
    // composite points to the composite model object the descriptor describes.
    virtual StateModel& getModel(void* composite) const = 0;
    virtual StateModel const& getModel(void const* composite) const = 0;
};
