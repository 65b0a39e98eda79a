/*
 * Checks how an SVG element keeps one drawing for each of the seven control states: its default
 * size, where it places drawings inside its borders, which one is visible and how state palettes
 * recolour slots of the drawing. Most tests use a knob drawing inside a 40 by 40 composite
 * control, so pixel spots can be checked as the control's state changes. A transformable variant
 * is checked to paint the current drawing itself through its transform.
 */
#include "ui/elements/SvgElement.h"

#include "resources/EmbeddedResources.h"
#include "ui/UiDomainInstance.h"
#include "ui/controls/CompositeControl.h"
#include "ui/elements/TransformableSvgElement.h"
#include "ui/style/Attributes.h"
#include "ui/style/BaseStyles.h"
#include "ui/style/StyleWrapper.h"
#include "ui/support/DragGestures.h"
#include "ui/support/SvgTestResource.h"

#include <gtest/gtest.h>

#include <tuple>

namespace
{
namespace Svgs = Attributes::SvgElement;
using State = ControlState;

const juce::Colour red(0xffff0000u), green(0xff00ff00u), blue(0xff0000ffu);
// The knob drawing's own colours at the pointer spot and at the body spot.
const juce::Colour drawnPointer(0xfff0f0f1u), drawnBody(0xff303230u);
const juce::Point<int> pointerSpot{20, 10}; // slot 1 of the knob fixture
const juce::Point<int> lowerSpot{20, 30};   // where a half turn takes the pointer

class SvgElementStyles : public BaseStyles, public StylesBase
{
public:
    int sheetVersion() const override { return 0; }

    AttributeList placed(int justification) const
    {
        // The borders are 1 at the top, 2 on the left, 3 at the bottom and 4 on the right.
        return {{Svgs::BORDERS, juce::BorderSize<float>(1.0f, 2.0f, 3.0f, 4.0f)},
                {Svgs::JUSTIFICATION, juce::Justification(justification)}};
    }

    AttributeList normalOnly() const { return {{Svgs::NORMAL, {{1, red}}}}; }

    AttributeList overAndDown() const
    {
        // NORMAL recolours slot 1, OVER recolours slot 1 in another colour, and DOWN recolours
        // slots 1 and 2.
        return {{Svgs::NORMAL, {{1, red}}}, {Svgs::OVER, {{1, green}}}, {Svgs::DOWN, {{1, blue}, {2, blue}}}};
    }
};

SvgTestResource rectangle(int width, int height)
{
    // Builds a rectangle drawing whose size and view box are both width by height, so it fills its
    // own size.
    const auto w = juce::String(width), h = juce::String(height);
    return SvgTestResource("rect.8a.svg", ("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w +
                                           "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h +
                                           "\"><rect width=\"" + w + "\" height=\"" + h + "\"/></svg>")
                                              .toStdString());
}

SvgElement::Sources allStates(const EmbeddedResource& resource)
{
    SvgElement::Sources sources;
    // Every state slot shares the same source.
    sources.fill(SvgSource::of(resource));
    return sources;
}

class SvgElementTest : public ::testing::Test
{
protected:
    SvgElementTest() { ui.registerSheet(std::make_unique<SvgElementStyles>()); }

    static juce::Image paint(juce::Component& component)
    {
        // The snapshot is taken at scale 1, so pixels match component coordinates.
        return component.createComponentSnapshot(component.getLocalBounds(), false);
    }

    // A composite control whose only element is a knob face in the style; the control owns it.
    std::unique_ptr<CompositeControl> knobControl(const StyleWrapper& style, SvgElement** face = nullptr)
    {
        auto control = std::make_unique<CompositeControl>(ui.services(), ValueAdapterCarrier(), nullptr);
        auto* element =
            new SvgElement(ui.services(), allStates(EmbeddedResources::gallery_knob_8a_svg), style);
        // The element goes in under id 0 and is kept by the control; the caller may get a pointer
        // to it through `face`.
        control->addElement(ElementId(0), element);
        control->setSize(40, 40);
        if (face != nullptr)
            *face = element;
        return control;
    }

    UiDomainInstance ui;
};
} // namespace

