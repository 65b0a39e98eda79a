#include "ui/controls/RegionClickControl.h"

#include "ui/UiDomainInstance.h"
#include "ui/controls/MouseGestures.h"
#include "ui/controls/RegionText.h"
#include "ui/elements/ElementStyles.h"
#include "ui/elements/TextElement.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Synthesised pointer events on region texts.
class RegionClickControlTest : public ::testing::Test
{
protected:
    MouseGestures gestures;
    UiDomainInstance ui;
    ElementStyles& sheet = ui.registerSheet(std::make_unique<ElementStyles>());
    HxComponent parent{ui.services()};
    std::vector<RegionClickControl*> texts;
    juce::StringArray links;
    std::vector<ControlState> statesAtLinks;

    RegionClickControlTest() { parent.setSize(500, 100); }

    RegionClickControl& make(juce::String const& markup)
    {
        auto& control = RegionText::create(
            ui.services(), markup, parent, texts,
            [this](juce::String const& target)
            {
                links.add(target);
                statesAtLinks.push_back(texts.back()->getControlState());
            },
            RegionText::Size::large);
        return control;
    }

    static TextElement& textOf(RegionClickControl& control)
    {
        return *dynamic_cast<TextElement*>(control.getElement(ElementNames::FRONT));
    }

    static juce::Point<float> centreOf(RegionClickControl& control, int region)
    {
        textOf(control).getTextArea();
        return textOf(control).getRegionBounds()[static_cast<size_t>(region)].front().getCentre().toFloat();
    }

    static juce::MouseEvent event(RegionClickControl& control, juce::Point<float> position)
    {
        return MouseGestures::event(control, position);
    }

    static void enterAndMove(RegionClickControl& control, juce::Point<float> position)
    {
        control.mouseEnter(event(control, position));
        control.mouseMove(event(control, position));
    }

    static void press(RegionClickControl& control, juce::Point<float> position)
    {
        control.mouseDown(MouseGestures::event(control, position, MouseGestures::left));
    }

    static void drag(RegionClickControl& control, juce::Point<float> position)
    {
        MouseGestures::drag(control, position);
    }

    static void release(RegionClickControl& control, juce::Point<float> position)
    {
        MouseGestures::release(control, position);
    }

    static bool showsPointingHand(RegionClickControl& control)
    {
        return control.getMouseCursor() == juce::MouseCursor(juce::MouseCursor::PointingHandCursor);
    }
};

const juce::String manual = "Read the [manual|link|help] first.";
} // namespace

TEST_F(RegionClickControlTest, TheLinkUnderThePointerIsActiveAndClicksOnce)
{
    auto& control = make(manual);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(control.getActiveRegion(), std::nullopt);

    enterAndMove(control, centreOf(control, 1));
    EXPECT_EQ(control.getActiveRegion(), 1);
    EXPECT_TRUE(showsPointingHand(control));

    press(control, centreOf(control, 1));
    EXPECT_EQ(control.getControlState(), ControlState::DOWN);
    release(control, centreOf(control, 1));
    EXPECT_EQ(links, juce::StringArray{"help"});
    EXPECT_EQ(statesAtLinks, std::vector<ControlState>{ControlState::OVER});

    control.mouseMove(event(control, centreOf(control, 2)));
    EXPECT_EQ(control.getActiveRegion(), std::nullopt);
    EXPECT_FALSE(showsPointingHand(control));
}

TEST_F(RegionClickControlTest, EmphasisNeverBecomesActive)
{
    auto& control = make("[bold|e] text");
    enterAndMove(control, centreOf(control, 0));
    EXPECT_EQ(control.getActiveRegion(), std::nullopt);
    EXPECT_FALSE(showsPointingHand(control));
    press(control, centreOf(control, 0));
    release(control, centreOf(control, 0));
    EXPECT_TRUE(links.isEmpty());
}

TEST_F(RegionClickControlTest, APressDraggedAwayDoesNotOpenTheLink)
{
    auto& control = make(manual);
    const auto link = centreOf(control, 1);
    const juce::Point<float> outside(-10.0f, -10.0f);

    enterAndMove(control, link);
    press(control, link);
    drag(control, outside);
    EXPECT_EQ(control.getActiveRegion(), std::nullopt);
    release(control, outside);
    EXPECT_TRUE(links.isEmpty());

    // Out and back in: a click, but no move came during the drag, so no region is active.
    enterAndMove(control, link);
    press(control, link);
    drag(control, outside);
    drag(control, link);
    release(control, link);
    EXPECT_TRUE(links.isEmpty());
}

TEST_F(RegionClickControlTest, LeavingRestoresTheParentsCursor)
{
    auto& control = make(manual);
    enterAndMove(control, centreOf(control, 1));
    ASSERT_TRUE(showsPointingHand(control));
    control.mouseExit(event(control, {-5.0f, -5.0f}));
    EXPECT_EQ(control.getActiveRegion(), std::nullopt);
    EXPECT_EQ(control.getMouseCursor(), juce::MouseCursor(juce::MouseCursor::ParentCursor));
}

TEST_F(RegionClickControlTest, ALinkWithoutTargetOrAStaleRegionClicksNothing)
{
    auto& control = make("[manual|link] only");
    enterAndMove(control, centreOf(control, 0));
    EXPECT_EQ(control.getActiveRegion(), 0);
    press(control, centreOf(control, 0));
    release(control, centreOf(control, 0));
    EXPECT_TRUE(links.isEmpty());

    // The text changed since the region became active.
    auto& other = make(manual);
    enterAndMove(other, centreOf(other, 1));
    textOf(other).setText("gone");
    press(other, centreOf(other, 0));
    release(other, centreOf(other, 0));
    EXPECT_TRUE(links.isEmpty());
}
