// A weighted random pool. Where a draw has nothing to give, it returns the key type's empty value: a null pointer,
// an empty text, or the enumeration member 0.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "util/Log.h"
#include "util/Random.h"

// The half-open section [Start, End) of the draws that give one key.
struct RandomRange {
    RandomRange(int start, int end) : Start(start), End(end) {}

    int Start;
    int End;
};

template <typename Key>
class RandomWeightHelper {
public:
    int Count() const { return static_cast<int>(m_WeightItemDic.size()); }

    // A key that is already in the pool keeps its first weight.
    void AddWeightItem(const Key& key, int weight) {
        if (find(key) == m_WeightItemDic.end()) m_WeightItemDic.emplace_back(key, weight);
    }

    Key GetRandomWeightValue() {
        if (m_WeightItemDic.empty()) {
            Log::info("随机池中无种子");
            return Key{};
        }
        GetWeightItemSectionDic();
        return GetRandomKey(Random::Range(0, GetAllWeight()));
    }

    // Draws a key and takes it out of the pool for good.
    Key GetRandomWeightDeleteValueIrrecoverable() { return drawAndRemove(false); }
    // Draws a key and takes it out of the pool until Recovery.
    Key GetRandomWeightDeleteValueRecoverable() { return drawAndRemove(true); }

    void Recovery() {
        for (const auto& [key, weight] : std::exchange(m_Cache, {})) AddWeightItem(key, weight);
    }

    void ClearAll() {
        m_WeightItemDic.clear();
        m_WeightItemSectionDic.clear();
        m_Cache.clear();
    }

    // 1 for an empty pool.
    int GetAllWeight() const {
        if (m_WeightItemDic.empty()) return 1;
        int total = 0;
        for (const auto& item : m_WeightItemDic) total = plus(total, item.second);
        return total;
    }

    // The key whose section, as last built, holds the draw.
    Key GetRandomKey(int draw) const {
        if (m_WeightItemSectionDic.empty()) Log::info("随机区域未空");
        for (const auto& [key, section] : m_WeightItemSectionDic) {
            if (section.Start <= draw && draw < section.End) return key;
        }
        return Key{};
    }

    // Lays the sections end to end, in the order in which the keys were added.
    const std::vector<std::pair<Key, RandomRange>>& GetWeightItemSectionDic() {
        m_WeightItemSectionDic.clear();
        int start = 0;
        for (const auto& [key, weight] : m_WeightItemDic) {
            const int end = plus(start, weight);
            m_WeightItemSectionDic.emplace_back(key, RandomRange(start, end));
            start = end;
        }
        return m_WeightItemSectionDic;
    }

private:
    using Weights = std::vector<std::pair<Key, int>>;

    static int plus(int a, int b) { return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, INT_MIN, INT_MAX)); }

    // Only an empty value can be drawn without being in the pool, so other kinds of key need no text.
    static std::string textOf([[maybe_unused]] const Key& key) {
        if constexpr (std::is_enum_v<Key> || std::is_integral_v<Key>) return std::to_string(static_cast<int64_t>(key));
        return {};
    }

    typename Weights::iterator find(const Key& key) {
        return std::find_if(m_WeightItemDic.begin(), m_WeightItemDic.end(),
                            [&key](const auto& item) { return item.first == key; });
    }

    Key drawAndRemove(bool recoverable) {
        Key key = GetRandomWeightValue();
        const auto item = find(key);
        if (item != m_WeightItemDic.end()) {
            if (recoverable) m_Cache.push_back(*item);
            m_WeightItemDic.erase(item);
        } else if (!m_WeightItemDic.empty()) {
            Log::error("未找到值,cont = " + textOf(key));
        }
        return key;
    }

    Weights m_WeightItemDic;
    std::vector<std::pair<Key, RandomRange>> m_WeightItemSectionDic;
    Weights m_Cache;
};
