#pragma once

class ValueVisitor;

// A described variable inside an owning value: a class member.
class VariableDescriptor
{
public:
    virtual ~VariableDescriptor() = default;

    virtual void visit(ValueVisitor& visitor, void* owner) const = 0;
    // A pointer to the member's value inside the owner, or to a copy of it; give it back through
    // releaseValuePointer.
    virtual void* valuePointer(void* owner) const = 0;
    virtual void releaseValuePointer(void* pointer) const = 0;
};
