/*
 * Memoises sheet method results: get drops every entry when the version changes, looks up the
 * method and its arguments by key, and on a miss calls the method through compute and stores the
 * result. Arguments are stored decayed, so each argument type must be copyable and
 * equality-comparable, and must have a std::hash.
 */
#pragma once

#include "ui/style/AttributeListSet.h"
#include "ui/style/StylesSubcacheBase.h"

#include <cstring>
#include <functional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>

// The computed results of the sheet methods of one signature, by method and arguments. Results stay
// until the sheet reports another sheet version.
template <class Sheet, class Result, class... Args>
class StylesSubcache : public StylesSubcacheBase
{
public:
    using Method = Result (Sheet::*)(Args...) const;
    using Arguments = std::tuple<std::decay_t<Args>...>;

    explicit StylesSubcache(Sheet const& styleSheet) : sheet(styleSheet) {}

    // The method's result for these arguments under the given sheet version; computed on first request.
    AttributeListSet const& get(int sheetVersion, Method method, Arguments const& arguments)
    {
        // Starting at -1, the first call stores the version; any later change drops every result,
        // so references handed out before then are no longer valid.
        if (cachedVersion != sheetVersion)
        {
            entries.clear();
            cachedVersion = sheetVersion;
        }
        Key key{method, arguments};
        if (auto found = entries.find(key); found != entries.end())
            return found->second;
        // Map nodes do not move on rehash, so the returned reference stays valid until the next
        // clear.
        return entries.emplace(std::move(key), compute(method, arguments)).first->second;
    }

private:
    struct Key
    {
        Method method;
        Arguments arguments;

        bool operator==(Key const& other) const
        {
            return method == other.method && arguments == other.arguments;
        }
    };

    // The bytes of the member pointer, then each argument.
    struct KeyHash
    {
        size_t operator()(Key const& key) const noexcept
        {
            char bytes[sizeof(Method)];
            std::memcpy(bytes, &key.method, sizeof(Method));
            // Hashes the member pointer's object bytes, then folds in each argument's hash in
            // order.
            auto hash = std::hash<std::string_view>{}(std::string_view(bytes, sizeof(Method)));
            std::apply([&hash](auto const&... argument) { ((hash = combine(hash, argument)), ...); },
                       key.arguments);
            return hash;
        }

        template <class T>
        static size_t combine(size_t hash, T const& argument)
        {
            return hash ^ (std::hash<T>{}(argument) + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2));
        }
    };

    AttributeListSet compute(Method method, Arguments const& arguments) const
    {
        // Each stored argument is passed as a const reference to the method, called on the held
        // sheet.
        auto result = std::apply(
            [this, method](auto const&... argument) { return (sheet.*method)(argument...); }, arguments);
        // A single AttributeList is wrapped in a set, so every entry has one type.
        if constexpr (std::is_same_v<Result, AttributeListSet>)
            return result;
        else
            return AttributeListSet{std::move(result)};
    }

    // Held by reference: the sheet must outlive this subcache.
    Sheet const& sheet;
    std::unordered_map<Key, AttributeListSet, KeyHash> entries;
    int cachedVersion = -1;
};
