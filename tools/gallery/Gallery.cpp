#include "Gallery.h"

#include "GalleryMenuSection.h"
#include "GalleryStyles.h"
#include "GallerySvgSection.h"
#include "GallerySwatch.h"
#include "audio/WaveTableBuilder.h"
#include "document/PluginState.h"
#include "shell/ServiceProvider.h"
#include "state/EnumValueCount.h"
#include "ui/base/AttachLayout.h"
#include "ui/base/Bounds.h"
#include "ui/base/TopCenter.h"
#include "ui/base/TopLeft.h"
#include "ui/base/TopRight.h"
#include "ui/base/TopRightWidth.h"
#include "ui/controls/CompositeControl.h"
#include "ui/controls/FlipControl.h"
#include "ui/controls/RegionClickControl.h"
#include "ui/controls/RegionText.h"
#include "ui/controls/SetControl.h"
#include "ui/elements/BackgroundElement.h"
#include "ui/elements/Box.h"
#include "ui/elements/GradientElement.h"
#include "ui/elements/LabelElement.h"
#include "ui/elements/RingElement.h"
#include "ui/elements/TextElement.h"
#include "ui/elements/TipClient.h"
#include "ui/elements/TipView.h"
#include "ui/elements/TipViewLayout.h"
#include "ui/elements/WaveElement.h"
#include "ui/elements/WavePath.h"
#include "ui/style/StyleWrapper.h"
#include "ui/style/UiConstants.h"

#include <tuple>

namespace
{
// The placements' section.
constexpr int placementsWidth = 480;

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
    return control;
}

void addCaption(juce::Component& parent, ServiceProvider& services, juce::String const& text, int x, int y)
{
    (new LabelElement(services, text, &GalleryStyles::caption))->addTo(parent, TopLeft(x, y));
}
} // namespace

Gallery::Gallery(ServiceProvider& serviceProvider) : HxComponent(serviceProvider)
{
    setSize(width, height);
    (new GallerySwatch(serviceProvider, &GalleryStyles::galleryBack))->addTo(*this, Bounds(getLocalBounds()));
    auto& document =
        dynamic_cast<PluginState&>(serviceProvider.getService<PluginStateBase>(ServiceDomain::ui));
    addPlacements();
    addControls(document);
    addKnobs(document);
    addGradients();
    addRegionText();
    addTipView();
    addWaves(document);
    addSvgs(document);
    addMenus(document);

    absorber = new PopupCloseClickAbsorber(serviceProvider);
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
        ->addTo(*this, TopRight(placementsWidth - 10, 10));
    (new GallerySwatch(services, &GalleryStyles::pill, juce::Point<int>(80, 20)))
        ->addTo(*this, TopCenter(placementsWidth / 2, 10));
    (new GallerySwatch(services, swatch(3), juce::Point<int>(0, 8)))
        ->addTo(*this, TopRightWidth(placementsWidth - 10, 40, 200));

    auto* row = new HxComponent(services);
    row->addTo(*this, Bounds(10, 70, placementsWidth - 20, 43));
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
    disabledPanel->setEnabled(false);

    addCaption(*this, services, "Set controls on the loop length in a dialog box", 10, 186);
    auto* group = new Box(services, StyleWrapper());
    group->addTo(*this, Bounds(10, 204, 4 * 84 + 8, 44));
    auto& frame = addDialogBox(*group, {0, 0, 4 * 84 + 8, 44});
    juce::StringArray const steps{"1/8", "1/4", "1/2", "1 bar"};
    for (int step = 0; step < steps.size(); ++step)
        button(new SetControl(services, &document.loopLength, step), steps[step])
            ->addTo(frame, Bounds(4 + 84 * step, 8, 80, 28));

    auto* label =
        new LabelElement(services, "A label that is far too long for its place", &GalleryStyles::caption);
    label->addTo(*this, Bounds(10, 266, 150, 20));
}

// Rings over round backs, bound to the document's continuous settings; the last one disabled.
void Gallery::addKnobs(PluginState& document)
{
    auto& services = getServices();
    struct Knob
    {
        FloatState& value;
        char const* caption;
        bool enabled;
    };
    Knob const knobs[]{{document.mix, "Mix", true},
                       {document.mainVolume, "Volume", true},
                       {document.bandFrequency, "Band", true},
                       {document.bandFrequency, "Band off", false}};
    for (int i = 0; i < 4; ++i)
    {
        const int x = 496 + 56 * (i % 2);
        const int y = 10 + 62 * (i / 2);
        auto* knob = new CompositeControl(services, ValueAdapterCarrier(&knobs[i].value), nullptr);
        knob->addElement(ElementNames::BACK, new BackgroundElement(services, &GalleryStyles::knobBack));
        knob->addElement(ElementNames::BACK1, new RingElement(services, RingElement::range(-135.0f, 135.0f),
                                                              &GalleryStyles::knobRing));
        knob->setEnabled(knobs[i].enabled);
        knob->addTo(*this, Bounds(x, y, 40, 40));
        (new LabelElement(services, knobs[i].caption, &GalleryStyles::knobCaption))
            ->addTo(*this, Bounds(x - 8, y + 42, 56, 14));
    }
}

