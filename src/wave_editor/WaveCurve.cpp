/*
 * Draws the wave as a stroked curve inside the insets, plus its continuation in the margins. A
 * state change only sets stale; the next tick clears the flag and calls updatePath, which resizing
 * also calls. updatePath samples the spline once per pixel column, strokes the samples into the
 * three outline paths and repaints. paint only fills those outlines, in colours picked by the
 * bypass flag.
 */
#include "wave_editor/WaveCurve.h"

#include "audio/WaveSpline.h"
#include "state/WaveStateModel.h"
#include "ui/style/Attributes.h"

#include <cmath>

namespace Curve = Attributes::WaveCurve;

namespace
{

// Clears the outline first, so each rebuild replaces the previous shape instead of adding to it.
void stroke(juce::Path const& line, juce::Path& outline, juce::PathStrokeType::JointStyle joints,
            juce::AffineTransform const& transform = {})
{
    outline.clear();
    juce::PathStrokeType(WaveCurve::thickness, joints, juce::PathStrokeType::butt)
        .createStrokedPath(outline, line, transform);
}
} // namespace

WaveCurve::WaveCurve(ServiceProvider& serviceProvider, WaveStateModel& waveToShow,
                     NextWaveYProvider const* nextWaveYProvider)
    : ConfigurableElement(serviceProvider), TimerSlave(serviceProvider), wave(waveToShow),
      nextWaveY(nextWaveYProvider)
{
    setInterceptsMouseClicks(false, false);
    wave.addListener(this);
}

WaveCurve::~WaveCurve() = default;

ConfigurableKind const& WaveCurve::kind() const
{
    static ConfigurableKind const effective = ConfigurableKind::inheritBase(Curve::kind);
    return effective;
}

void WaveCurve::stateModelChanged(StateUpdateContext const&, StateModel&, void*)
{
    stale = true;
}

void WaveCurve::tick()
{
    if (!stale)
        return;
    stale = false;
    updatePath();
}

void WaveCurve::updatePath()
{
    int const w = getWidth() - insets.getLeftAndRight();
    int const h = getHeight() - insets.getTopAndBottom();
    // An empty inner area clears all three outlines, so paint fills nothing.
    if (w <= 0 || h <= 0)
    {
        curve.clear();
        rightMargin.clear();
        leftMargin.clear();
        return;
    }
    // A value of 1 lands halfH above the centre and −1 lands halfH below it; for an inner height
    // of 101, halfH is 50 and the centre sits 50.5 below the top inset.
    float const halfH = std::floor(static_cast<float>(h) / 2.0f);
    float const centreY = static_cast<float>(insets.getTop()) + static_cast<float>(h) * 0.5f;
    collectWrappedWavePoints(knots, wave.getData()->points, 1, nextWaveY);
    auto const yAt = [&](int x) { return centreY - evaluateSplineAtX(knots, x) * halfH; };
    bool const margins = hasMargins();
    // Maps a column to a time position: with 400 columns, column 100 reads the spline a quarter of
    // the way through the period.
    float const step = static_cast<float>(WaveSpline::period) / static_cast<float>(w);

    juce::Path line;
    line.startNewSubPath(0.0f, yAt(0));
    for (int i = 1; i < w; ++i)
        line.lineTo(static_cast<float>(i), yAt(static_cast<int>(static_cast<float>(i) * step)));
    // With margins the curve ends at the period's start, which is where the right margin begins.
    line.lineTo(static_cast<float>(w), yAt(margins ? 0 : WaveSpline::period - 1));
    stroke(line, curve, juce::PathStrokeType::beveled,
           juce::AffineTransform::translation(static_cast<float>(insets.getLeft()), 0.0f));

    if (margins)
    {
        float const right = static_cast<float>(insets.getLeft() + w);
        juce::Path rightLine;
        rightLine.startNewSubPath(right, yAt(0));
        // The right margin restarts at time 0 in absolute coordinates, one point per column, up to
        // two columns short of the right inset.
        for (int k = 0; k <= insets.getRight() - 2; ++k)
            rightLine.lineTo(right + static_cast<float>(k),
                             yAt(static_cast<int>(static_cast<float>(k) * step)));
        stroke(rightLine, rightMargin, juce::PathStrokeType::mitered);

        float const left = static_cast<float>(insets.getLeft());
        juce::Path leftLine;
        leftLine.startNewSubPath(left, yAt(0));
        // The left margin walks backwards from the period's end, so column left − k reads time
        // period − k·step.
        float position = static_cast<float>(WaveSpline::period);
        for (int k = 1; k <= insets.getLeft(); ++k)
        {
            position -= step;
            leftLine.lineTo(left - static_cast<float>(k), yAt(static_cast<int>(position)));
        }
        stroke(leftLine, leftMargin, juce::PathStrokeType::mitered);
    }
    repaint();
}

void WaveCurve::paint(juce::Graphics& g)
{
    g.setColour(getAttribute(bypassed ? Curve::WAVE_NO_PHASE_BYPASSED : Curve::WAVE_NO_PHASE));
    g.fillPath(curve);
    if (!hasMargins())
        return;
    g.setColour(getAttribute(bypassed ? Curve::WAVE_IN_BORDER_BYPASSED : Curve::WAVE_IN_BORDER));
    g.fillPath(rightMargin);
    g.fillPath(leftMargin);
}
