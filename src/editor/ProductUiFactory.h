#pragma once

#include "ui/services/UiFactory.h"

class HxLookAndFeel;

// The product's "UiFactory": gives the popup menus the product's colours, images and fonts at every
// opening of the editor.
class ProductUiFactory : public UiFactory
{
public:
    // "HxLookAndFeel" must be registered in the UI domain; "UiCache" when the resources are made.
    explicit ProductUiFactory(ServiceProvider& services);

    void createUiResources() override;

private:
    void setMenuColours();
    void setMenuResources();

    HxLookAndFeel& lookAndFeel;
};