TEST_F(SvgElementTest, DefaultSizeIsTheLargestDrawingPlusTheBorders)
{
    const auto wide = rectangle(20, 10), tall = rectangle(10, 30), small = rectangle(5, 5);
    SvgElement::Sources sources;
    sources.fill(SvgSource::of(small.get()));
    sources[1] = SvgSource::of(wide.get());
    sources[4] = SvgSource::of(tall.get());

    SvgElement element(ui.services(), sources, {&SvgElementStyles::placed, std::tuple{9}});

    // The largest width is 20 and the largest height 30 across the slots; the borders add 2 + 4
    // across and 1 + 3 down, giving 26 by 34.
    EXPECT_EQ(element.getDefaultSize(), juce::Point<int>(26, 34));
    EXPECT_EQ(element.kind().name, juce::Identifier("SvgElement"));
    // The element's kind lists the DISABLED attribute among its ids.
    EXPECT_TRUE(element.kind().ids.count(Svgs::DISABLED.getId()) > 0);
}

TEST_F(SvgElementTest, PlacesEveryDrawingsOriginByJustificationInsideTheBorders)
{
    const auto wide = rectangle(20, 10), seven = rectangle(7, 7);
    using J = juce::Justification;
    const struct
    {
        const char* description;
        const SvgTestResource& drawing;
        juce::Point<int> size;
        int justification;
        juce::Point<int> origin;
    } cases[]{
        {"left top", wide, {40, 30}, J::left | J::top, {2, 1}},
        {"centred", wide, {40, 30}, J::centred, {9, 9}},
        {"right bottom", wide, {40, 30}, J::right | J::bottom, {16, 17}},
        {"centred across, top", wide, {40, 30}, J::horizontallyCentred | J::top, {9, 1}},
        {"7 in 10: half of 3 truncated", seven, {16, 14}, J::centred, {3, 2}},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.description);
        SvgElement element(ui.services(), allStates(test.drawing.get()),
                           {&SvgElementStyles::placed, std::tuple{test.justification}});
        element.setSize(test.size.x, test.size.y);

        // Placement is the same in every one of the seven states.
        for (int state = 0; state < 7; ++state)
        {
            const auto& svg = element.getSvg(State(state));
            EXPECT_EQ(svg.getPosition() + svg.getOriginInComponent(), test.origin) << state;
        }
    }
}

TEST_F(SvgElementTest, WithoutAStyleTheDrawingsKeepTheirColoursAndSitCentred)
{
    SvgElement element(ui.services(), allStates(EmbeddedResources::gallery_knob_8a_svg), {});
    element.setSize(50, 60);

    const auto& svg = element.getSvg(State::NORMAL);
    // The knob is 40 by 40, so centring it in 50 by 60 offsets it by 5 and 10.
    EXPECT_EQ(svg.getPosition() + svg.getOriginInComponent(), juce::Point<int>(5, 10));
    // The pointer spot (20, 10) is shifted by that offset to (25, 20), and without a style it
    // keeps the drawing's own colour.
    EXPECT_EQ(paint(element).getPixelAt(25, 20), drawnPointer);
}

TEST_F(SvgElementTest, EachStateHasItsOwnDrawingAndAStateChangeOnlySwapsWhichIsVisible)
{
    SvgElement* face = nullptr;
    auto control = knobControl(&SvgElementStyles::overAndDown, &face);

    // Every pair of states has its own drawing.
    for (int state = 0; state < 7; ++state)
        for (int other = state + 1; other < 7; ++other)
            EXPECT_NE(&face->getSvg(State(state)), &face->getSvg(State(other)));

    for (const auto state : {State::OVER, State::NORMAL, State::DISABLED, State::NORMAL})
    {
        // The old state is passed as the current one, so only the new state changes.
        control->setControlState(state, control->getControlState());
        EXPECT_EQ(face->getShownSvg(), &face->getSvg(state));
        int visible = 0;
        for (int i = 0; i < 7; ++i)
            visible += face->getSvg(State(i)).isVisible() ? 1 : 0;
        // After each change exactly one drawing is visible.
        EXPECT_EQ(visible, 1);
    }
}

