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
    AttributeList svgButtonBack() const;
    AttributeList svgButtonArrow() const;
    AttributeList knobFace() const;
    AttributeList svgCaption() const;
};
