#include "platform/ini_file.h"

#include <algorithm>

namespace kelvo::ini {

namespace {

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Splits at LF and drops one CR before it, so CRLF and LF files read alike.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

namespace {

struct Line {
    std::string Text;
    std::string Ending;  // "\r\n", "\n", or empty for a last line without one
};

std::vector<Line> SplitLinesKeepingEnds(std::string_view text) {
    std::vector<Line> lines;
    while (!text.empty()) {
        const std::size_t lf = text.find('\n');
        if (lf == std::string_view::npos) {
            lines.push_back({std::string(text), {}});
            break;
        }
        const std::size_t cut = (lf > 0 && text[lf - 1] == '\r') ? lf - 1 : lf;
        lines.push_back({std::string(text.substr(0, cut)), std::string(text.substr(cut, lf + 1 - cut))});
        text.remove_prefix(lf + 1);
    }
    return lines;
}

std::optional<std::string_view> SectionName(std::string_view line) {
    line = TrimBlanks(line);
    if (line.empty() || line.front() != '[') return std::nullopt;
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return TrimBlanks(line.substr(1, close - 1));
}

bool IsKeyLine(std::string_view line, std::string_view key) {
    line = TrimBlanks(line);
    if (line.empty() || line.front() == ';') return false;
    const std::size_t equals = line.find('=');
    return equals != std::string_view::npos && EqualsIgnoringCase(TrimBlanks(line.substr(0, equals)), key);
}

// Inserts a CRLF-ended line at position, giving the line before it an end.
void InsertLine(std::vector<Line>& lines, std::size_t position, std::string text) {
    if (position > 0 && lines[position - 1].Ending.empty()) lines[position - 1].Ending = "\r\n";
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(position), Line{std::move(text), "\r\n"});
}

}  // namespace

std::string UpdateText(std::string_view text, std::string_view section, std::string_view key, std::string_view value) {
    std::vector<Line> lines = SplitLinesKeepingEnds(text);
    const std::string keyLine = std::string(key) + "=" + std::string(value);

    std::size_t first = 0;
    while (first < lines.size()) {
        const auto name = SectionName(lines[first].Text);
        if (name && EqualsIgnoringCase(*name, section)) break;
        ++first;
    }
    if (first == lines.size()) {
        if (!lines.empty()) InsertLine(lines, lines.size(), "");
        InsertLine(lines, lines.size(), "[" + std::string(section) + "]");
        InsertLine(lines, lines.size(), keyLine);
    } else {
        std::size_t end = first + 1;
        while (end < lines.size() && !SectionName(lines[end].Text)) ++end;
        std::size_t at = first + 1;
        while (at < end && !IsKeyLine(lines[at].Text, key)) ++at;
        if (at < end) {
            lines[at].Text = keyLine;
        } else {
            // After the section's last non-empty line, before any blank gap.
            while (end > first + 1 && TrimBlanks(lines[end - 1].Text).empty()) --end;
            InsertLine(lines, end, keyLine);
        }
    }
    std::string out;
    for (const Line& line : lines) out += line.Text + line.Ending;
    return out;
}

IniDocument IniDocument::Parse(std::string_view text) {
    IniDocument doc;
    Section* current = nullptr;
    for (std::string_view raw : SplitLines(text)) {
        const std::string_view line = TrimBlanks(raw);
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            if (close == std::string_view::npos) continue;
            doc.sections_.push_back({std::string(TrimBlanks(line.substr(1, close - 1))), {}});
            current = &doc.sections_.back();
            continue;
        }
        const std::size_t equals = line.find('=');
        if (current == nullptr || equals == std::string_view::npos) continue;
        current->Keys.emplace_back(std::string(TrimBlanks(line.substr(0, equals))),
                                   std::string(TrimBlanks(line.substr(equals + 1))));
    }
    return doc;
}

const IniDocument::Section* IniDocument::FindSection(std::string_view name) const {
    for (const Section& section : sections_) {
        if (EqualsIgnoringCase(section.Name, name)) return &section;
    }
    return nullptr;
}

std::optional<std::string> IniDocument::Value(std::string_view section, std::string_view key) const {
    const Section* found = FindSection(section);
    if (found == nullptr) return std::nullopt;
    for (const auto& [name, value] : found->Keys) {
        if (EqualsIgnoringCase(name, key)) return value;
    }
    return std::nullopt;
}

std::string IniDocument::ValueOr(std::string_view section, std::string_view key, std::string_view fallback) const {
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
