#pragma once

#include "state/IndexedSteps.h"
#include "state/IntBasedStateStringConverter.h"
#include "state/SimpleStateModelWithDefault.h"

// A state whose value is a small integer (bool, int or an enumeration) used as its index among the
// steps its subclass counts. Texts are the decimal digits of the index.
template <class T>
class AbstractIntBasedState : public SimpleStateModelWithDefault<T, IntBasedStateStringConverter>
{
    using Base = SimpleStateModelWithDefault<T, IntBasedStateStringConverter>;

public:
    explicit AbstractIntBasedState(T valueAndDefault)
        : Base(valueAndDefault, IntBasedStateStringConverter::getShared())
    {
    }

    bool isContinuous() const override { return false; }

    float getDefaultNormalisedValue() const override
    {
        return IndexedSteps::positionOf(getDefaultIndex(), this->getNumValues());
    }

    float getNormalisedValue() const override
    {
        return IndexedSteps::positionOf(getIndex(), this->getNumValues());
    }

    void setNormalisedValue(float position, StateUpdateContext const& context) override
    {
        setIndex(IndexedSteps::indexOf(position, this->getNumValues()), context);
    }

    juce::String getTextForNormalisedValue(float position) const override
    {
        return getTextForIndex(IndexedSteps::indexOf(position, this->getNumValues()));
    }

    int getDefaultIndex() const override { return indexOf(this->getDefaultValue()); }
    int getIndex() const override { return indexOf(this->getValue()); }

    // Any index is stored as it is; callers keep to 0..N-1.
    void setIndex(int index, StateUpdateContext const& context) override
    {
        this->getModifier().setValue(valueOf(index), context.completedWith(this->getDefaultContext()));
    }

    int getNextIndex() const override { return IndexedSteps::next(getIndex(), this->getNumValues()); }
    int getPreviousIndex() const override { return IndexedSteps::previous(getIndex(), this->getNumValues()); }

    juce::String getTextForIndex(int index) const override { return this->getConverter().toString(index); }

    // A step change is never continuous: nothing to bracket.
    void beginChangeGesture() override {}
    void endChangeGesture() override {}

    juce::String getValueText() const override { return getTextForIndex(getIndex()); }

private:
    static int indexOf(T const& value) { return static_cast<int>(value); }

    static T valueOf(int index)
    {
        if constexpr (std::is_same_v<T, bool>)
            return index != 0;
        else
            return static_cast<T>(index);
    }
};
