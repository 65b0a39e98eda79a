#pragma once

class ValueVisitor;

// A described variable inside an owning value: a class member.
class VariableDescriptor
{
public:
    virtual ~VariableDescriptor() = default;

    virtual void visitValue(ValueVisitor& visitor, void* owner) const = 0;
    // A pointer to the member's value inside the owner, or to a copy of it; give it back through
    // releaseValue.
    virtual void* acquireValue(void* owner) const = 0;
    virtual void releaseValue(void* pointer) const = 0;
};
