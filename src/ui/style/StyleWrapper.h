#pragma once

#include "ui/style/StylesCache.h"

#include <functional>
#include <tuple>
#include <type_traits>

class ServiceProvider;

// Names one style-sheet method, with its arguments, for an element to resolve through the UI domain's
// "StylesCache". The default wrapper names no method and resolves to the empty style.
class StyleWrapper
{
public:
    using Resolver = std::function<AttributeListSet const&(StylesCache&)>;

    StyleWrapper() = default;

    template <class Sheet, class Result>
    StyleWrapper(Result (Sheet::*method)() const)
        : resolver([method](StylesCache& cache) -> AttributeListSet const&
                   { return cache.resolve(method, {}); })
    {
        static_assert(isStyleResult<Result>);
    }

    template <class Sheet, class Result, class... Args>
    StyleWrapper(Result (Sheet::*method)(Args...) const, std::tuple<std::decay_t<Args>...> arguments)
        : resolver([method, arguments](StylesCache& cache) -> AttributeListSet const&
                   { return cache.resolve(method, arguments); })
    {
        static_assert(isStyleResult<Result>);
    }

    // The style through the provider's UI-domain cache. The reference lasts until the cache drops the
    // result: copy it at once.
    AttributeListSet const& resolve(ServiceProvider const& provider) const;
    AttributeListSet const& resolve(StylesCache& cache) const;

private:
    template <class Result>
    static constexpr bool isStyleResult =
        std::is_same_v<Result, AttributeList> || std::is_same_v<Result, AttributeListSet>;

    Resolver resolver;
};
