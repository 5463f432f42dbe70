#pragma once

#include "engine/cards/CardValue.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <new>
#include <span>
#include <vector>

namespace qv {

// Cards picked from a list, held in place up to a whole deck, so that a selection that is only read allocates
// nothing. A longer one moves to the heap.
class CardBuffer {
public:
    static constexpr std::size_t InlineCapacity = 24;

    void push_back(const CardValue& card) {
        if (_spill.empty() && _size < InlineCapacity) {
            std::construct_at(Inline() + _size++, card);
            return;
        }
        if (_spill.empty())
            _spill.assign(Inline(), Inline() + _size);
        _spill.push_back(card);
        ++_size;
    }

    // Appends the cards that `keep` accepts, without the bots' hints.
    template <class Keep>
    void AppendIf(CardSpan cards, Keep keep) {
        if (!_spill.empty() || _size + cards.size() > InlineCapacity) {
            for (const CardValue& card : cards)
                if (keep(card))
                    push_back(card.Clone());
            return;
        }
        // Each card is written after the last and counted only when kept: no branch to mispredict.
        CardValue* const out = Inline();
        for (const CardValue& card : cards) {
            std::construct_at(out + _size, card)->ClearHints();
            _size += keep(card) ? 1 : 0;
        }
    }

    // Keeps the order of the others.
    template <class Drop>
    void EraseIf(Drop drop) {
        CardValue* const first = data();
        CardValue* const kept = std::remove_if(first, first + _size, drop);
        _size = static_cast<std::size_t>(kept - first);
        if (!_spill.empty())
            _spill.erase(_spill.begin() + static_cast<std::ptrdiff_t>(_size), _spill.end());
    }

    CardValue* data() { return _spill.empty() ? Inline() : _spill.data(); }
    const CardValue* data() const { return _spill.empty() ? Inline() : _spill.data(); }
    std::size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    CardValue* begin() { return data(); }
    CardValue* end() { return data() + _size; }
    const CardValue* begin() const { return data(); }
    const CardValue* end() const { return data() + _size; }
    const CardValue& front() const { return *data(); }
    const CardValue& operator[](std::size_t i) const { return data()[i]; }

    operator CardSpan() const { return {data(), _size}; }
    operator std::span<CardValue>() { return {data(), _size}; }

private:
    static_assert(std::is_trivially_copyable_v<CardValue> && std::is_trivially_destructible_v<CardValue>);

    CardValue* Inline() { return std::launder(reinterpret_cast<CardValue*>(_inline.data())); }
    const CardValue* Inline() const { return std::launder(reinterpret_cast<const CardValue*>(_inline.data())); }

    alignas(CardValue) std::array<std::byte, InlineCapacity * sizeof(CardValue)> _inline;
    std::size_t _size = 0;
    std::vector<CardValue> _spill; // Holds all of them once they outgrow the inline ones.
};

} // namespace qv
