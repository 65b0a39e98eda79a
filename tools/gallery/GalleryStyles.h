#pragma once

#include "ui/style/BaseStyles.h"
#include "ui/style/StylesBase.h"

// The gallery's own style sheet: a few looks for its sample elements.
class GalleryStyles : public BaseStyles, public StylesBase
{
public:
    int styleVersion() const override { return 0; }

    AttributeList galleryBack() const;
    // One of four shades.
    AttributeList swatch(int shade) const;
    AttributeList pill() const;

    // Buttons: a back that follows the control state, and its caption.
    AttributeList buttonBack() const;
    AttributeList pillButtonBack() const;
    AttributeList buttonLabel() const;
    // A small caption over each group.
    AttributeList caption() const;
    AttributeList panelBox() const override;
    // SVG buttons: a back, an arrow recoloured per state, a knob face and the captions under them.
    AttributeList svgButtonBack() const;
    AttributeList svgButtonArrow() const;
    AttributeList knobFace() const;
    AttributeList svgCaption() const;
    // Select controls: caption, arrow, value and back.
    AttributeList selectCaption() const override;
    AttributeList selectArrow() const override;
    AttributeList selectValue() const override;
    AttributeList selectBack() const override;
    // The update item's icon in the main menu.
    AttributeList menuIcon() const;
};
