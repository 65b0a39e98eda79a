#pragma once

#include <optional>

class ValueAdapter;

// How the editor finds the host parameter behind a control: an explicit index, else the parameter bound
// to the same state as the control's value adapter.
class ParameterControl
{
public:
    virtual ~ParameterControl() = default;

    virtual std::optional<int> getParameterIndex() const = 0;
    virtual ValueAdapter* getParameterValueAdapter() const = 0;
};
