/*
 * Lays out a fixed-size panel of toolkit elements in stacked rows. The constructor sizes the panel
 * and paints its back. It then adds placements, controls, an SVG section and a menu section, the
 * last three bound to the UI domain's PluginState; in JUCE, children added later lie above earlier
 * ones. Vertical positions from the SVG caption down are chained constants. The click absorber is
 * added last and registered under its interface name in the UI domain.
 */
#include "Gallery.h"

#include "GalleryMenuSection.h"
#include "GalleryStyles.h"
#include "GallerySvgSection.h"
#include "GallerySwatch.h"
#include "ui/base/AttachLayout.h"
#include "ui/base/Bounds.h"
#include "ui/base/TopCenter.h"
#include "ui/base/TopLeft.h"
#include "ui/base/TopRight.h"
#include "ui/base/TopRightWidth.h"
#include "ui/controls/SetControl.h"
#include "ui/elements/BackgroundElement.h"
#include "ui/elements/Box.h"
#include "ui/elements/LabelElement.h"
#include "ui/style/StyleWrapper.h"
#include "ui/style/UiConstants.h"

#include "document/PluginState.h"
#include "shell/ServiceProvider.h"

#include <tuple>

namespace
{
constexpr int width = 480;
constexpr int svgCaptionY = 294;
constexpr int svgSectionY = 310;
// Derived from the SVG section's height, so changing that height moves the menu caption, the menu
// row and the panel height together.
constexpr int menusCaptionY = svgSectionY + GallerySvgSection::height + 4;
constexpr int menusY = menusCaptionY + 10;
constexpr int height = menusY + GalleryMenuSection::height;

// Pairs the shared swatch style function with a tuple holding the shade, so swatches differ only
// by that argument.
StyleWrapper swatch(int shade)
{
    return {&GalleryStyles::swatch, std::tuple{shade}};
}

// A back that follows the control's state, and a caption on it.
template <class Control>
Control* button(Control* control, LabelText const& text,
                StyleWrapper const& back = &GalleryStyles::buttonBack)
{
    auto& services = control->getServices();
    control->addElement(ElementNames::BACK, new BackgroundElement(services, back));
    control->addElement(ElementNames::LABEL, new LabelElement(services, text, &GalleryStyles::buttonLabel));
    // Returns the same pointer so a call can chain straight into addTo.
    return control;
}

void addCaption(juce::Component& parent, ServiceProvider& services, juce::String const& text, int x, int y)
{
    (new LabelElement(services, text, &GalleryStyles::caption))->addTo(parent, TopLeft(x, y));
}
} // namespace

Gallery::Gallery(ServiceProvider& serviceProvider) : HxComponent(serviceProvider)
{
    // Sizing comes first because the back swatch on the next line takes getLocalBounds; a JUCE
    // component starts at zero size, so the back would otherwise get empty bounds.
    setSize(width, height);
    (new GallerySwatch(serviceProvider, &GalleryStyles::galleryBack))->addTo(*this, Bounds(getLocalBounds()));
    addPlacements();
    auto& document =
        dynamic_cast<PluginState&>(serviceProvider.getService<PluginStateBase>(ServiceDomain::ui));
    addControls(document);
    addSvgs(document);
    addMenus(document);

    absorber = new PopupCloseClickAbsorber(serviceProvider);
    // addChildComponent adds the absorber hidden; as the last child it sits above every other
    // element.
    addChildComponent(absorber);
    serviceProvider.registerExternalService(ServiceDomain::ui, PopupCloseClickAbsorber::interfaceName(),
                                            absorber);
}

