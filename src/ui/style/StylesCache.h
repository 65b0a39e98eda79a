#pragma once

#include "shell/Service.h"
#include "ui/style/AttributeListSet.h"
#include "ui/style/StylesBase.h"
#include "ui/style/StylesSubcache.h"

#include <juce_core/juce_core.h>

#include <memory>
#include <unordered_map>

class ServiceProvider;

// The UI domain's results of style-sheet methods ("StylesCache"): each method runs once per combination
// of arguments while the editor is open, in one subcache per method signature. Message thread only.
class StylesCache : public Service
{
public:
    TOVREL_SERVICE_INTERFACE(StylesCache)

    // Fills its sheet with the UI domain's "StylesBase" as soon as that is registered.
    explicit StylesCache(ServiceProvider& provider);

    // The one empty style of the program.
    static AttributeListSet const& emptySet();

    // The method's result for the arguments. A sheet that is missing, or not of the method's class,
    // gives the empty style.
    template <class Sheet, class Result, class... Args>
    AttributeListSet const& resolve(Result (Sheet::*method)(Args...) const,
                                    std::tuple<std::decay_t<Args>...> const& arguments)
    {
        using Subcache = StylesSubcache<Sheet, Result, Args...>;
        if (styles == nullptr)
        {
            jassertfalse;
            return emptySet();
        }
        auto* subcache = findSubcache(&typeKey<typename Subcache::Method>);
        if (subcache == nullptr)
        {
            auto const* sheet = dynamic_cast<Sheet const*>(styles);
            if (sheet == nullptr)
            {
                jassertfalse;
                return emptySet();
            }
            subcache =
                &findOrAddSubcache(&typeKey<typename Subcache::Method>, std::make_shared<Subcache>(*sheet));
        }
        return static_cast<Subcache&>(*subcache).get(styles->sheetVersion(), method, arguments);
    }

    // The subcache stored under the key; the given one is stored when there is none yet.
    StylesSubcacheBase& findOrAddSubcache(void const* key, std::shared_ptr<StylesSubcacheBase> subcache);
    StylesSubcacheBase* findSubcache(void const* key) const;
    size_t getSubcacheCount() const { return subcaches.size(); }
    StylesBase const* getStyles() const { return styles; }

private:
    // One address per method-pointer type: the type's identity.
    template <class T>
    static constexpr char typeKey = 0;

    StylesBase* styles = nullptr;
    std::unordered_map<void const*, std::shared_ptr<StylesSubcacheBase>> subcaches;
};
