/*
 * Draws the one-shot end marker over the wave and turns pointer drags into phase changes through
 * MoveControlBase. layout derives the inner area and the horizontal travel from the style's
 * borders. It sets the drag sensitivity so the line moves pixel for pixel with the pointer.
 * Painting, hit testing and the tab all place themselves at the end position taken from that
 * travel. A press records the shown phase, and the restored pointer is shifted by as far as the
 * line moved since then.
 */
#include "wave_editor/WavePhaseSlider.h"

#include "ui/style/Attributes.h"

namespace Phase = Attributes::WavePhaseSlider;

namespace
{
constexpr int defaultTabTop = 13;
}

// Both arguments are read before the delegated constructor moves the carrier into its base, so the
// adapter pointer is taken while the carrier is still whole.
WavePhaseSlider::WavePhaseSlider(ServiceProvider& services, ValueAdapterCarrier phase)
    : WavePhaseSlider(services, phase.adapter, std::move(phase))
{
}

WavePhaseSlider::WavePhaseSlider(ServiceProvider& services, ValueAdapter* adapter,
                                 ValueAdapterCarrier&& phase)
    : ReactiveControl(services, std::move(phase)), MoveControlBase(services, *this, adapter)
{
    layout();
}

WavePhaseSlider::~WavePhaseSlider() = default;

ConfigurableKind const& WavePhaseSlider::kind() const
{
    // Built once on first use and shared by every slider.
    static ConfigurableKind const effective = ConfigurableKind::inheritBase(Phase::kind);
    return effective;
}

void WavePhaseSlider::resized()
{
    layout();
}

void WavePhaseSlider::applyStyle()
{
    repaint();
    layout();
}

// A drag moves the line by as much as the pointer moves; an area without width cannot be dragged.
void WavePhaseSlider::layout()
{
    auto const& borders = getAttribute(Phase::BORDERS);
    inner = borders.subtractedFrom(getLocalBounds().toFloat());
    bool const hasArea = inner.getWidth() > 0.0f && inner.getHeight() > 0.0f;
    travel = hasArea ? juce::Range<float>(inner.getX(), inner.getRight()) : juce::Range<float>();
    // Example: an inner width of 200 gives 0.005 per pixel, so a drag across the whole width
    // changes the phase by 1; without width the drag does nothing.
    float const sensitivity = inner.getWidth() > 0.0f ? 1.0f / inner.getWidth() : 0.0f;
    setSensitivity(sensitivity, sensitivity);
}

float WavePhaseSlider::shownPhase() const
{
    // Example: a phase of 0.05 is shown at 0.1.
    return std::max(lowestShownPhase, getValue());
}

int WavePhaseSlider::positionOf(float phase) const
{
    // Example: travel 10..210 and phase 0.5 give column 110; fractions are truncated.
    return static_cast<int>(travel.getStart() + travel.getLength() * phase);
}

int WavePhaseSlider::getEndPosition() const
{
    return positionOf(shownPhase());
}

juce::Rectangle<int> WavePhaseSlider::getTabBounds() const
{
    auto const* indent =
        getVariants()[static_cast<size_t>(getVariantIndex())].find(Phase::MARKER_Y_INDENT.getId());
    // The tab's top comes from the current variant's marker indent when it holds an int, else 13.
    int const top = indent != nullptr && indent->get<AttributeType::INT>() != nullptr
                        ? *indent->get<AttributeType::INT>()
                        : defaultTabTop;
    // The tab's right edge lands on end - 1, the column where the line is drawn, so the tab hangs
    // just left of it.
    return {getEndPosition() - markerSize.x - 1, top, markerSize.x, markerSize.y};
}

bool WavePhaseSlider::hitTest(int x, int y)
{
    return getTabBounds().contains(x, y);
}

void WavePhaseSlider::paint(juce::Graphics& g)
{
    auto const state = getControlState();
    auto const line = static_cast<float>(getEndPosition() - 1);
    g.setColour(getAttribute(Phase::OVERLAY));
    // Dims from the line to the inner area's right edge; the max keeps the width non-negative when
    // the line lies past it.
    g.fillRect(juce::Rectangle<float>(line, inner.getY(), std::max(0.0f, inner.getRight() - line),
                                      inner.getHeight()));

    auto const tab = getTabBounds();
    g.setColour(getStateColour(state, Phase::markerBackColours));
    auto const& corners = getAttribute(Phase::MARKER_BACK_CORNERS);
    if (corners.isRounded())
        g.fillPath(corners.createOutline(tab.toFloat()));
    else
        g.fillRect(tab);

    g.setColour(getStateColour(state, Phase::markerColours));
    if (getHeight() > 0)
        g.fillRect(getEndPosition() - 1, 0, 1, getHeight());
    // Three one-pixel grip lines at offsets 5, 8 and 11, inset 3 pixels top and bottom; a tab too
    // short for them gets none.
    int const gripTop = tab.getY() + 3;
    int const gripBottom = tab.getBottom() - 3;
    if (gripBottom > gripTop)
        for (int offset : {5, 8, 11})
            g.fillRect(tab.getX() + offset, gripTop, 1, gripBottom - gripTop);
}

void WavePhaseSlider::movementStarted()
{
    // The base's press goes through pressed, so the shown phase at the press is recorded.
    pressed();
}

void WavePhaseSlider::adjustReturnPosition(juce::Point<float>& screenPosition)
{
    placePointer(screenPosition);
}

void WavePhaseSlider::pressed()
{
    // The qualified call runs the base's version; an unqualified one would come back to the
    // override and recurse.
    MoveControlBase::movementStarted();
    pressValue = shownPhase();
}

void WavePhaseSlider::placePointer(juce::Point<float>& screenPosition)
{
    auto const atPress = localPointToGlobal(juce::Point<int>(positionOf(pressValue), 0));
    auto const now = localPointToGlobal(juce::Point<int>(getEndPosition(), 0));
    // Only x is shifted; y stays where the base put it.
    screenPosition.x += static_cast<float>(now.x - atPress.x);
}
