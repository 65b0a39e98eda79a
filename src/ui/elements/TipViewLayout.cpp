/*
 * Positions the tip view's back, text and two gradient elements, and scrolls a text wider than the
 * view. layout reads the style, then either places a fitting text by the justification attribute
 * or starts a TipScrollCycle from the overflow. apply writes every element's bounds from
 * textBounds and position, and the timer advances the cycle by the clock.
 */
#include "ui/elements/TipViewLayout.h"

#include "ui/base/HeldAttribute.h"
#include "ui/controls/CompositeControl.h"
#include "ui/style/Attributes.h"
#include "ui/style/UiConstants.h"

namespace Tip = Attributes::TipView;

namespace
{
// Milliseconds of pause at each end of the cycle when the style gives no scroll delay.
constexpr int defaultScrollDelay = 1500;
}

TipViewLayout::TipViewLayout() : clock([] { return juce::Time::currentTimeMillis(); })
{
    // Ticks at the default step until readStyle finds another.
    startTimer(millisecondsPerPixel);
}

TipViewLayout::~TipViewLayout()
{
    stopTimer();
}

void TipViewLayout::setClock(Clock newClock)
{
    clock = std::move(newClock);
}

void TipViewLayout::readStyle()
{
    // A negative fade is as invisible as one of no width, and keeps every position within range.
    if (const auto* blend = findHeldAttribute(*control, Tip::BLEND_WIDTH))
        blendWidth = std::max(0, *blend);
    if (const auto* step = findHeldAttribute(*control, Tip::MILLISECONDS_PER_PIXEL);
        step != nullptr && *step != millisecondsPerPixel)
    {
        millisecondsPerPixel = *step;
        // A step below 1 ms ticks every millisecond, as the cycle counts it.
        startTimer(std::max(1, millisecondsPerPixel));
    }
}

void TipViewLayout::layout()
{
    if (control == nullptr)
        return;
    readStyle();
    // Any running scroll stops here; it restarts below only if the text still overflows.
    cycle.stop();
    const auto textSize = getElementDefaultSize(ElementNames::TEXT_ELEMENT);
    if (!textSize.has_value())
        return;
    const int width = control->getWidth();
    const int height = control->getHeight();
    const auto flags = control->getAttribute(Tip::JUSTIFICATION).getFlags();
    // A view 200 wide with a text 120 wide centres the text at x = 40, or puts it at 80 when
    // right-justified.
    const int x = (flags & juce::Justification::horizontallyCentred) != 0 ? (width - textSize->x) / 2
                  : (flags & juce::Justification::right) != 0             ? width - textSize->x
                                                                          : 0;
    const int y = (flags & juce::Justification::verticallyCentred) != 0 ? (height - textSize->y) / 2
                  : (flags & juce::Justification::bottom) != 0          ? height - textSize->y
                                                                        : 0;
    // With position zeroed, apply puts the left fade at x = -blendWidth and the right fade at the
    // view's width, both outside the view.
    if (width >= textSize->x)
    {
        textBounds = juce::Rectangle<int>(x, y, textSize->x, textSize->y);
        position = {};
        apply();
        return;
    }
    // An overflowing text starts at the left edge whatever the justification; a text 300 wide in a
    // view 200 wide scrolls by 100.
    textBounds = juce::Rectangle<int>(0, y, textSize->x, textSize->y);
    const auto* delay = findHeldAttribute(*control, Tip::SCROLL_DELAY);
    cycle.start(blendWidth, millisecondsPerPixel, textSize->x - width,
                delay != nullptr ? *delay : defaultScrollDelay, clock());
    position = cycle.startPosition();
    apply();
}

void TipViewLayout::apply()
{
    setElementBounds(ElementNames::BACK_ELEMENT, textBounds);
    setElementBounds(ElementNames::TEXT_ELEMENT, textBounds);
    setElementBounds(ElementNames::LEFT_GRADIENT_ELEMENT,
                     {position.leftEdge - blendWidth, textBounds.getY(), blendWidth, textBounds.getHeight()});
    setElementBounds(
        ElementNames::RIGHT_GRADIENT_ELEMENT,
        {control->getWidth() - position.rightInset, textBounds.getY(), blendWidth, textBounds.getHeight()});
}

void TipViewLayout::timerCallback()
{
    if (control == nullptr || !cycle.isScrolling())
        return;
    const auto next = cycle.advanceTo(clock());
    // Only a changed position is applied, so ticks within one pixel step move nothing.
    if (next == position)
        return;
    position = next;
    textBounds.setX(position.textX);
    apply();
}
