/*
 * Wraps an owner-supplied float formatter in a converter whose toString calls it. An empty
 * formatter gets the shared default converter instead.
 */
#include "state/StringConverterFactory.h"

std::shared_ptr<FloatStateStringConverter const>
StringConverterFactory::createForFloat(FloatFormatter formatter)
{
    class Converter final : public FloatStateStringConverter
    {
    public:
        explicit Converter(FloatFormatter formatterToUse) : formatter(std::move(formatterToUse)) {}

        juce::String toString(float const& value) const override { return formatter(value); }

    private:
        FloatFormatter const formatter;
    };

    jassert(formatter != nullptr);
    // Debug builds assert here. Release builds still return the default rather than a converter
    // holding an empty function.
    if (formatter == nullptr)
        return FloatStateStringConverter::getShared();
    return std::make_shared<Converter const>(std::move(formatter));
}
