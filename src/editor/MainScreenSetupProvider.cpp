/*
 * Fills the main-screen setup for this product: where the menu button, tip line and both logos
 * sit, and the partner's link. Style mode 1 gives the menu button and the maker logo their stock
 * icons, and marker mode 1 puts the marker at MainMenu's fixed {17, 3}.
 */
#include "editor/MainScreenSetupProvider.h"

#include "resources/EmbeddedResources.h"
#include "services/Texts.h"

MainScreenSetup MainScreenSetupProvider::createProductSetup()
{
    MainScreenSetup setup;
    setup.menuButtonPosition = {577, 6};
    setup.menuButtonStyleMode = 1;
    setup.menuLayer = false;
    setup.updateMarkerMode = 1;
    setup.updateMarkerPosition = {0, 0};
    setup.tipViewFlag = 0;
    setup.tipViewBounds = {254, 190, 305, 20};
    setup.partnerLogoFlag = 0;
    setup.partnerLogo = &EmbeddedResources::logo_8a_svg;
    setup.partnerLogoPositionMode = 0;
    setup.partnerLogoPosition = {30, 18};
    setup.partnerLinkTitle = Texts::getInstance().dialogVisitWebsiteTitleTovrelDelvanti.getText();
    setup.partnerLinkAddress = juce::URL("https://delvanti.example");
    setup.makerLogoFlag = 0;
    setup.makerLogo = &EmbeddedResources::brand_logo_1a_svg;
    setup.makerLogoStyleMode = 1;
    setup.makerLogoPositionMode = 0;
    setup.makerLogoPosition = {386, 216};
    return setup;
}
