/*
 * Fans the time base, delay, restarts and segments out to one layer processor per added buffer.
 * Layers are gated by editorOpenMirror, kept by a listener on the editor-open state, and by
 * frozen. Opening the editor requests a reset of every buffer. Freezing blocks resets, restarts
 * and writes. writeLayer reads the oscillator's one-shot flag at write time.
 */
#include "audio/OscilloscopeProcessor.h"

#include "audio/OscCore.h"
#include "audio/OscilloscopeBuffer.h"

#include <algorithm>
#include <cmath>

OscilloscopeProcessor::OscilloscopeProcessor(ServiceProvider& serviceProvider, BoolState& editorOpen)
    : AudioNode(serviceProvider)
{
    // Room for the three layers (input, output, sidechain), so adding them does not reallocate.
    layers.reserve(3);
    editorOpenListener =
        editorOpen.createValueAdapterListener(true, [this](ValueAdapter& adapter, StateUpdateContext)
                                              { editorOpenChanged(adapter.getIndex() != 0); });
}

OscilloscopeProcessor::~OscilloscopeProcessor() = default;

void OscilloscopeProcessor::addLayer(OscilloscopeBuffer& buffer)
{
    layers.push_back(std::make_unique<OscilloscopeLayerProcessor>(*getServiceProvider(), buffer));
}

void OscilloscopeProcessor::editorOpenChanged(bool open)
{
    // Only a closed-to-open change resets, so repeated notices of an open editor keep the
    // pictures.
    if (open && !editorOpenMirror && !frozen)
        for (auto& layer : layers)
            layer->getBuffer().requestReset();
    editorOpenMirror = open;
}

void OscilloscopeProcessor::setTimeBase(double frequencyHz, float phase)
{
    for (auto& layer : layers)
        layer->setTimeBase(static_cast<float>(frequencyHz), phase);
}

float OscilloscopeProcessor::cyclePhase(bool isOneShot, double progress, double phaseInCycles)
{
    if (isOneShot)
        return static_cast<float>(std::clamp(progress, 0.0, 1.0));
    // The fraction is wrapped into 0..1, so -0.25 cycles gives 0.75.
    double fraction = phaseInCycles - std::trunc(phaseInCycles);
    if (fraction < 0.0)
        fraction += 1.0;
    return static_cast<float>(fraction);
}

void OscilloscopeProcessor::restart()
{
    if (frozen)
        return;
    for (auto& layer : layers)
        layer->restart();
}

void OscilloscopeProcessor::setLayerDelay(int samples)
{
    for (auto& layer : layers)
        layer->setDelay(samples);
}

void OscilloscopeProcessor::requestReset(int layer)
{
    // Indices outside 0..count−1 are ignored.
    if (!frozen && layer >= 0 && layer < getNumLayers())
        getLayer(layer).getBuffer().requestReset();
}

void OscilloscopeProcessor::writeLayer(int layer, const Port<512, 2>& port, int numSamples)
{
    if (!editorOpenMirror || frozen || layer < 0 || layer >= getNumLayers())
        return;
    const Port<512, 2>* source = &port;
    if (!port.varying)
    {
        // A constant port stays untouched for the nodes after us; both channels show its first sample.
        expanded.setConstant(port.left[0], port.left[0]);
        // Fills numSamples of both channels of the scratch port.
        expanded.expand(numSamples);
        source = &expanded;
    }
    // Read now, not with the time base: the voice may have switched between looping and one-shot since.
    const bool oneShot = oscillator != nullptr && oscillator->isOneShot();
    getLayer(layer).writeStereo(source->left, source->right, numSamples, oneShot);
}
