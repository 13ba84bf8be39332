// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/performance_ranking.h"

#include <algorithm>

#include "document/defaults.h"

namespace kelvo {

namespace {

// Ranks the teams or drivers by one performance quantity and edits that ranking on a private copy.
// The constructor picks the document's array through FieldOf, copies its values with their slots
// and sorts them once. Later edits work by position and never sort again, so the order on screen
// stays as the user left it. Each entry carries its slot, which lets WriteTo put values back in
// the right fields whatever the order. Edits compute in shown units, and SetShown turns the result
// back into the stored form.
constexpr int MaximumPower = 1579;
constexpr int MaximumGrip = 49784;
constexpr int MaximumWord = 65535;

// The field of a slot, for a const or a mutable document alike.
template <class Document>
auto* FieldOf(Document& doc, RankedQuantity quantity, std::size_t slot) {
    switch (quantity) {
        case RankedQuantity::TeamRacePower:
            return &doc.TeamRacePower[slot];
        case RankedQuantity::DriverRaceGrip:
            return &doc.DriverRaceGrip[slot];
        case RankedQuantity::TeamQualPower:
            return &doc.TeamQualPower[slot];
        case RankedQuantity::DriverQualGrip:
            return &doc.DriverQualGrip[slot];
        case RankedQuantity::TeamFailureRate:
            return &doc.TeamFailureRate[slot];
        // Leaves the switch for the final return, so the function returns a pointer on every path.
        case RankedQuantity::DriverRandomGrip:
            break;
    }
    return &doc.DriverRandomGrip[slot];
}

bool IsPower(RankedQuantity quantity) {
    return quantity == RankedQuantity::TeamRacePower || quantity == RankedQuantity::TeamQualPower;
}

}  // namespace

Ranking::Ranking(const SettingsDocument& doc, RankedQuantity quantity) : quantity_(quantity) {
    const std::size_t count = OfTeams() ? TeamCount : DriverCount;
    for (std::size_t slot = 0; slot < count; ++slot) {
        entries_.push_back({slot, *FieldOf(doc, quantity, slot)});
    }
    // Stored values order the power like its shown values within 0..1579.
    std::stable_sort(
        entries_.begin(), entries_.end(),
        [](const RankingEntry& a, const RankingEntry& b) { return a.Stored > b.Stored; });
}

bool Ranking::OfTeams() const {
    return quantity_ == RankedQuantity::TeamRacePower ||
           quantity_ == RankedQuantity::TeamQualPower ||
           quantity_ == RankedQuantity::TeamFailureRate;
}

int Ranking::Maximum() const {
    if (IsPower(quantity_)) {
        return MaximumPower;
    }
    const bool grip =
        quantity_ == RankedQuantity::DriverRaceGrip || quantity_ == RankedQuantity::DriverQualGrip;
    return grip ? MaximumGrip : MaximumWord;
}

int Ranking::Shown(std::size_t position) const {
    const std::uint16_t stored = entries_[position].Stored;
    return IsPower(quantity_) ? ShownTeamPower(stored) : stored;
}

void Ranking::SetShown(std::size_t position, long long shown) {
    // The cast keeps only 16 bits, so callers must bring the value into range first.
    entries_[position].Stored =
        IsPower(quantity_) ? StoredTeamPower(shown) : static_cast<std::uint16_t>(shown);
}

bool Ranking::Spread(long long start, long long difference) {
    // Exact arithmetic: the values form a line, so both ends in range keep
    // every value in range.
    const long long last = start - static_cast<long long>(entries_.size() - 1) * difference;
    const auto inRange = [this](long long value) { return value >= 0 && value <= Maximum(); };
    // Checked before the first write, so a refusal leaves the entries untouched. With 14 teams,
    // start 1000 and difference 50, the last value is 1000 - 13 * 50 = 350.
    if (!inRange(start) || !inRange(last)) {
        return false;
    }
    for (std::size_t p = 0; p < entries_.size(); ++p) {
        SetShown(p, start - static_cast<long long>(p) * difference);
    }
    return true;
}

void Ranking::Raise(long long amount) {
    if (amount < 0) {
        Lower(-amount);
        return;
    }
    for (std::size_t p = 0; p < entries_.size(); ++p) {
        const long long value = Shown(p);
        // Comparing with the room left avoids overflow in the sum for a huge amount. At maximum
        // 1579, raising 1500 by 100 exceeds the room of 79 and gives 1579.
        SetShown(p, amount > Maximum() - value ? Maximum() : value + amount);
    }
}

void Ranking::Lower(long long amount) {
    if (amount < 0) {
        Raise(-amount);
        return;
    }
    for (std::size_t p = 0; p < entries_.size(); ++p) {
        const long long value = Shown(p);
        SetShown(p, amount > value ? 0 : value - amount);
    }
}

void Ranking::Move(std::size_t from, std::size_t to) {
    if (from >= entries_.size() || to >= entries_.size()) {
        return;
    }
    const RankingEntry moved = entries_[from];
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(from));
    // The index counts in the list already shortened by the erase: moving 1 to 3 in A B C D gives
    // A C D B.
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(to), moved);
}

bool Ranking::WriteTo(SettingsDocument& doc) const {
    bool changed = false;
    for (const RankingEntry& entry : entries_) {
        auto* field = FieldOf(doc, quantity_, entry.Slot);
        // Must compare before the field is overwritten below.
        changed = changed || *field != entry.Stored;
        *field = entry.Stored;
    }
    return changed;
}

std::string RankingLine(int shown, const std::string& name) {
    const std::string digits = std::to_string(shown);
    // Two blanks stand in for each missing digit: 42 gets 6. The size test keeps the unsigned
    // subtraction from wrapping beyond five digits.
    const std::size_t blanks = digits.size() < 5 ? 10 - 2 * digits.size() : 0;
    return std::string(blanks, ' ') + digits + ' ' + name;
}

}  // namespace kelvo
