// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small INI reader and writer in place of the Windows profile service.
//
// Reading: sections and keys are matched without regard to ASCII case; the
// first occurrence of a section or of a key within it wins, and a later
// section of the same name is never searched. Blanks (spaces, tabs) around
// keys and values are trimmed; a line whose first non-blank character is ';'
// is a comment; LF, CRLF and a lone CR each end a line; other lines, and keys
// before the first section, are ignored. Values are kept as written, quotes
// included.
//
// Writing: sections in the order of their first key, "key=value" lines,
// CRLF line endings.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kelvo::ini {

class IniDocument {
public:
    // Parses raw single-byte text. Sections and keys are indexed once by a
    // hash of their lower-case names, so a lookup is a binary search over
    // numbers, not a walk of the file; the document holds the names and
    // values once and a small index entry per section and key.
    static IniDocument Parse(std::string_view text);

    std::optional<std::string> Value(std::string_view section, std::string_view key) const;
    std::string ValueOr(std::string_view section, std::string_view key,
                        std::string_view fallback) const;

private:
    // A range of names_ (a text) or of keys_ (a section's keys). Offsets
    // fit 32 bits: neither outgrows the text, and a text of 4 GiB or more is
    // read up to that size.
    struct Piece {
        std::uint32_t Offset;
        std::uint32_t Size;
    };
    struct Section {
        std::uint32_t Hash;    // of the name regardless of case
        std::uint32_t Number;  // in file order among all section headings
        Piece Name;
        Piece Keys;  // its range of keys_
    };
    struct Key {
        std::uint32_t Section;  // Number of its section
        std::uint32_t Hash;
        Piece Name;
        Piece Value;
    };
    std::string_view View(Piece piece) const;
    Piece Append(std::string_view text);
    // The index order: hash, then name regardless of case (keys by section first).
    bool Before(const Section& a, const Section& b) const;
    bool Before(const Key& a, const Key& b) const;
    const Section* FindSection(std::string_view name) const;

    std::string names_;              // every section name, key and value, back to back
    std::vector<Section> sections_;  // in index order, the first of each name only
    std::vector<Key> keys_;          // in index order, file order among equal names
};

class IniWriter {
public:
    // Adds a key to the section, creating the section at the end when new.
    void Set(std::string_view section, std::string_view key, std::string_view value);
    std::string Serialize() const;

private:
    struct Section {
        std::string Name;
        std::vector<std::pair<std::string, std::string>> Keys;
    };
    std::vector<Section> sections_;
};

// Sets one key in existing INI text, finding its lines as IniDocument reads
// them: the value of the first matching key of the first matching section
// is replaced in place (the key as spelled, the blanks around the value and
// the line end stay), a missing key is added as a CRLF-ended line after the
// last non-blank line of its section, a missing section at the end of the
// text after a blank line. Every other byte stays as it was; a last line
// without a line end gets CR LF only when a line is added after it. Key and
// value hold no line end.
std::string UpdateText(std::string_view text, std::string_view section, std::string_view key,
                       std::string_view value);

bool EqualsIgnoringCase(std::string_view a, std::string_view b);
std::string_view TrimBlanks(std::string_view text);

}  // namespace kelvo::ini
