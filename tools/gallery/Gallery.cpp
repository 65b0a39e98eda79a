#include "Gallery.h"

#include "GalleryStyles.h"
#include "GallerySvgSection.h"
#include "GallerySwatch.h"
#include "document/PluginState.h"
#include "shell/ServiceProvider.h"
#include "ui/base/AttachLayout.h"
#include "ui/base/Bounds.h"
#include "ui/base/TopCenter.h"
#include "ui/base/TopLeft.h"
#include "ui/base/TopRight.h"
#include "ui/base/TopRightWidth.h"
#include "ui/style/StyleWrapper.h"

#include <tuple>

namespace
{
constexpr int width = 480;
constexpr int height = 160 + GallerySvgSection::height;

StyleWrapper swatch(int shade)
{
    return {&GalleryStyles::swatch, std::tuple{shade}};
}
} // namespace

Gallery::Gallery(ServiceProvider& serviceProvider) : HxComponent(serviceProvider)
{
    setSize(width, height);
    (new GallerySwatch(serviceProvider, &GalleryStyles::galleryBack))->addTo(*this, Bounds(getLocalBounds()));
    addPlacements();
    addSvgs();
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
    AttachLayout attach(*row);
    for (int shade = 0; shade < 4; ++shade)
    {
        (new GallerySwatch(services, swatch(shade)))->addTo(*row, attach.nextBounds(60 + 20 * shade));
        attach.useGap = true;
    }
}

// SVG buttons in every state and a knob, bound to states of the instance's document.
void Gallery::addSvgs()
{
    auto& document = dynamic_cast<PluginState&>(getServices().getService<PluginStateBase>(ServiceDomain::ui));
    (new GallerySvgSection(getServices(), document))
        ->addTo(*this, Bounds(6, 160 - 6, GallerySvgSection::width, GallerySvgSection::height));
}
