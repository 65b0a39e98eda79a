/*
 * Tests TipView, which shows tips from TipClient events in a text element between two fading
 * gradients. The fixture posts tips through a client, drains the ui queue with the instance tick,
 * and pads the text to a chosen width. It drives the scroll cycle by moving an injected clock and
 * calling the layout's timer by hand. Overflow beyond the 300-pixel strip decides whether the text
 * sits still or scrolls.
 */
#include "ui/elements/TipView.h"

#include "ui/UiDomainInstance.h"
#include "ui/controls/MouseGestures.h"
#include "ui/elements/BackgroundElement.h"
#include "ui/elements/ElementStyles.h"
#include "ui/elements/GradientElement.h"
#include "ui/elements/TextElement.h"
#include "ui/elements/TipClient.h"
#include "ui/elements/TipViewLayout.h"
#include "ui/style/StyleWrapper.h"

#include <gtest/gtest.h>

#include <limits>
#include <tuple>

namespace
{
namespace Text = Attributes::TextElement;

StyleWrapper tipStyle(bool held, int blendWidth = 0, int millisecondsPerPixel = 0, int scrollDelay = 0)
{
    // The tuple gives held, blend width, milliseconds per pixel and scroll delay, in that order.
    return {&ElementStyles::tipViewStyle, std::tuple{held, blendWidth, millisecondsPerPixel, scrollDelay}};
}

class TipViewTest : public ::testing::Test
{
protected:
    UiDomainInstance ui;
    ElementStyles& sheet = ui.registerSheet(std::make_unique<ElementStyles>());
    std::int64_t now = 1'000'000;
    TipView view{ui.services(), tipStyle(false)};
    TextElement* text = new TextElement(ui.services(), &BaseStyles::largeText);
    GradientElement* left =
        new GradientElement(ui.services(), GradientElement::toRight(), &ElementStyles::gradient);
    GradientElement* right =
        new GradientElement(ui.services(), GradientElement::toLeft(), &ElementStyles::gradient);
    juce::Component source;
    TipClient client{ui.services(), source};

    TipViewTest()
    {
        view.addElement(ElementNames::BACK_ELEMENT, new BackgroundElement(ui.services(), {}));
        view.addElement(ElementNames::TEXT_ELEMENT, text);
        view.addElement(ElementNames::LEFT_GRADIENT_ELEMENT, left);
        view.addElement(ElementNames::RIGHT_GRADIENT_ELEMENT, right);
        // The layout reads its time from now, so tickAt controls it exactly.
        view.getTipLayout().setClock([this] { return now; });
        view.setSize(300, 30);
    }

    // Through a tip client, as the pointer entering a component with a tip does.
    void post(juce::String const& tip)
    {
        client.setTip(tip);
        client.mouseEnter(MouseGestures::event(source, {}));
    }

    // The pointer leaving the component: an empty text.
    void leave() { client.mouseExit(MouseGestures::event(source, {})); }

    // The instance timer's drain of the "ui" queue.
    void drain() { ui.instance.tick(); }

    // Pads the text so that it measures `width`.
    void padTextTo(int width)
    {
        // The borders are cleared first so the measured width is the text's own, and a left border
        // then makes up the rest.
        text->setAttribute(Text::BORDERS, juce::BorderSize<float>());
        const int measured = text->getDefaultSize()->x;
        text->setAttribute(Text::BORDERS, juce::BorderSize<float>(0.0f, float(width - measured), 0.0f, 0.0f));
        view.relayout();
    }

    void tickAt(std::int64_t milliseconds)
    {
        now += milliseconds;
        view.getTipLayout().timerCallback();
    }
};
} // namespace

TEST_F(TipViewTest, ShowsTheLastTextOfEachDrain)
{
    post("first");
    post("second\nline\r");
    EXPECT_EQ(text->getText(), "");
    drain();
    // Only the last post before the drain shows. The text element gets the line breaks as spaces,
    // while getShownText keeps them.
    EXPECT_EQ(view.getShownText(), "second\nline\r");
    EXPECT_EQ(text->getText(), "second line ");
    EXPECT_TRUE(view.isVisible());

    leave();
    drain();
    EXPECT_FALSE(view.isVisible());
    post("back");
    drain();
    EXPECT_TRUE(view.isVisible());
    EXPECT_EQ(text->getText(), "back");
}

TEST_F(TipViewTest, AFittingTextSitsByTheJustificationWithTheFadesOutside)
{
    post("fits");
    drain();
    padTextTo(100);
    // The 100-pixel text sits at 100 in the 300-pixel strip, with each 15-pixel fade just outside
    // it.
    EXPECT_EQ(text->getX(), 100);
    EXPECT_EQ(left->getX(), -15);
    EXPECT_EQ(right->getX(), 300);
    EXPECT_FALSE(view.getTipLayout().getCycle().isScrolling());
    tickAt(5000);
    EXPECT_EQ(text->getX(), 100);
}

TEST_F(TipViewTest, AWiderTextScrollsThroughItsCycle)
{
    post("A tip far too long for its strip");
    drain();
    padTextTo(500);
    const auto& cycle = view.getTipLayout().getCycle();
    // The fixture's zero style values are not the ones used here: 7165 ms matches a blend of 15,
    // 17 ms per pixel and a 1500 ms delay over 200 pixels of overflow.
    EXPECT_EQ(cycle.getCycleLength(), 7165);
    EXPECT_EQ(text->getX(), 0);
    EXPECT_EQ(left->getRight(), 0);
    EXPECT_EQ(right->getX(), 300 - 15);

    tickAt(1600);
    // At 1600 ms the left fade has come in 6 pixels. At 4000 ms the text, and the background with
    // it, is at -118.
    EXPECT_EQ(left->getRight(), 6);
    tickAt(2400);
    EXPECT_EQ(text->getX(), -118);
    EXPECT_EQ(view.getChildComponent(0)->getX(), -118);

    // The same text again leaves the scrolling where it is.
    post("A tip far too long for its strip");
    drain();
    EXPECT_EQ(text->getX(), -118);
    // A full cycle later the text is back at the same place.
    tickAt(7165);
    EXPECT_EQ(text->getX(), -118);
}

TEST_F(TipViewTest, AnyStyleValuesScrollWithoutHanging)
{
    constexpr int least = std::numeric_limits<int>::min();
    for (const auto& [blend, step, delay] : {std::tuple{0, 0, 0}, std::tuple{-15, -17, -1500},
                                             std::tuple{least, least, least}, std::tuple{15, 1, least}})
    {
        SCOPED_TRACE(testing::Message() << blend << " " << step << " " << delay);
        // With held set, these odd values reach the cycle.
        view.setStyle(tipStyle(true, blend, step, delay));
        post(juce::String(blend) + " scrolls a long text along its strip");
        drain();
        padTextTo(500);
        // The jumps include a backwards one, and the text must stay within its 200 pixels of
        // overflow.
        for (const std::int64_t jump : {1, 17, 100'000, -50'000, 3})
            tickAt(jump);
        EXPECT_LE(text->getX(), 0);
        EXPECT_GE(text->getX(), -200);
    }
}
