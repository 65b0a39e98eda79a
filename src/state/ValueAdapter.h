#pragma once

#include "state/StateListener.h"
#include "state/StateUpdateContext.h"

#include <juce_core/juce_core.h>

#include <functional>
#include <memory>

class StateModel;

// Indexed and normalised access to a simple state with a default, with a text for each step; what
// controls and host parameters work with.
class ValueAdapter
{
public:
    using ContextCallback = std::function<void(ValueAdapter&, StateUpdateContext)>;
    using Callback = std::function<void(ValueAdapter&)>;

    virtual ~ValueAdapter() = default;

    virtual bool isContinuous() const = 0;
    // A listener calling back on every notification of the state; with callNow also once at once.
    virtual std::unique_ptr<StateListener> createValueAdapterListener(bool callNow,
                                                                      ContextCallback callback) = 0;
    std::unique_ptr<StateListener> createAdapterListener(bool callNow, Callback callback);
    virtual int getNumValues() const = 0;
    virtual float getDefaultNormalisedValue() const = 0;
    virtual float getNormalisedValue() const = 0;
    virtual void setNormalisedValue(float position, StateUpdateContext const& context) = 0;
    virtual juce::String getTextForNormalisedValue(float position) const = 0;
    virtual int getDefaultIndex() const = 0;
    virtual int getIndex() const = 0;
    virtual void setIndex(int index, StateUpdateContext const& context) = 0;
    virtual int getNextIndex() const = 0;
    virtual int getPreviousIndex() const = 0;
    virtual juce::String getTextForIndex(int index) const = 0;
    virtual void beginChangeGesture() = 0;
    virtual void endChangeGesture() = 0;
    virtual juce::String getValueText() const = 0;
    virtual StateModel& getStateModel() = 0;
};
