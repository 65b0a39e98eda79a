#pragma once

#include "state/ValueTreeDecoder.h"
#include "state/ValueTreeEncoder.h"
#include "state/ValueTreeTranscoderSettings.h"

// A model's stored form through the real value-tree codec, with the model's own descriptor.
template <class M>
juce::ValueTree encode(M& model)
{
    ValueTreeTranscoderSettings settings;
    return ValueTreeEncoder(settings).setRootName(&model, model.getTypeDescriptor());
}

// Decodes the tree into the model; the decoder's error texts.
template <class M>
juce::StringArray decode(juce::ValueTree const& tree, M& model)
{
    ValueTreeTranscoderSettings settings;
    ValueTreeDecoder(settings).decodeVersioned(tree, model.getTypeDescriptor(), &model);
    return settings.getErrors();
}

// The tree as one line of XML without a header, for comparing with expected texts.
inline juce::String xmlOf(juce::ValueTree const& tree)
{
    return tree.createXml()->toString(juce::XmlElement::TextFormat().withoutHeader().singleLine());
}
