// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The performance manager's rankings: the teams or drivers ordered by one of
// six performance quantities, with the operations that change a ranking as
// a whole (spread down the order, raise, lower) or move one entry. A
// ranking works on its own copy of the values and writes them back only
// when asked.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "document/settings_document.h"

namespace kelvo {

// In the order of the manager's radio group.
enum class RankedQuantity {
    TeamRacePower,
    DriverRaceGrip,
    TeamQualPower,
    DriverQualGrip,
    TeamFailureRate,
    DriverRandomGrip,
};
inline constexpr std::size_t RankedQuantityCount = 6;

struct RankingEntry {
    std::size_t Slot;      // team slot or driver slot
    std::uint16_t Stored;  // the document's stored form
    friend bool operator==(const RankingEntry&, const RankingEntry&) = default;
};

class Ranking {
public:
    // Entries in slot order, then sorted by stored value, largest first;
    // equal values keep their slot order.
    Ranking(const SettingsDocument& doc, RankedQuantity quantity);

    RankedQuantity Quantity() const { return quantity_; }
    const std::vector<RankingEntry>& Entries() const { return entries_; }
    bool OfTeams() const;
    // The largest value in shown units: 1579, 49784 or 65535.
    int Maximum() const;
    // Shown units: power as (stored + 32719) mod 65536, the others as stored.
    int Shown(std::size_t position) const;

    // Position p gets start - p * difference. Refused (false, nothing
    // changed) when the first or the last value lies outside 0..Maximum();
    // the values between lie on the line between them.
    bool Spread(long long start, long long difference);
    // Every value raised by `amount`, at most to Maximum(); a negative
    // amount lowers.
    void Raise(long long amount);
    // Every value lowered by `amount`, at least to 0; a negative amount
    // raises.
    void Lower(long long amount);
    // The entry at `from`, with its value, moves to `to`; the entries between
    // shift by one toward its old place.
    void Move(std::size_t from, std::size_t to);

    // Writes every value to its team's or driver's field; true when any
    // written value differs from the one it replaced.
    bool WriteTo(SettingsDocument& doc) const;

private:
    void SetShown(std::size_t position, long long shown);

    RankedQuantity quantity_;
    std::vector<RankingEntry> entries_;
};

// A line of the ranking list: 10 - 2 x digits blanks, the shown value, one
// blank, the name; the numbers line up at their right end.
std::string RankingLine(int shown, const std::string& name);

}  // namespace kelvo
