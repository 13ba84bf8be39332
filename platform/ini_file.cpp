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
