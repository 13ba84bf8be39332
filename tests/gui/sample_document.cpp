// SPDX-License-Identifier: GPL-3.0-or-later
#include "sample_document.h"

#include <array>

#include "document/defaults.h"

namespace kelvo::testing {

namespace {

// Gives tests a document that looks like real use: defaults first, then team, engine and driver
// names copied by index from three fixed tables, then a few single fields. The tables are
// parallel, so an index in one has to mean the same seat or team in the others.
constexpr std::array<const char*, TeamCount> Teams = {
    "Williams",  "Tyrrell", "Benetton", "McLaren", "Footwork", "Lotus",  "Jordan",
    "Larrousse", "Minardi", "Ligier",   "Ferrari", "Sauber",   "Simtek", "Pacific"};
// Entry t is the engine of entry t in Teams, so reordering one table means reordering the other. A
// list that is too short still compiles and ends in null pointers.
constexpr std::array<const char*, TeamCount> Engines = {
    "Renault", "Yamaha", "Ford",    "Peugeot", "Ford",     "Mugen", "Hart",
    "Ford",    "Ford",   "Renault", "Ferrari", "Mercedes", "Ford",  "Ilmor"};
// Two drivers per team in the order of Teams: entries 2t and 2t+1 belong to team t, so 20 and 21
// go with team 10.
constexpr std::array<const char*, DriverCount> Drivers = {
    "Damon Hill",           "Ayrton Senna",        "Ukyo Katayama",   "Mark Blundell",
    "Michael Schumacher",   "Jos Verstappen",      "Mika Hakkinen",   "Martin Brundle",
    "Christian Fittipaldi", "Gianni Morbidelli",   "Johnny Herbert",  "Pedro Lamy",
    "Rubens Barrichello",   "Eddie Irvine",        "Olivier Beretta", "Erik Comas",
    "Pierluigi Martini",    "Michele Alboreto",    "Eric Bernard",    "Olivier Panis",
    "Jean Alesi",           "Gerhard Berger",      "Karl Wendlinger", "Heinz-Harald Frentzen",
    "David Brabham",        "Roland Ratzenberger", "Bertrand Gachot", "Paul Belmondo"};

}  // namespace

void FillSampleDocument(SettingsDocument& doc, WorkingState& state) {
    // Has to run first, so that the names set below land on top of the defaults.
    SetDefaults(doc, state);
    for (std::size_t t = 0; t < TeamCount; ++t) {
        doc.TeamNames[t].SetText(Teams[t]);
        doc.EngineNames[t].SetText(Engines[t]);
    }
    for (std::size_t d = 0; d < DriverCount; ++d) {
        doc.DriverNames[d].SetText(Drivers[d]);
    }
    doc.DriverSelected[0] = 1;
    doc.Description.SetText("The 1994 season as it was raced.");
}

}  // namespace kelvo::testing
