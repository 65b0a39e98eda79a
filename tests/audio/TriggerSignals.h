#pragma once

#include <vector>

// Synthesised drum material for the audio trigger's tests: sample-exact onsets over a steady bass.
struct TriggerSignals
{
    explicit TriggerSignals(double sampleRate, int numSamples);

    // A sine of `frequency` from `start` to the end.
    void addTone(int start, double frequency, float amplitude);
    // A kick: a sine sweeping down from 150 Hz to 50 Hz under a fast-decaying envelope.
    void addKick(int start, float amplitude);
    // A hi-hat: differentiated noise under a 20 ms decay.
    void addHat(int start, float amplitude);

    double sampleRate;
    std::vector<float> samples;
};
