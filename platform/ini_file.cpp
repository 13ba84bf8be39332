// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ini_file.h"

#include <algorithm>
#include <limits>

namespace kelvo::ini {

namespace {

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A line and the line end after it. LF, CR LF and a lone CR each end a
// line, for the reader and the writer alike: the writer then finds every
// line where the reader found it, and what it does not own it writes back
// byte for byte, line ends included. The last line's End is empty when the
// text does not end in a line end. Both are views into the text.
struct Line {
    std::string_view Text;
    std::string_view End;
};

// Two searches for one byte each (memchr) outrun one search for either.
std::size_t LineEndAt(std::string_view text) {
    const std::size_t lf = std::min(text.find('\n'), text.size());
    return std::min(text.substr(0, lf).find('\r'), lf);
}

template <typename Visit>
void ForEachLine(std::string_view text, Visit visit) {
    while (!text.empty()) {
        const std::size_t cut = LineEndAt(text);
        const bool crlf = cut + 1 < text.size() && text[cut] == '\r' && text[cut + 1] == '\n';
        const std::size_t endSize = cut == text.size() ? 0 : (crlf ? 2 : 1);
        visit(Line{text.substr(0, cut), text.substr(cut, endSize)});
        text.remove_prefix(cut + endSize);
    }
}

// FNV-1a over the ASCII lower-case form, so names equal regardless of case
// hash alike.
std::uint32_t HashIgnoringCase(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(AsciiLower(c));
        hash *= 16777619u;
    }
    return hash;
}

// Orders texts as their ASCII lower-case forms would be ordered.
int CompareIgnoringCase(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto x = static_cast<unsigned char>(AsciiLower(a[i]));
        const auto y = static_cast<unsigned char>(AsciiLower(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// "[name]" and "key=value", built by appending: GCC 12 sees a false overlap
// in the concatenation of temporaries at -O3 (-Wrestrict).
std::string SectionLine(std::string_view name) {
    std::string line;
    line.reserve(name.size() + 2);
    line += '[';
    line += name;
    line += ']';
    return line;
}

std::string KeyLine(std::string_view key, std::string_view value) {
    std::string line;
    line.reserve(key.size() + 1 + value.size());
    line += key;
    line += '=';
    line += value;
    return line;
}

}  // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return AsciiLower(x) == AsciiLower(y);
           });
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

namespace {

// What a line is, to the reader and the writer alike. Name and Value are
// views into the line, blanks trimmed; Value is where a key's value bytes
// are, an empty value included.
enum class LineKind { Other, Section, Key };

struct LineMeaning {
    LineKind Kind = LineKind::Other;
    std::string_view Name;
    std::string_view Value;
};

// A blank line, a comment (';' first) and any line that is neither a
// section heading nor "key=value" mean nothing; a '[' without its ']'
// makes no heading and no key either.
LineMeaning MeaningOf(std::string_view raw) {
    const std::string_view line = TrimBlanks(raw);
    if (line.empty() || line.front() == ';') return {};
    if (line.front() == '[') {
        const std::size_t close = line.find(']');
        if (close == std::string_view::npos) return {};
        return {LineKind::Section, TrimBlanks(line.substr(1, close - 1)), {}};
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return {};
    return {LineKind::Key, TrimBlanks(line.substr(0, equals)), TrimBlanks(line.substr(equals + 1))};
}

std::vector<Line> SplitLines(std::string_view text) {
    std::vector<Line> lines;
    ForEachLine(text, [&lines](const Line& line) { lines.push_back(line); });
    return lines;
}

std::size_t OffsetIn(std::string_view text, std::string_view part) {
    return static_cast<std::size_t>(part.data() - text.data());
}

bool IsSection(const Line& line) { return MeaningOf(line.Text).Kind == LineKind::Section; }

// The text with inserted placed at offset, the line before it ended with
// CR LF first when it has no line end of its own (the last line of a file
// without a final line end).
std::string InsertAt(std::string_view text, std::size_t offset, std::string_view inserted) {
    std::string out(text.substr(0, offset));
    if (!out.empty() && out.back() != '\n' && out.back() != '\r') out += "\r\n";
    out += inserted;
    out += text.substr(offset);
    return out;
}

}  // namespace

std::string UpdateText(std::string_view text, std::string_view section, std::string_view key,
                       std::string_view value) {
    const std::vector<Line> lines = SplitLines(text);
    std::string added = KeyLine(key, value);
    added += "\r\n";

    std::size_t first = 0;
    while (first < lines.size()) {
        const LineMeaning meaning = MeaningOf(lines[first].Text);
        if (meaning.Kind == LineKind::Section && EqualsIgnoringCase(meaning.Name, section)) break;
        ++first;
    }
    if (first == lines.size()) {
        std::string heading = SectionLine(section);
        heading += "\r\n";
        // A blank line parts it from what is there.
        if (!text.empty()) heading.insert(0, "\r\n");
        return InsertAt(text, text.size(), heading + added);
    }
    std::size_t end = first + 1;
    while (end < lines.size() && !IsSection(lines[end])) ++end;
    for (std::size_t at = first + 1; at < end; ++at) {
        const LineMeaning meaning = MeaningOf(lines[at].Text);
        if (meaning.Kind != LineKind::Key || !EqualsIgnoringCase(meaning.Name, key)) continue;
        // Only the value's bytes change: the key as spelled, the blanks
        // around the value and the line end stay.
        std::string out(text.substr(0, OffsetIn(text, meaning.Value)));
        out += value;
        out += text.substr(OffsetIn(text, meaning.Value) + meaning.Value.size());
        return out;
    }
    // After the section's last non-empty line, before any blank gap.
    while (end > first + 1 && TrimBlanks(lines[end - 1].Text).empty()) --end;
    const Line& last = lines[end - 1];
    return InsertAt(text, OffsetIn(text, last.End) + last.End.size(), added);
}

IniDocument IniDocument::Parse(std::string_view text) {
    text = text.substr(0, std::numeric_limits<std::uint32_t>::max());
    IniDocument doc;
    doc.names_.reserve(text.size());
    // Every section heading in file order, a later one of the same name too;
    // those are dropped below, with their keys.
    std::vector<Section> headings;
    ForEachLine(text, [&](const Line& line) {
        const LineMeaning meaning = MeaningOf(line.Text);
        if (meaning.Kind == LineKind::Section) {
            headings.push_back({HashIgnoringCase(meaning.Name),
                                static_cast<std::uint32_t>(headings.size()),
                                doc.Append(meaning.Name),
                                {}});
        } else if (meaning.Kind == LineKind::Key && !headings.empty()) {
            const Piece namePiece = doc.Append(meaning.Name);
            doc.keys_.push_back({headings.back().Number, HashIgnoringCase(meaning.Name), namePiece,
                                 doc.Append(meaning.Value)});
        }
    });

    // Sorted by hash, then name; the stable sorts keep file order among equal
    // names, so the first occurrence of a name comes first.
    std::stable_sort(headings.begin(), headings.end(),
                     [&doc](const Section& a, const Section& b) { return doc.Before(a, b); });
    std::vector<bool> kept(headings.size(), false);
    for (std::size_t i = 0; i < headings.size(); ++i) {
        if (i > 0 && !doc.Before(headings[i - 1], headings[i]))
            continue;  // a later one of that name
        kept[headings[i].Number] = true;
        doc.sections_.push_back(headings[i]);
    }
    std::erase_if(doc.keys_, [&kept](const Key& key) { return !kept[key.Section]; });
    std::stable_sort(doc.keys_.begin(), doc.keys_.end(),
                     [&doc](const Key& a, const Key& b) { return doc.Before(a, b); });
    std::vector<Piece> ranges(headings.size(), Piece{0, 0});
    for (std::size_t first = 0; first < doc.keys_.size();) {
        std::size_t last = first;
        while (last < doc.keys_.size() && doc.keys_[last].Section == doc.keys_[first].Section)
            ++last;
        ranges[doc.keys_[first].Section] = {static_cast<std::uint32_t>(first),
                                            static_cast<std::uint32_t>(last - first)};
        first = last;
    }
    for (Section& section : doc.sections_) section.Keys = ranges[section.Number];
    doc.names_.shrink_to_fit();
    doc.sections_.shrink_to_fit();
    doc.keys_.shrink_to_fit();
    return doc;
}

std::string_view IniDocument::View(Piece piece) const {
    return std::string_view(names_).substr(piece.Offset, piece.Size);
}

IniDocument::Piece IniDocument::Append(std::string_view text) {
    const Piece piece{static_cast<std::uint32_t>(names_.size()),
                      static_cast<std::uint32_t>(text.size())};
    names_ += text;
    return piece;
}

bool IniDocument::Before(const Section& a, const Section& b) const {
    if (a.Hash != b.Hash) return a.Hash < b.Hash;
    return CompareIgnoringCase(View(a.Name), View(b.Name)) < 0;
}

bool IniDocument::Before(const Key& a, const Key& b) const {
    if (a.Section != b.Section) return a.Section < b.Section;
    if (a.Hash != b.Hash) return a.Hash < b.Hash;
    return CompareIgnoringCase(View(a.Name), View(b.Name)) < 0;
}

const IniDocument::Section* IniDocument::FindSection(std::string_view name) const {
    const std::uint32_t hash = HashIgnoringCase(name);
    const auto at = std::lower_bound(
        sections_.begin(), sections_.end(), name, [&](const Section& s, std::string_view n) {
            return s.Hash != hash ? s.Hash < hash : CompareIgnoringCase(View(s.Name), n) < 0;
        });
    return at != sections_.end() && at->Hash == hash && EqualsIgnoringCase(View(at->Name), name)
               ? &*at
               : nullptr;
}

std::optional<std::string> IniDocument::Value(std::string_view section,
                                              std::string_view key) const {
    const Section* found = FindSection(section);
    if (found == nullptr) return std::nullopt;
    const std::uint32_t hash = HashIgnoringCase(key);
    const auto first = keys_.begin() + found->Keys.Offset;
    const auto last = first + found->Keys.Size;
    const auto at = std::lower_bound(first, last, key, [&](const Key& k, std::string_view name) {
        return k.Hash != hash ? k.Hash < hash : CompareIgnoringCase(View(k.Name), name) < 0;
    });
    if (at == last || at->Hash != hash || !EqualsIgnoringCase(View(at->Name), key))
        return std::nullopt;
    return std::string(View(at->Value));
}

std::string IniDocument::ValueOr(std::string_view section, std::string_view key,
                                 std::string_view fallback) const {
    return Value(section, key).value_or(std::string(fallback));
}

void IniWriter::Set(std::string_view section, std::string_view key, std::string_view value) {
    auto it = std::find_if(sections_.begin(), sections_.end(),
                           [&](const Section& s) { return EqualsIgnoringCase(s.Name, section); });
    if (it == sections_.end()) {
        sections_.push_back({std::string(section), {}});
        it = sections_.end() - 1;
    }
    for (auto& [name, existing] : it->Keys) {
        if (EqualsIgnoringCase(name, key)) {
            existing = value;
            return;
        }
    }
    it->Keys.emplace_back(std::string(key), std::string(value));
}

std::string IniWriter::Serialize() const {
    std::string out;
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        if (i > 0) out += "\r\n";
        out += '[';
        out += sections_[i].Name;
        out += "]\r\n";
        for (const auto& [key, value] : sections_[i].Keys) {
            out += key;
            out += '=';
            out += value;
            out += "\r\n";
        }
    }
    return out;
}

}  // namespace kelvo::ini
