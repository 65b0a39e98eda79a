/*
 * Maps a float state onto the normalised and indexed views of a setting. The normalised value is
 * the stored value unchanged. The index view treats it as two steps through IndexedSteps, so
 * positions below 0.5 are index 0 and the rest are index 1. Index writes go back through
 * setNormalisedValue, which stores through the modifier with the caller's context completed by the
 * state's default context. Gestures are sent as touches that carry only a sub-kind.
 */
#pragma once

#include "state/FloatStateStringConverter.h"
#include "state/IndexedSteps.h"
#include "state/SimpleStateModelWithDefault.h"

// A continuous setting: the stored value is the normalised position itself (0..1 by convention, not
// enforced). Seen by index it has two steps, below and from one half.
template <class T>
class FloatBasedState : public SimpleStateModelWithDefault<T, FloatStateStringConverter>
{
    using Base = SimpleStateModelWithDefault<T, FloatStateStringConverter>;

public:
    FloatBasedState(T valueAndDefault, std::shared_ptr<FloatStateStringConverter const> converterToUse)
        : Base(valueAndDefault, std::move(converterToUse))
    {
    }

    bool isContinuous() const override { return true; }
    int getNumValues() const override { return 2; }

    float getDefaultNormalisedValue() const override { return this->getDefaultValue(); }
    float getNormalisedValue() const override { return this->getValue(); }

    void setNormalisedValue(float position, StateUpdateContext const& context) override
    {
        this->getModifier().setValue(position, context.completedWith(this->getDefaultContext()));
    }

    juce::String getTextForNormalisedValue(float position) const override
    {
        return this->getConverter().toString(position);
    }

    int getDefaultIndex() const override
    {
        // With two steps, a default of 0.3 gives trunc(0.3 + 0.5) = 0, and 0.7 gives trunc(1.2) =
        // 1.
        return IndexedSteps::indexOf(getDefaultNormalisedValue(), getNumValues());
    }
    int getIndex() const override { return IndexedSteps::indexOf(getNormalisedValue(), getNumValues()); }

    void setIndex(int index, StateUpdateContext const& context) override
    {
        // Index 0 stores 0.0 and index 1 stores 1.0, so setting by index snaps the value to one
        // end.
        setNormalisedValue(IndexedSteps::positionOf(index, getNumValues()), context);
    }

    // Wraps around: from index 1 the next index is 0, and from 0 it is 1.
    int getNextIndex() const override { return IndexedSteps::next(getIndex(), getNumValues()); }
    int getPreviousIndex() const override { return IndexedSteps::previous(getIndex(), getNumValues()); }

    juce::String getTextForIndex(int index) const override
    {
        return getTextForNormalisedValue(IndexedSteps::positionOf(index, getNumValues()));
    }

    // Bracket a continuous change (a drag); host parameters turn them into the host's gesture.
    void beginChangeGesture() override { touchWithSubKind(StateUpdateContext::gestureBegins); }
    void endChangeGesture() override { touchWithSubKind(StateUpdateContext::gestureEnds); }

    juce::String getValueText() const override { return getTextForNormalisedValue(getNormalisedValue()); }

private:
    void touchWithSubKind(std::uint8_t subKind)
    {
        // A fresh context that carries only the sub-kind; touch receives no value, only this
        // marker of the gesture's boundary.
        StateUpdateContext context;
        context.setSubKind(subKind);
        this->getModifier().touch(context);
    }
};
