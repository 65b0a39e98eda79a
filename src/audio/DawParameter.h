#pragma once

#include "audio/ParameterHold.h"
#include "state/StateUpdateContext.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

class AbstractQuantification;
class DawParameterUpdateFactory;
class StateListener;
class StateModel;
class StateModelTreeTargetProvider;
class ValueAdapter;

// A host-visible parameter bound to a state of the document, or a placeholder that keeps the indices of
// the parameters after it. Its id ("param" and the two-digit index) stays with the index, so hosts that
// store automation by id (LV2, VST3) keep finding it. The host's values go to the audio-side state through
// the "audio" queue; changes of the same state on the message side go to the host. After an editor change the
// host's values wait for a while, so that a host echoing older automation does not undo the user's edit.
class DawParameter : public juce::AudioProcessorParameterWithID
{
public:
    static juce::String const& getReservedName();

    // index: the parameter's slot, equal to its index in the processor.
    DawParameter(std::int32_t index, juce::String name, DawParameterUpdateFactory& factory);
    ~DawParameter() override;

    // Binds the host value to adapter (a state of the audio-side tree) and listens to the state with the
    // same id in messageTree (adapter's own state when there is no message tree).
    void connectWith(AbstractQuantification const& quantification, ValueAdapter& adapter,
                     StateModelTreeTargetProvider* messageTree);
    // Takes the host value of a state of another tree with the bound state's id, without telling anyone.
    void takeValueOf(ValueAdapter& state);
    // Message thread: gives state (the bound state's twin in the message-side tree) a host value the audio
    // side has not applied yet, as the audio side would once it applies it.
    void passHostValueTo(ValueAdapter& state) const;
    // Gives state (the bound state's twin in a copy of the document) the host's current value when it
    // differs. Any thread.
    void giveHostValueTo(ValueAdapter& state) const;
    // In a block: tells the host the value taken in place of one it sent outside 0..1 or NaN, which it
    // would otherwise keep showing and echo back.
    void correctHostValue();
    // A change of the bound state on the message side (message thread).
    void notifyHost(float newValue, StateUpdateContext context);

    // Draining thread: whether a held-back host value may be applied, and applying it.
    bool isDue(std::uint32_t now) { return hold.isOver(now); }
    void applyHostValue();

    std::uint32_t getSlot() const { return slot; }
    StateModel* getModel() const { return model; }
    void setAutomatable(bool shouldBeAutomatable) { automatable = shouldBeAutomatable; }
    // For a wrapper that passes on only the values its listener is told of (LV2): a change that leaves
    // the value as it is is told too.
    void setAnnouncesEveryChange(bool shouldAnnounce) { announcesEveryChange = shouldAnnounce; }
    // Tells the processor's listeners the current value, as a host-notifying set would, without a gesture.
    void announceValue() { sendValueChangedMessageToListeners(getValue()); }

    float getValue() const override { return value.load(); }
    void setValue(float newValue) override;
    float getDefaultValue() const override { return defaultValue; }
    juce::String getName(int maxLen) const override;
    juce::String getLabel() const override { return {}; }
    int getNumSteps() const override;
    bool isDiscrete() const override { return discrete; }
    juce::String getText(float normalisedValue, int maxLen) const override;
    float getValueForText(juce::String const& text) const override;
    bool isAutomatable() const override { return automatable; }

private:
    // Sends the changes of uiAdapter's state (message side) to the host, in place of any earlier listener.
    void addUiListener(ValueAdapter& uiAdapter);
    float acceptable(float hostValue) const;
    float toHostValue(ValueAdapter& state) const;
    void openGesture();
    void closeGesture();
    void store(float newValue) { value.store(newValue); }

    std::function<void(float)> m_receiver = [](float) {};
    std::unique_ptr<StateListener> listener;
    StateModel* model = nullptr;
    std::uint32_t const slot;
    juce::String const name;
    bool automatable = true;
    bool discrete = false;
    bool announcesEveryChange = false;
    int numSteps = -1;
    int gestureDepth = 0;
    std::atomic<float> value{0.0f};
    // Host sets counted, and the count the audio side had seen when it last applied the value.
    std::atomic<std::uint32_t> hostSets{0};
    std::atomic<std::uint32_t> appliedSets{0};
    std::atomic<bool> correctionPending{false};
    // The bound state's default: a host's reset to default gives what a new instance starts with (at 0,
    // "Mix" would leave the dry signal alone).
    float defaultValue = 0.0f;
    ParameterHold hold;
    AbstractQuantification const* quantification = nullptr;
    DawParameterUpdateFactory& factory;
};
