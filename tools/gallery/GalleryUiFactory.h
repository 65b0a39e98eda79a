#pragma once

#include "ui/services/UiFactory.h"

// Does at each opening what the product's factory will: the popup-menu colours and menu resources with
// tick and sub-menu arrow drawings from the SVG cache, so the gallery's menus show the product's look.
class GalleryUiFactory : public UiFactory
{
public:
    explicit GalleryUiFactory(ServiceProvider& services) : UiFactory(&services) {}

    void createUiResources() override;
};