void Gallery::addGradients()
{
    auto& services = getServices();
    (new GradientElement(services, GradientElement::toRight(), &GalleryStyles::accentFade))
        ->addTo(*this, Bounds(492, 138, 104, 10));
    (new GradientElement(services, GradientElement::toLeft(), &GalleryStyles::accentFade))
        ->addTo(*this, Bounds(492, 152, 104, 10));
}

// A dialog's text: a link that hands its target on, and an emphasised word. Its tip is the long one.
void Gallery::addRegionText()
{
    auto* panel = new HxComponent(getServices());
    panel->addTo(*this, Bounds(372, 180, 228, 66));
    auto& text = RegionText::create(
        getServices(),
        "Read the [manual|link|https://morvane.example/manual] before the [first|e] "
        "run, or [skip it|link].",
        *panel, texts, [](juce::String const&) {}, RegionText::Size::large);
    text.setTopLeftPosition(0, 0);
    text.setTip("Links in dialog texts open in the web browser; a text wider than the tip line scrolls "
                "slowly from right to left and back.");
}

// The tip line as the main screen builds it: a back, the text with its emphasis kind, and two fades.
void Gallery::addTipView()
{
    auto& services = getServices();
    tipView = new TipView(services, &BaseStyles::tipView);
    tipView->addElement(ElementNames::BACK_ELEMENT, new BackgroundElement(services, &BaseStyles::tipBack));
    auto* text = new TextElement(services, &BaseStyles::tipText);
    text->setKindStyle("e", &BaseStyles::tipTextKinds);
    tipView->addElement(ElementNames::TEXT_ELEMENT, text);
    tipView->addElement(ElementNames::LEFT_GRADIENT_ELEMENT,
                        new GradientElement(services, GradientElement::toRight(), &BaseStyles::tipFade));
    tipView->addElement(ElementNames::RIGHT_GRADIENT_ELEMENT,
                        new GradientElement(services, GradientElement::toLeft(), &BaseStyles::tipFade));
    tipView->getTipLayout().setClock([this] { return tipClock; });
    tipView->addTo(*this, Bounds(10, 288, 198, 18));
}

void Gallery::pointAtLongTip()
{
    auto& text = *texts.front();
    const auto now = juce::Time::getCurrentTime();
    text.getTipClient()->mouseEnter({juce::Desktop::getInstance().getMainMouseSource(),
                                     {},
                                     {},
                                     juce::MouseInputSource::defaultPressure,
                                     0.0f,
                                     0.0f,
                                     0.0f,
                                     0.0f,
                                     &text,
                                     &text,
                                     now,
                                     {},
                                     now,
                                     0,
                                     false});
}

void Gallery::advanceTipClock(std::int64_t milliseconds)
{
    tipClock += milliseconds;
    tipView->getTipLayout().timerCallback();
}

// The wave selector: one set control per wave of the document, each showing its wave as the engine
// plays it, the used one on.
void Gallery::addWaves(PluginState& document)
{
    auto& services = getServices();
    std::vector<float> cycle(WaveTableBuilder::tableSize);
    WaveTableBuilder renderer(cycle.data());
    for (int i = 0; i < EnumValueCount<Defs::WaveId>::value; ++i)
    {
        const auto id = static_cast<Defs::WaveId>(i);
        auto* entry = new SetControl(services, ValueAdapterCarrier(&document.usedWave), i);
        entry->addElement(ElementNames::BACK,
                          new BackgroundElement(services, &GalleryStyles::waveButtonBack));
        auto* wave = new WaveElement(services, &GalleryStyles::waveItem);
        entry->addElement(ElementNames::FRONT, wave);
        entry->addTo(*this, Bounds(216 + 48 * (i / 2), i % 2 == 0 ? 250 : 279, 45, 26));
        renderer.sampleCycle(document.waves[id].getData()->points);
        WavePath::show(*wave, cycle);
    }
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
    menuSection = new GalleryMenuSection(getServices(), document);
    menuSection->addTo(*this, Bounds(6, menusY, GalleryMenuSection::width, GalleryMenuSection::height));
}
