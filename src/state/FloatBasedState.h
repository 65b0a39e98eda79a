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
    int getNumSteps() const override { return 2; }

    float getDefaultNormalised() const override { return this->getDefaultValue(); }
    float getNormalised() const override { return this->getValue(); }

    void setNormalised(float position, StateUpdateContext const& context) override
    {
        this->getModifier().setValue(position, context.completedWith(this->getDefaultContext()));
    }

    juce::String getTextForNormalised(float position) const override
    {
        return this->getConverter().toString(position);
    }

    int getDefaultIndex() const override
    {
        return IndexedSteps::indexOf(getDefaultNormalised(), getNumSteps());
    }
    int getIndex() const override { return IndexedSteps::indexOf(getNormalised(), getNumSteps()); }

    void setIndex(int index, StateUpdateContext const& context) override
    {
        setNormalised(IndexedSteps::positionOf(index, getNumSteps()), context);
    }

    int getNextIndex() const override { return IndexedSteps::next(getIndex(), getNumSteps()); }
    int getPreviousIndex() const override { return IndexedSteps::previous(getIndex(), getNumSteps()); }

    juce::String getTextForIndex(int index) const override
    {
        return getTextForNormalised(IndexedSteps::positionOf(index, getNumSteps()));
    }

    // Bracket a continuous change (a drag); host parameters turn them into the host's gesture.
    void beginChangeGesture() override { touchWithSubKind(StateUpdateContext::gestureBegins); }
    void endChangeGesture() override { touchWithSubKind(StateUpdateContext::gestureEnds); }

    juce::String getText() const override { return getTextForNormalised(getNormalised()); }

private:
    void touchWithSubKind(std::uint8_t subKind)
    {
        StateUpdateContext context;
        context.setSubKind(subKind);
        this->getModifier().touch(context);
    }
};
