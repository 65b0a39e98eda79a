#pragma once

#include "audio/AudioNode.h"
#include "audio/OscilloscopeLayerProcessor.h"
#include "audio/Port.h"
#include "state/BoolState.h"

#include <memory>
#include <vector>

class OscCore;
class OscilloscopeBuffer;
class StateListener;

// Produces the oscilloscope pictures of the input, the output and the sidechain, one layer each, while
// the editor is open. Every write and reset happens on the audio side; the view only reads the buffers.
class OscilloscopeProcessor : public AudioNode
{
public:
    // Follows the document's "editorOpen" flag: opening the editor clears every picture.
    OscilloscopeProcessor(ServiceProvider& serviceProvider, BoolState& editorOpen);
    ~OscilloscopeProcessor() override;

    // The modulation voice's oscillator, whose one-shot flag decides how each segment is folded. Until it
    // is handed over, segments fold as a loop.
    void setOscillator(const OscCore& modulationOscillator) { oscillator = &modulationOscillator; }

    void addLayer(OscilloscopeBuffer& buffer);
    int getNumLayers() const { return static_cast<int>(layers.size()); }
    OscilloscopeLayerProcessor& getLayer(int index) const { return *layers[static_cast<size_t>(index)]; }
    bool isEditorOpen() const { return editorOpenMirror; }
    // While frozen, the pictures stand as they are: no layer is written, reset or restarted.
    void setFrozen(bool shouldFreeze) { frozen = shouldFreeze; }
    bool isFrozen() const { return frozen; }

    // The oscillator's loop frequency and position at the start of the segment about to be rendered.
    void setTimeBase(double frequencyHz, float cyclePhase);
    // The position in the cycle the pictures use: the progress of a one-shot, else the phase's fraction.
    static float cyclePhase(bool oneShot, double progress, double phaseInCycles);

    // A note-on restarted the wave: every picture starts again at the oscillator's phase.
    void restart();
    void setLayerDelay(int samples);
    void requestReset(int layer);

    // Folds a segment into a layer's picture, looping or one-shot as the oscillator rendered it; nothing
    // happens while the editor is closed.
    void writeLayer(int layer, const Port<512, 2>& port, int numSamples);

private:
    void editorOpenChanged(bool open);

    std::vector<std::unique_ptr<OscilloscopeLayerProcessor>> layers;
    bool editorOpenMirror = false;
    bool frozen = false;
    const OscCore* oscillator = nullptr;
    Port<512, 2> expanded;
    std::unique_ptr<StateListener> editorOpenListener;
};
