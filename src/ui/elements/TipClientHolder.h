#pragma once

class TipClient;

// A component that may carry a tip; an inner holder with a client speaks for itself over its parents.
class TipClientHolder
{
public:
    virtual ~TipClientHolder() = default;

    virtual TipClient* getTipClient() const = 0;
};
