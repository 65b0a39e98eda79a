#pragma once

#include "wave_editor/WaveControlGesture.h"

// Drawing with the pen: the press places the preview and puts the pointer on its far corner, a drag
// resizes it, the release applies the pen and places the preview for the next stroke.
class WaveControlGestureDragPen : public WaveControlGesture
{
public:
    // A drag resizes only from this far from the press; a shorter press keeps the preview's size.
    static constexpr int resizeDistance = 3;
    static constexpr int clickMs = 100;

    WaveControlGestureDragPen(WaveControlGestureContext const& context, juce::MouseEvent const& press);

    bool isPen() const override { return true; }
    void mouseDrag(juce::MouseEvent const& event) override;
    void mouseUp(juce::MouseEvent const& event) override;

private:
    // The pixel of a point of the preview given in fractions of the drawing area, truncated.
    juce::Point<int> pixelAt(float fx, float fy) const;

    juce::Point<float> pressSize;
};