// One of each placement, and a row attached side by side.
void Gallery::addPlacements()
{
    auto& services = getServices();
    (new GallerySwatch(services, swatch(1), juce::Point<int>(120, 20)))->addTo(*this, TopLeft(10, 10));
    (new GallerySwatch(services, swatch(2), juce::Point<int>(60, 20)))
        ->addTo(*this, TopRight(width - 10, 10));
    (new GallerySwatch(services, &GalleryStyles::pill, juce::Point<int>(80, 20)))
        ->addTo(*this, TopCenter(width / 2, 10));
    (new GallerySwatch(services, swatch(3), juce::Point<int>(0, 8)))
        ->addTo(*this, TopRightWidth(width - 10, 40, 200));

    auto* row = new HxComponent(services);
    row->addTo(*this, Bounds(10, 70, width - 20, 43));
    // Each nextBounds call places the next child after the previous one in the row. Setting useGap
    // only after the first swatch puts gaps between swatches but none before the first; the widths
    // run 60, 80, 100, 120.
    AttachLayout attach(*row);
    for (int shade = 0; shade < 4; ++shade)
    {
        (new GallerySwatch(services, swatch(shade)))->addTo(*row, attach.nextBounds(60 + 20 * shade));
        attach.useGap = true;
    }
}

// Click, flip and set controls on the document's band switch and loop length, labels, and boxes; a
// disabled panel shows its control disabled.
void Gallery::addControls(PluginState& document)
{
    auto& services = getServices();
    addCaption(*this, services, "Click, flip (band on, loop length) and a control in a disabled box", 10,
               124);
    auto* click = button(new ClickControl(services, {}), "Click", &GalleryStyles::pillButtonBack);
    click->addTo(*this, Bounds(10, 142, 80, 28));
    bandSwitch = button(new FlipControl(services, &document.bandOn), "Band");
    bandSwitch->addTo(*this, Bounds(100, 142, 80, 28));
    auto* length =
        button(new FlipControl(services, &document.loopLength), std::function<juce::String(float)>());
    length->addTo(*this, Bounds(190, 142, 90, 28));

    auto* disabledPanel = new Box(services, &GalleryStyles::panelBox);
    disabledPanel->addTo(*this, Bounds(290, 138, 180, 36));
    button(new ClickControl(services, {}), "Disabled")->addTo(*disabledPanel, Bounds(4, 4, 172, 28));
    // Disabled after its button is added; JUCE counts a component as disabled while any parent is,
    // so the button inside draws disabled too.
    disabledPanel->setEnabled(false);

    addCaption(*this, services, "Set controls on the loop length in a dialog box", 10, 186);
    auto* group = new Box(services, StyleWrapper());
    group->addTo(*this, Bounds(10, 204, width - 20, 50));
    // The box is 4 * 84 + 8 = 344 wide: four 80-wide buttons stepping by 84 from x 4 end at 336,
    // leaving 8 on the right.
    auto& frame = addDialogBox(*group, {0, 0, 4 * 84 + 8, 44});
    juce::StringArray const steps{"1/8", "1/4", "1/2", "1 bar"};
    // Each SetControl gets its index in steps, so "1/8" is 0 and "1 bar" is 3.
    for (int step = 0; step < steps.size(); ++step)
        button(new SetControl(services, &document.loopLength, step), steps[step])
            ->addTo(frame, Bounds(4 + 84 * step, 8, 80, 28));

    auto* label =
        new LabelElement(services, "A label that is far too long for its place", &GalleryStyles::caption);
    // The caption's text does not fit its 150 by 20 bounds.
    label->addTo(*this, Bounds(10, 266, 150, 20));
}

// SVG buttons in every state, one flipping the band switch, and a knob on the mix.
void Gallery::addSvgs(PluginState& document)
{
    addCaption(*this, getServices(), "SVG buttons in each state, a flip on band on, and a knob on mix", 10,
               svgCaptionY);
    (new GallerySvgSection(getServices(), document))
        ->addTo(*this, Bounds(6, svgSectionY, GallerySvgSection::width, GallerySvgSection::height));
}

// Select controls on the loop length and the MIDI channel, and the main-menu button.
void Gallery::addMenus(PluginState& document)
{
    addCaption(*this, getServices(), "Select controls on loop length and MIDI channel, and the main menu", 10,
               menusCaptionY);
    // Kept so getMenuSection can dereference it; it is null until the constructor reaches this
    // point.
    menuSection = new GalleryMenuSection(getServices(), document);
    menuSection->addTo(*this, Bounds(6, menusY, GalleryMenuSection::width, GalleryMenuSection::height));
}
