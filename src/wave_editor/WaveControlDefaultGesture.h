#pragma once

#include "wave_editor/WaveControlGesture.h"

// The idle gesture: a release no other gesture took adds a point where it happened, a double-click
// deletes the hovered point, and a long or far drag may start a rubber band.
class WaveControlDefaultGesture : public WaveControlGesture
{
public:
    using WaveControlGesture::WaveControlGesture;

    bool isIdle() const override { return true; }
    bool canStartSelection(juce::MouseEvent const&) const override { return true; }
    void mouseUp(juce::MouseEvent const& event) override;
    void mouseDoubleClick(juce::MouseEvent const& event) override;
};
