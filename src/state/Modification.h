#pragma once

// A recorded change that can be applied to a target through a modifier.
template <class Modifier, class Context>
class Modification
{
public:
    virtual ~Modification() = default;

    virtual void apply(Modifier& target, Context const& context) const = 0;
};
