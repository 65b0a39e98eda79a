/*
 * Builds a strip of nine columns, each columnWidth wide. Columns 0 to 6 show a ClickControl forced
 * into each control state, column 7 shows a FlipControl bound to document.bandOn, and column 8
 * shows a MoveControl on document.mix whose SVG face rotates. The buttons get their back and arrow
 * from withArrow, whose arrow source switches to the up drawing in the three ON states. Every
 * column gets a caption underneath, placed at captionY.
 */
#include "GallerySvgSection.h"

#include "GalleryStyles.h"
#include "document/PluginState.h"
#include "resources/EmbeddedResources.h"
#include "ui/base/Bounds.h"
#include "ui/controls/ClickControl.h"
#include "ui/controls/FlipControl.h"
#include "ui/controls/MoveControl.h"
#include "ui/elements/BackgroundElement.h"
#include "ui/elements/LabelElement.h"
#include "ui/elements/TransformableSvgElement.h"
#include "ui/style/StyleWrapper.h"
#include "ui/style/UiConstants.h"

namespace
{
constexpr int buttonSize = 26;
constexpr int knobSize = 40;
constexpr int columnWidth = 52;
constexpr int captionY = 44;
// The product's knobs turn from -135 to 135 degrees.
constexpr float knobAngle = 0.75f * juce::MathConstants<float>::pi;

// The array is indexed by state number 0 to 6, so its order has to match the ControlState values
// that addStateButtons casts to.
char const* const stateNames[]{"normal", "over", "down", "on", "on over", "on down", "disabled"};

// The select control's arrows: down while off, up while on.
SvgElement::Sources arrowSources()
{
    SvgElement::Sources sources;
    // fill first sets every state to the down arrow, and only the three ON states are then
    // overwritten with the up arrow.
    sources.fill(SvgSource::of(EmbeddedResources::menu_down_1a_svg));
    for (auto const state : {ControlState::ON, ControlState::ON_OVER, ControlState::ON_DOWN})
        sources[static_cast<size_t>(state)] = SvgSource::of(EmbeddedResources::menu_up_1a_svg);
    return sources;
}

template <class Button>
Button* withArrow(Button* button, ServiceProvider& services)
{
    button->addElement(ElementNames::BACK, new BackgroundElement(services, &GalleryStyles::svgButtonBack));
    button->addElement(ElementNames::FRONT,
                       new SvgElement(services, arrowSources(), &GalleryStyles::svgButtonArrow));
    return button;
}
} // namespace

GallerySvgSection::GallerySvgSection(ServiceProvider& serviceProvider, PluginState& document)
    : HxComponent(serviceProvider)
{
    setSize(width, height);
    addStateButtons();
    addFlipButton(document);
    addKnob(document);
}

// The same button shown in each control state.
void GallerySvgSection::addStateButtons()
{
    // The loop bound 7 is the length of stateNames.
    for (int state = 0; state < 7; ++state)
    {
        auto* button = withArrow(new ClickControl(getServices(), {}), getServices());
        button->addTo(*this, Bounds(buttonArea(state)));
        button->setControlState(static_cast<ControlState>(state), button->getControlState());
        addCaption(stateNames[state], state);
    }
}

void GallerySvgSection::addFlipButton(PluginState& document)
{
    auto* button = withArrow(new FlipControl(getServices(), &document.bandOn), getServices());
    button->addTo(*this, Bounds(buttonArea(7)));
    addCaption("bandOn", 7);
}

void GallerySvgSection::addKnob(PluginState& document)
{
    auto& services = getServices();
    SvgElement::Sources sources;
    sources.fill(SvgSource::of(EmbeddedResources::gallery_knob_8a_svg));
    auto* face = new TransformableSvgElement(services, sources, &GalleryStyles::knobFace);
    auto* knob = new MoveControl(services, &document.mix);
    knob->addElement(ElementNames::FRONT, face);

    // As the editor does: the face turns about its centre whenever the value changes.
    knob->onValueChange = [face](ValueAdapter& value, StateUpdateContext)
    {
        // Maps the normalised value onto plus or minus knobAngle: 0 gives -135°, 0.5 gives 0, and
        // 1 gives +135°. The rotation pivot (20, 20) is the centre of the 40 × 40 face.
        auto const angle = (2.0f * value.getNormalisedValue() - 1.0f) * knobAngle;
        face->transform = juce::AffineTransform::rotation(angle, knobSize / 2.0f, knobSize / 2.0f);
        face->repaint();
    };
    // Runs the handler once with the current value, so the face shows mix's angle before any
    // change arrives.
    knob->onValueChange(document.mix, {});

    // buttonArea(8) is 26 × 26 at (429, 14). Growing it to 40 × 40 about the same centre gives
    // (422, 7).
    knob->addTo(*this, Bounds(buttonArea(8).withSizeKeepingCentre(knobSize, knobSize)));
    addCaption("mix", 8);
}

juce::Rectangle<int> GallerySvgSection::buttonArea(int column)
{
    // Centres the button in its column. For column 3, x = 156 + 13 = 169. The button's bottom at
    // 14 + 26 = 40 stays above the captions at captionY = 44.
    return {column * columnWidth + (columnWidth - buttonSize) / 2, 14, buttonSize, buttonSize};
}

void GallerySvgSection::addCaption(juce::String const& text, int column)
{
    (new LabelElement(getServices(), text, &GalleryStyles::svgCaption))
        ->addTo(*this, Bounds(column * columnWidth, captionY, columnWidth, 14));
}
