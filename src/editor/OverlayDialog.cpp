#include "editor/OverlayDialog.h"

#include "ui/base/Bounds.h"
#include "ui/elements/Box.h"
#include "ui/style/BaseStyles.h"
#include "ui/style/StyleWrapper.h"

void OverlayDialog::createUi(ServiceProvider& services, juce::Component& layer)
{
    auto* backdrop = new Box(services, &BaseStyles::dialogOverlay);
    backdrop->setInterceptsMouseClicks(true, true);
    setBackdrop(*backdrop);
    backdrop->addTo(layer, Bounds(layer.getLocalBounds()));
}