TEST_F(SvgElementTest, PalettesFollowTheControlAsTheMouseGoesOverAndDown)
{
    auto control = knobControl(&SvgElementStyles::overAndDown);
    ScriptedMousePointer pointer;
    // Scripted gestures on the control give it real enter and press events.
    DragGestures mouse(*control, {control.get()}, pointer);

    EXPECT_EQ(paint(*control).getPixelAt(pointerSpot.x, pointerSpot.y), red);
    mouse.enter({20.0f, 20.0f});
    EXPECT_EQ(control->getControlState(), State::OVER);
    EXPECT_EQ(paint(*control).getPixelAt(pointerSpot.x, pointerSpot.y), green);
    mouse.press({20.0f, 20.0f});
    EXPECT_EQ(control->getControlState(), State::DOWN);
    const auto down = paint(*control);
    EXPECT_EQ(down.getPixelAt(pointerSpot.x, pointerSpot.y), blue);
    EXPECT_EQ(down.getPixelAt(8, 20), blue); // slot 2, the body, only DOWN sets it
    control->setControlState(State::OVER, State::DOWN);
    // Back in OVER, slot 2 is no longer listed, so the body keeps the colour the drawing gives it.
    EXPECT_EQ(paint(*control).getPixelAt(8, 20), drawnBody);
}

TEST_F(SvgElementTest, APaletteSetOnlyForNormalShowsInEveryState)
{
    SvgElement* face = nullptr;
    auto control = knobControl(&SvgElementStyles::normalOnly, &face);

    // States go from 6 down to 0, so each change starts from a different one.
    for (int state = 6; state >= 0; --state)
    {
        control->setControlState(State(state), control->getControlState());
        const auto image = paint(*control);
        EXPECT_EQ(image.getPixelAt(pointerSpot.x, pointerSpot.y), red) << state;
        // Slot 2 is never listed, so the body keeps its drawn colour.
        EXPECT_EQ(image.getPixelAt(8, 20), drawnBody) << state;
    }
}

TEST_F(SvgElementTest, SlotsANewStyleNoLongerListsKeepTheirColour)
{
    SvgElement* face = nullptr;
    auto control = knobControl(&SvgElementStyles::overAndDown, &face);
    control->setControlState(State::DOWN, State::NORMAL);

    face->setStyle(&SvgElementStyles::normalOnly); // DOWN now falls back to NORMAL: slot 1 only

    const auto image = paint(*control);
    EXPECT_EQ(image.getPixelAt(pointerSpot.x, pointerSpot.y), red);
    // The body stays blue: changing the style does not bring back a drawn colour in a slot the new
    // style no longer lists.
    EXPECT_EQ(image.getPixelAt(8, 20), blue);
}

TEST_F(SvgElementTest, TransformablePaintsOnlyTheCurrentDrawingThroughItsTransform)
{
    auto control = std::make_unique<CompositeControl>(ui.services(), ValueAdapterCarrier(), nullptr);
    auto* face = new TransformableSvgElement(ui.services(), allStates(EmbeddedResources::gallery_knob_8a_svg),
                                             &SvgElementStyles::overAndDown);
    control->addElement(ElementId(0), face);
    control->setSize(40, 40);
    control->setControlState(State::OVER, State::NORMAL);

    // A half turn about the centre (20, 20) carries the pointer spot (20, 10) to (20, 30).
    face->transform = juce::AffineTransform::rotation(juce::MathConstants<float>::pi, 20.0f, 20.0f);
    for (const auto scale : {1.0f, 2.0f})
    {
        SCOPED_TRACE(scale);
        // At scale 2 the snapshot doubles, so every spot is read at twice its coordinates.
        const auto image = control->createComponentSnapshot(control->getLocalBounds(), false, scale);
        const auto at = [&](juce::Point<int> p)
        { return image.getPixelAt(int(float(p.x) * scale), int(float(p.y) * scale)); };
        // OVER colours the pointer green, and the turn carries it down to the lower spot.
        EXPECT_EQ(at(lowerSpot), green);
        EXPECT_EQ(at(pointerSpot), drawnBody);
        // None of the per-state drawings is shown; the element paints the current one itself.
        for (int state = 0; state < 7; ++state)
            EXPECT_FALSE(face->getSvg(State(state)).isVisible()) << state;
    }
}
