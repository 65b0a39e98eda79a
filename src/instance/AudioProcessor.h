#pragma once

#include "audio/Port.h"
#include "instance/NoteReactiveProcessor.h"

#include <functional>
#include <limits>
#include <memory>
#include <vector>

class AbstractAudioTriggerProcessor;
class AllPorts;
class AudioTriggerSettingsFeed;
class FloatState;
class LatencyCompensationDelay;
class OscilloscopeProcessor;
class PluginState;
class ProductFactory;
class SharedObjects;
class StateModel;
class StateListener;
class ToneTovrel;

// The product's processor: builds the whole instance, then renders every segment through the ports,
// the latency delays, the modulation voice and the oscilloscope, restarting the voice on notes or on
// transients of the input.
class AudioProcessor : public NoteReactiveProcessor
{
public:
    AudioProcessor();
    // An instance of the product made by productFactory, which holds an empty registry.
    explicit AudioProcessor(std::unique_ptr<ProductFactory> productFactory);
    ~AudioProcessor() override;

    void prepareToPlay(double sampleRate, int maximumBlockSize) override;
    void reset() override;
    bool isBusesLayoutSupported(const BusesLayout& layouts) const override;

protected:
    void processSlice(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi, int offset,
                      int numSamples) override;
    void renderSegment(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi, int offset,
                       int numSamples) override;
    void noteOn(const NoteEvent::Data& event) override;

private:
    void releaseParts();
    bool isAudioTriggering() const;
    void createOscilloscope();
    void createHostParameters();
    void smooth(Port<512, 1>& port, FloatState& state);
    void createVoice();
    void registerStateListeners();
    void loadDefaultDocument();
    void listen(StateModel& state, std::function<void()> function);
    void usedWaveChanged();
    void speedTypeChanged();
    void updateLatency();
    void updateSidechainVisibility(int numSamples);

    SharedObjects& sharedObjects;
    PluginState& document;
    AllPorts& ports;
    AbstractAudioTriggerProcessor& trigger;
    std::unique_ptr<ToneTovrel> voice;
    int usedWave = 0;
    std::unique_ptr<OscilloscopeProcessor> oscilloscope;
    std::unique_ptr<LatencyCompensationDelay> inputDelay;
    std::unique_ptr<LatencyCompensationDelay> sidechainDelay;
    std::vector<std::unique_ptr<StateListener>> stateListeners;
    std::unique_ptr<AudioTriggerSettingsFeed> triggerFeed;
    int sidechainQuietSamples = std::numeric_limits<int>::max();
    bool sidechainShown = false;
};
