#pragma once

// The second base of every simple model, typed on its value; it holds no operations of its own.
template <class T, class = void>
class SimpleStateModelOperationSet
{
public:
    virtual ~SimpleStateModelOperationSet() = default;
};
