// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/export_journal.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <ctime>
#include <new>
#include <utility>

#include "game/game_files.h"
#include "game/game_version.h"
#include "game/options_file.h"
#include "platform/byte_order.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/random_access_file.h"

namespace kelvo::game::journal {

namespace {

// Keeps the bytes an export or a JAM conversion is about to overwrite, so that the latest one can
// be undone. A plan gathers what would change, Keep writes it as one entry into a folder that
// belongs to the game folder, and the caller may then write; after a conversion, RecordResults
// adds what came out of it. UndoLast takes the newest entry, checks its files, gives them back and
// removes the entry last. An entry holds a file either whole or as the stretches of bytes a patch
// changes. The state shared between runs is on disk, and entry names carry its order.
constexpr std::string_view Magic = "KELVO-JOURNAL-1\n";
// EntryNames lists by this ending, so other files in the folder are neither read as entries nor
// dropped as old ones.
constexpr std::string_view EntrySuffix = ".entry";
// Larger than any JAM file of the game; bounds what a damaged journal or
// an outsized file can make us load.
constexpr std::size_t MaxKeptFileSize = 64 * 1024 * 1024;
// Bounds the memory that reading one entry back can take, in History and in RecordResults.
constexpr std::size_t MaxEntrySize = 1024 * 1024 * 1024;
// Limits the readable part of a folder name. With 16 hex digits and a dash, the name is at most 57
// bytes long.
constexpr std::size_t TailRoom = 40;

// --- The entry's bytes: little-endian numbers, lengths before contents.

class Writer {
public:
    void Byte(std::uint8_t value) { bytes_.push_back(value); }
    void Word32(std::uint32_t value) {
        // The room is made first, then filled: after the growth the new field starts 4 bytes
        // before the end.
        bytes_.resize(bytes_.size() + 4);
        bytes::WriteLe32(bytes_, bytes_.size() - 4, value);
    }
    void Word64(std::uint64_t value) {
        bytes_.resize(bytes_.size() + 8);
        bytes::WriteLe64(bytes_, bytes_.size() - 8, value);
    }
    void Block(std::span<const std::uint8_t> block) {
        // The length goes before the contents as 8 bytes, so a block of 3 bytes takes 11 and an
        // empty one takes 8. Reader::Block depends on this.
        Word64(block.size());
        bytes_.insert(bytes_.end(), block.begin(), block.end());
    }
    void Text(std::string_view text) {
        Block({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    }
    // Moves the bytes out, so this is the last call on a writer.
    files::Bytes Take() { return std::move(bytes_); }

private:
    files::Bytes bytes_;
};

// Every read is checked against what is left; one that fails makes every
// later one fail too, so a caller looks at Ok() once at the end.
class Reader {
public:
    // Keeps a view, not a copy: the bytes must outlive the reader.
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    bool Ok() const { return ok_; }
    // Stricter than Ok(): bytes left over after the last field also make it false.
    bool AtEnd() const { return ok_ && position_ == bytes_.size(); }
    // A failed read gives 0, which looks like a stored 0; Ok() is what tells them apart.
    std::uint8_t Byte() { return Has(1) ? bytes_[position_++] : 0; }
    std::uint32_t Word32() {
        if (!Has(4)) return 0;
        position_ += 4;
        return bytes::ReadLe32(bytes_, position_ - 4);
    }
    std::uint64_t Word64() {
        if (!Has(8)) return 0;
        position_ += 8;
        return bytes::ReadLe64(bytes_, position_ - 8);
    }
    files::Bytes Block() {
        const std::uint64_t size = Word64();
        // The length is checked against what is left before memory is taken, so a damaged length
        // of many gigabytes fails here and allocates nothing.
        if (!Has(size)) return {};
        const auto block = bytes_.subspan(position_, static_cast<std::size_t>(size));
        position_ += block.size();
        return files::Bytes(block.begin(), block.end());
    }
    std::string Text() {
        const files::Bytes block = Block();
        return std::string(block.begin(), block.end());
    }
    bool Expect(std::string_view text) {
        if (!Has(text.size()) ||
            !std::equal(text.begin(), text.end(),
                        bytes_.begin() + static_cast<std::ptrdiff_t>(position_)))
            return ok_ = false;
        position_ += text.size();
        return true;
    }

private:
    bool Has(std::uint64_t size) {
        // Subtracting avoids an overflow that adding a huge size to the position could bring. The
        // position stays within the bytes, so the difference cannot go below zero: at 8 of 10
        // bytes, a read of 4 fails because 4 > 2.
        if (ok_ && size <= bytes_.size() - position_) return true;
        ok_ = false;
        return false;
    }
    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
    bool ok_ = true;
};

// The layout that ReadKeptFile reads back: path, a byte for the form, then either the old contents
// with an optional new one, or a count and the runs. A change to one needs the same change in the
// other, and a new Magic if older entries are not to be misread.
void WriteFile(Writer& out, const KeptFile& file) {
    out.Text(file.Path);
    out.Byte(file.Replaced ? 1 : 0);
    if (file.Replaced) {
        out.Block(file.Old);
        // This byte keeps a result not yet recorded apart from a result that is an empty file.
        out.Byte(file.New ? 1 : 0);
        if (file.New) out.Block(*file.New);
        return;
    }
    out.Word32(static_cast<std::uint32_t>(file.Runs.size()));
    for (const PatchRun& run : file.Runs) {
        // The offset is stored in 64 bits and each side carries its own length, which the reader
        // compares.
        out.Word64(run.Offset);
        out.Block(run.Old);
        out.Block(run.New);
    }
}

std::optional<KeptFile> ReadKeptFile(Reader& in) {
    KeptFile file;
    file.Path = in.Text();
    file.Replaced = in.Byte() != 0;
    if (file.Replaced) {
        file.Old = in.Block();
        // If the byte is 0, New stays unset, meaning the outcome is unknown. A failed read also
        // gives 0, and the Ok() below catches it.
        if (in.Byte() != 0) file.New = in.Block();
        return in.Ok() ? std::optional(std::move(file)) : std::nullopt;
    }
    const std::uint32_t runs = in.Word32();
    // Testing Ok() here ends the loop at the first failed read; a damaged count could otherwise
    // ask for billions of rounds.
    for (std::uint32_t i = 0; i < runs && in.Ok(); ++i) {
        PatchRun run;
        run.Offset = in.Word64();
        run.Old = in.Block();
        run.New = in.Block();
        // A stretch holds only bytes that change, the same count each way.
        if (run.Old.size() != run.New.size() || run.Old.empty()) return std::nullopt;
        file.Runs.push_back(std::move(run));
    }
    return in.Ok() ? std::optional(std::move(file)) : std::nullopt;
}

// --- Where the journal lies.

std::uint64_t Fnv1a(std::string_view text) {
    // The start value and multiplier of 64-bit FNV-1a. The result names the journal folder, so
    // another hash would leave existing journals unfound.
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const char c : text) {
        // Without the cast, a char above 0x7F could be sign-extended and change the upper bits
        // too, giving different hashes where char is signed and where it is not.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3u;
    }
    return hash;
}

std::string Hex(std::uint64_t value) {
    // Zeros fill the full width, and the loop sets digits from the right: 0x1f becomes fourteen
    // zeros and "1f".
    std::string text(16, '0');
    for (std::size_t i = 0; i < 16; ++i)
        text[15 - i] = "0123456789abcdef"[(value >> (4 * i)) & 0xF];
    return text;
}

// The folder's last name, readable and safe as part of a name.
std::string ReadableTail(const std::string& canonical) {
    // Cutting the name may make two folders look alike; the hash in front of it is what keeps them
    // apart.
    std::string tail(paths::NativeFileNamePart(canonical).substr(0, TailRoom));
    for (char& c : tail) {
        // Plain ranges do not depend on the locale. The test goes by byte, so a letter of two
        // bytes in UTF-8 becomes two underscores.
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
        if (!plain) c = '_';
    }
    // The root folder has no last name, so it gets a word of its own.
    return tail.empty() ? std::string("root") : tail;
}

// Through realpath rather than std::filesystem, whose error_code forms end
// the program when memory runs out inside them.
Result<std::string> Canonical(const std::string& path) {
    // An empty path means the current folder, which realpath would refuse. With a null buffer it
    // allocates the result, which must be freed here. It fails for a path that does not exist, so
    // success also shows that the file or folder is there.
    char* resolved = ::realpath(path.empty() ? "." : path.c_str(), nullptr);
    if (resolved == nullptr) {
        // Running out of memory is raised as it is elsewhere in C++, not reported as a trouble
        // with the path.
        if (errno == ENOMEM) throw std::bad_alloc();
        return SystemError(errno);
    }
    std::string canonical;
    try {
        // The copy can throw, and the buffer from realpath would then leak without the catch
        // below.
        canonical = resolved;
    } catch (...) {
        std::free(resolved);
        throw;
    }
    std::free(resolved);
    return canonical;
}

std::vector<std::string> EntryNames(const std::string& folder) {
    std::vector<std::string> names;
    DIR* listing = ::opendir(folder.c_str());
    // A folder that cannot be opened gives an empty list, which is the normal state before the
    // first export.
    if (listing == nullptr) return names;
    // Closes the listing on every way out, also when adding a name throws.
    struct Closer {
        DIR* Listing;
        ~Closer() { ::closedir(Listing); }
    } closer{listing};
    while (const dirent* item = ::readdir(listing)) {
        const std::string_view name = item->d_name;
        if (name.ends_with(EntrySuffix) && !name.starts_with(".")) names.emplace_back(name);
    }
    // Puts the oldest first. Keep drops from the front, History reverses the list, and
    // NewEntryName takes its last name as the newest.
    std::sort(names.begin(), names.end());
    return names;
}

// Names sort as their entries were kept: nanoseconds since the epoch, fixed
// width, then the writer's process.
std::string NewEntryName(const std::vector<std::string>& existing) {
    const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    std::uint64_t stamp = static_cast<std::uint64_t>(now);
    if (!existing.empty()) {
        std::uint64_t newest = 0;
        const std::string& last = existing.back();
        // Reading stops at the dash after the digits, and leading zeros do no harm. A name without
        // digits leaves newest at 0.
        std::from_chars(last.data(), last.data() + last.size(), newest);
        // Keeps the order when the clock has been set back: with a newest stamp of 500 and a clock
        // at 400, the new entry gets 501.
        stamp = std::max(stamp, newest + 1);
    }
    std::string digits = std::to_string(stamp);
    // 20 digits hold the largest 64-bit number. Without the fixed width, names would sort as text,
    // where "10" comes before "9". The min keeps the count of zeros from wrapping below zero.
    digits.insert(0, 20 - std::min<std::size_t>(20, digits.size()), '0');
    // The process number keeps two writers apart that arrive at the same stamp.
    return digits + "-" + std::to_string(::getpid()) + std::string(EntrySuffix);
}

Error CannotKeep(const std::string& journalFolder, const std::string& reason) {
    return {ErrorKind::Failed, CannotKeepMessage(journalFolder, reason)};
}

// The folder and every missing one above it, private to the user, as the
// state folder's rule asks.
Result<void> MakeFolder(const std::string& folder) {
    // The search starts at 1 to pass over the leading slash. For "/a/b/c" the parts are "/a",
    // "/a/b" and, once no slash is found, the whole path.
    for (std::size_t slash = folder.find(paths::Separator, 1);;
         slash = folder.find(paths::Separator, slash + 1)) {
        const std::string part = folder.substr(0, slash);
        // A part that exists is fine, and its rights are left alone; 0700 applies to folders made
        // here.
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return SystemError(errno);
        if (slash == std::string::npos) break;
    }
    // mkdir gives EEXIST for a plain file as well, so the last part still has to be checked.
    if (!files::IsFolder(folder)) return SystemError(ENOTDIR);
    return {};
}

std::int64_t Now() { return static_cast<std::int64_t>(std::time(nullptr)); }

}  // namespace

// ---------------------------------------------------------------------------

Result<std::string> StateFolder() {
    // A relative or empty XDG_STATE_HOME is to be ignored, as the rule for
    // the user's folders has it.
    const auto state = process::Environment("XDG_STATE_HOME");
    // A relative path would put the journal in a different place for each working folder, and undo
    // would not find it.
    if (state && !state->empty() && state->front() == paths::Separator)
        return paths::Join(*state, "kelvo");
    const auto home = process::Environment("HOME");
    if (!home || home->empty()) return Error{ErrorKind::Failed, "HOME is not set"};
    return paths::Join(paths::Join(*home, ".local/state"), "kelvo");
}

Result<std::string> JournalFolder(const std::string& gameFolder) {
    const Result<std::string> state = StateFolder();
    if (!state) return state.Error();
    const Result<std::string> canonical = Canonical(gameFolder);
    // The system's reason does not say which path it is about, so the folder is put in front.
    if (!canonical) return Error{ErrorKind::Failed, gameFolder + ": " + canonical.Error().Text};
    // Hashing the full resolved path gives one journal however the game folder is spelled or
    // linked. A folder that is moved gets a new, empty one.
    return paths::Join(*state, Hex(Fnv1a(*canonical)) + "-" + ReadableTail(*canonical));
}

files::Bytes EncodeEntry(const Entry& entry) {
    Writer out;
    // Written without a length, unlike other texts, because the reader knows beforehand what it
    // must find.
    for (const char c : Magic) out.Byte(static_cast<std::uint8_t>(c));
    // Stored as its unsigned bit pattern and cast back in DecodeEntry, so times before the epoch
    // survive as well.
    out.Word64(static_cast<std::uint64_t>(entry.Time));
    out.Text(entry.Writer);
    out.Text(entry.GameFolder);
    out.Word32(static_cast<std::uint32_t>(entry.Files.size()));
    for (const KeptFile& file : entry.Files) WriteFile(out, file);
    return out.Take();
}

std::optional<Entry> DecodeEntry(std::span<const std::uint8_t> bytes) {
    Reader in(bytes);
    // Another kind of file, or another version of the layout, is turned away before its bytes are
    // taken for lengths.
    if (!in.Expect(Magic)) return std::nullopt;
    Entry entry;
    entry.Time = static_cast<std::int64_t>(in.Word64());
    entry.Writer = in.Text();
    entry.GameFolder = in.Text();
    const std::uint32_t count = in.Word32();
    for (std::uint32_t i = 0; i < count && in.Ok(); ++i) {
        auto file = ReadKeptFile(in);
        if (!file) return std::nullopt;
        entry.Files.push_back(std::move(*file));
    }
    // Covers a failed read in the fields above and also extra bytes after the last file, so a cut
    // or overlong entry is refused whole.
    if (!in.AtEnd()) return std::nullopt;
    return entry;
}

std::string CannotKeepMessage(const std::string& journalFolder, const std::string& reason) {
    return "Cannot keep the undo journal in " + journalFolder + " (" + reason +
           ") - nothing was changed.";
}

Result<std::string> Keep(const Entry& entry) {
    const Result<std::string> folder = JournalFolder(entry.GameFolder);
    if (!folder) {
        // There is no journal folder to name in the message at this point, so it names the state
        // folder, or plain words when that is not known either.
        const Result<std::string> state = StateFolder();
        return CannotKeep(state ? *state : std::string("the state folder"), folder.Error().Text);
    }
    if (const Result<void> made = MakeFolder(*folder); !made)
        return CannotKeep(*folder, made.Error().Text);
    std::vector<std::string> names = EntryNames(*folder);
    // The list was read before writing because the new stamp must lie above the newest one in it.
    const std::string path = paths::Join(*folder, NewEntryName(names));
    // Writing comes before dropping: if it fails, the older entries are all still there.
    if (const Result<void> written = files::WriteFileAtomically(path, EncodeEntry(entry)); !written)
        return CannotKeep(*folder, written.Error().Text);
    // Dropping old entries loses nothing that matters now: a failure is left
    // for the next export to try again.
    names = EntryNames(*folder);
    // The oldest names come first, so this leaves the newest KeptEntries. The sum stands on the
    // left because names.size() - KeptEntries would wrap around when there are fewer.
    for (std::size_t i = 0; i + KeptEntries < names.size(); ++i)
        static_cast<void>(::unlink(paths::Join(*folder, names[i]).c_str()));
    // The path is what RecordResults needs later to find this entry again.
    return path;
}

Result<std::vector<KeptEntry>> History(const std::string& gameFolder) {
    const Result<std::string> folder = JournalFolder(gameFolder);
    if (!folder) return folder.Error();
    std::vector<std::string> names = EntryNames(*folder);
    // Newest first, which is why UndoLast can take the front.
    std::reverse(names.begin(), names.end());
    std::vector<KeptEntry> entries;
    for (const std::string& name : names) {
        const std::string path = paths::Join(*folder, name);
        const Result<files::Bytes> bytes = files::ReadWholeFile(path, MaxEntrySize);
        // One entry that cannot be read fails the whole history. Skipping it would let undo take
        // an older entry for the newest.
        if (!bytes) return Error{ErrorKind::Failed, path + ": " + bytes.Error().Text};
        auto entry = DecodeEntry(*bytes);
        if (!entry) return Error{ErrorKind::Damaged, path + ": not a whole journal entry"};
        entries.push_back({path, std::move(*entry)});
    }
    return entries;
}

std::optional<std::size_t> ChangedBytes(const KeptFile& file) {
    if (file.Replaced) {
        // No result is recorded yet, so the number of changed bytes is unknown, which is not the
        // same as 0.
        if (!file.New) return std::nullopt;
        return files::DifferingBytes(file.Old, *file.New);
    }
    std::size_t changed = 0;
    for (const PatchRun& run : file.Runs) changed += run.New.size();
    return changed;
}

std::string LocalTime(std::int64_t time) {
    const std::time_t seconds = static_cast<std::time_t>(time);
    std::tm local{};
    ::localtime_r(&seconds, &local);
    // The text takes 19 characters for a year of four digits, plus the closing zero.
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

// ---------------------------------------------------------------------------
// Exports

std::optional<Entry> PlanExport(const SettingsDocument& doc, const WorkingState& state,
                                bool optionsFile, bool executable, const std::string& writer) {
    // Without a resolvable game folder there is no journal to name, so no entry is planned.
    const Result<std::string> canonical = Canonical(state.Gp2Path);
    if (!canonical) return std::nullopt;
    Entry entry{Now(), writer, *canonical, {}};
    // Kept by their full names, so that undo finds them from any folder.
    const auto found = [](const std::optional<std::string>& path) -> std::optional<std::string> {
        if (!path) return std::nullopt;
        Result<std::string> canonicalPath = Canonical(*path);
        if (!canonicalPath) return std::nullopt;
        return std::move(*canonicalPath);
    };
    // The path stays empty when this file is not part of the export, is not found or cannot be
    // resolved; the block is then skipped.
    if (const auto path = optionsFile ? found(FindOptionsFile(state.Gp2Path)) : std::nullopt) {
        Result<OptionsFileUpdate> update = PlanOptionsFileUpdate(*path, doc, state);
        // A file that would come out the same is left out, so undo does not list files the export
        // did not alter.
        if (update && update->After != update->Before)
            entry.Files.push_back(
                {*path, true, {}, std::move(update->Before), std::move(update->After)});
    }
    if (const auto path = executable ? found(FindExecutable(state.Gp2Path)) : std::nullopt) {
        // Detection writes what it finds into the state it is given. The copy keeps the caller's
        // state as it was and supplies the shift for the patch plan.
        WorkingState detected = state;
        // Opened for reading alone: planning must not touch the executable.
        const auto file = files::RandomAccessFile::Open(*path, files::RandomAccessFile::Mode::Read);
        if (file && DetectGameVersion(*file, detected)) {
            // The runs hold the bytes at their places before and after, so the entry stays small
            // and undo leaves the rest of the executable alone.
            auto runs = PlanPatch(*file, doc, detected, detected.OffsetShift);
            if (runs && !runs->empty())
                entry.Files.push_back({*path, false, std::move(*runs), {}, {}});
        }
    }
    // An entry without files would become the newest one and make the next undo do nothing.
    if (entry.Files.empty()) return std::nullopt;
    return entry;
}

bool KeepExport(const SettingsDocument& doc, const WorkingState& state, bool optionsFile,
                bool executable, const std::string& writer, Reporter& reporter) {
    const auto entry = PlanExport(doc, state, optionsFile, executable, writer);
    // With nothing to keep, the export may go on.
    if (!entry) return true;
    const Result<std::string> kept = Keep(*entry);
    // Must run before the export writes: the message says that nothing was changed, and the caller
    // has to stop on false for that to hold.
    if (!kept) reporter.Error(kept.Error().Text);
    return kept.Ok();
}

// ---------------------------------------------------------------------------
// JAM files

std::string GameFolderOfJam(const std::string& jamPath) {
    const std::string folder(paths::NativeFolderPart(jamPath));
    // A bare file name has no folder part; "./" lets the "../" below be added to it.
    const std::string own = folder.empty() ? std::string("./") : folder;
    // The JAM's own folder is tried before the one above it, so the nearest executable decides.
    for (const std::string& candidate : {own, own + "../"}) {
        if (FindExecutable(candidate)) return candidate;
    }
    return own;
}

std::optional<Entry> PlanJams(const std::string& gameFolder, const std::vector<std::string>& jams,
                              const std::string& writer) {
    const Result<std::string> canonical = Canonical(gameFolder);
    if (!canonical) return std::nullopt;
    Entry entry{Now(), writer, *canonical, {}};
    for (const std::string& jam : jams) {
        // Resolved first, so that a link and the file it points to count as one in the test for
        // repeats below.
        const Result<std::string> path = Canonical(jam);
        if (!path || !files::IsRegularFile(*path)) continue;
        const bool twice = std::any_of(entry.Files.begin(), entry.Files.end(),
                                       [&](const KeptFile& kept) { return kept.Path == *path; });
        if (twice) continue;
        Result<files::Bytes> bytes = files::ReadWholeFile(*path, MaxKeptFileSize);
        if (!bytes) continue;
        // The result is left unset because the conversion has not run yet; RecordResults fills it
        // in.
        entry.Files.push_back({*path, true, {}, std::move(*bytes), std::nullopt});
    }
    if (entry.Files.empty()) return std::nullopt;
    return entry;
}

bool KeptBeforeConversion(const std::string& gameFolder, const std::string& jamPath) {
    const Result<std::string> path = Canonical(jamPath);
    const Result<std::vector<KeptEntry>> history = History(gameFolder);
    if (!path || !history) return false;
    const Result<files::Bytes> now = files::ReadWholeFile(*path, MaxKeptFileSize);
    if (!now) return false;
    for (const KeptEntry& kept : *history) {
        for (const KeptFile& file : kept.Value.Files) {
            // Asks for an entry without a recorded result whose old bytes are those on disk now.
            // An entry with a result belongs to a conversion that has finished and says nothing
            // about the one to come.
            if (file.Replaced && !file.New && file.Path == *path && file.Old == *now) return true;
        }
    }
    return false;
}

Result<void> RecordResults(const std::string& entryPath, const std::string& gameFolder) {
    // Held to the end, so that an undo or another export under the same lock cannot come between
    // reading the entry and writing it back.
    const files::FolderLock lock(gameFolder, files::FolderLock::Access::Exclusive);
    if (!lock.MayProceed()) return Error{ErrorKind::Failed, "the game folder is busy"};
    // The entry may have been undone or dropped as old in the meantime; there is then nothing to
    // complete.
    if (!files::Exists(entryPath)) return {};
    const Result<files::Bytes> bytes = files::ReadWholeFile(entryPath, MaxEntrySize);
    if (!bytes) return bytes.Error();
    auto entry = DecodeEntry(*bytes);
    if (!entry) return Error{ErrorKind::Damaged, entryPath + ": not a whole journal entry"};
    std::vector<KeptFile> changed;
    for (KeptFile& file : entry->Files) {
        if (file.Replaced && !file.New) {
            Result<files::Bytes> now = files::ReadWholeFile(file.Path, MaxKeptFileSize);
            // The conversion left this file as it was, so it is taken out of the entry.
            if (now && *now == file.Old) continue;
            // A file that cannot be read now stays in the entry without a result, and its old
            // bytes remain available to undo.
            if (now) file.New = std::move(*now);
        }
        changed.push_back(std::move(file));
    }
    // When no file changed, the entry goes, so that undo reaches the one before it.
    if (changed.empty()) {
        if (::unlink(entryPath.c_str()) != 0) return SystemError(errno);
        return {};
    }
    entry->Files = std::move(changed);
    // Written under the same name, so the entry keeps its place in the order.
    return files::WriteFileAtomically(entryPath, EncodeEntry(*entry));
}

// ---------------------------------------------------------------------------
// Undo

namespace {

using Kind = UndoOutcome::Kind;

UndoOutcome Outcome(Kind kind, std::string message) { return {kind, {}, std::move(message)}; }

std::string Since(const Entry& entry) {
    return entry.Writer + " wrote it on " + LocalTime(entry.Time);
}

// What giving one file back takes, found before anything is written.
struct Check {
    // When set, it ends the undo and Result means nothing.
    std::optional<UndoOutcome> Stop;
    GivenBack Result;
};

Check Refused(const std::string& text) { return {Outcome(Kind::Refused, text), {}}; }

Check CheckReplaced(const KeptFile& file, const Entry& entry) {
    // A file longer than both recorded contents matches neither, so there is no need to load more.
    // With 100 old and 120 new bytes the limit is 121; the added 1 also keeps it above zero.
    const std::size_t limit = std::max(file.Old.size(), file.New ? file.New->size() : 0) + 1;
    const Result<files::Bytes> now = files::ReadWholeFile(file.Path, limit);
    if (!now) {
        if (!files::Exists(file.Path))
            return Refused(file.Path + " is no longer there - nothing was given back.");
        // Too large is not a trouble: the file is there and merely differs, and the tests below
        // decide what that means.
        if (!now.Is(ErrorKind::TooLarge))
            return {Outcome(Kind::Trouble, file.Path + ": " + now.Error().Text), {}};
    }
    // Tested before the comparison with the result, so a file given back by an earlier, broken-off
    // undo passes.
    if (now && *now == file.Old) return {std::nullopt, {file.Path, 0, true}};
    // Without its result recorded the conversion never finished telling
    // what it wrote: whatever is there now is its doing.
    if (file.New && !(now && *now == *file.New))
        return Refused(file.Path + " has changed since " + Since(entry) +
                       " - nothing was given back.");
    // When the file was too large to load, the size of the old contents stands in for the count.
    return {std::nullopt,
            {file.Path, now ? files::DifferingBytes(*now, file.Old) : file.Old.size(), false}};
}

Check CheckPatched(const KeptFile& file, const Entry& entry) {
    const auto opened =
        files::RandomAccessFile::Open(file.Path, files::RandomAccessFile::Mode::Read);
    if (!opened) {
        if (!files::Exists(file.Path))
            return Refused(file.Path + " is no longer there - nothing was given back.");
        return {Outcome(Kind::Trouble, file.Path + ": " + opened.Error().Text), {}};
    }
    // Counts the bytes that still hold the new value, which are those undo will really change.
    std::size_t back = 0;
    for (const PatchRun& run : file.Runs) {
        files::Bytes now(run.New.size());
        // A read that fails, for example past the end of a shortened file, counts as a change.
        bool same = opened->ReadAt(run.Offset, now);
        for (std::size_t i = 0; same && i < now.size(); ++i) {
            // A byte the writer never reached still holds the old value.
            same = now[i] == run.New[i] || now[i] == run.Old[i];
            back += now[i] == run.New[i] ? 1 : 0;
        }
        if (!same)
            return Refused(file.Path + " has changed since " + Since(entry) +
                           " - nothing was given back.");
    }
    // With old bytes 10 20, new bytes 11 21 and 11 20 on disk, the run passes and back is 1. At 0
    // the writer reached nothing or undo has already run, so no writing is needed.
    return {std::nullopt, {file.Path, back, back == 0}};
}

Result<void> GiveBack(const KeptFile& file) {
    // The atomic write puts the old contents in place whole, whatever length the file has now.
    if (file.Replaced) return files::WriteFileAtomically(file.Path, file.Old);
    auto opened =
        files::RandomAccessFile::Open(file.Path, files::RandomAccessFile::Mode::ReadWrite);
    if (!opened) return opened.Error();
    for (const PatchRun& run : file.Runs) {
        // WriteAt tells success or failure without a reason, so a general input/output error
        // stands for it.
        if (!opened->WriteAt(run.Offset, run.Old)) return SystemError(EIO);
    }
    // Closing can bring up a write error that was held back, so its result counts as part of
    // giving back.
    return opened->Close();
}

}  // namespace

std::string Describe(const GivenBack& file) {
    const std::string name(paths::NativeFileNamePart(file.Path));
    if (file.AlreadyBack) return name + " was already as before";
    return "gave back " + name + " (" + std::to_string(file.Bytes) + " bytes)";
}

UndoOutcome UndoLast(const std::string& gameFolder, std::chrono::milliseconds lockWait) {
    // The lock covers the checks and the writes alike; otherwise a file could change between being
    // checked and being overwritten.
    const files::FolderLock lock(gameFolder, files::FolderLock::Access::Exclusive, lockWait);
    // Told apart from other lock failures because waiting helps here and the message can say so.
    if (lock.Outcome() == files::FolderLock::State::Busy)
        return Outcome(Kind::Trouble,
                       "An import or export of this game folder is still running: " + gameFolder +
                           " - nothing was given back; try again when it has finished.");
    if (!lock.MayProceed())
        return Outcome(Kind::Trouble, "Cannot lock the game folder " + gameFolder + " (" +
                                          lock.Error() + ") - nothing was given back.");
    const Result<std::vector<KeptEntry>> history = History(gameFolder);
    if (!history) return Outcome(Kind::Trouble, history.Error().Text);
    if (history->empty())
        return Outcome(Kind::NothingToUndo, "Nothing to undo for " + gameFolder + ".");
    const KeptEntry& newest = history->front();

    UndoOutcome outcome{Kind::Done, {}, {}};
    // All files are checked before the first is written, so one that has changed stops the undo
    // with the others still untouched.
    for (const KeptFile& file : newest.Value.Files) {
        Check check =
            file.Replaced ? CheckReplaced(file, newest.Value) : CheckPatched(file, newest.Value);
        if (check.Stop) return std::move(*check.Stop);
        outcome.Files.push_back(check.Result);
    }
    for (std::size_t i = 0; i < newest.Value.Files.size(); ++i) {
        // The outcomes were added in the order of the files, so the same index belongs to both
        // lists.
        if (outcome.Files[i].AlreadyBack) continue;
        const KeptFile& file = newest.Value.Files[i];
        // The entry is still in place after a failure. A second undo finds the files already given
        // back, passes over them and goes on with the rest.
        if (const Result<void> given = GiveBack(file); !given)
            return Outcome(Kind::Trouble, "Cannot give back " + file.Path + " (" +
                                              given.Error().Text +
                                              ") - run undo again to finish it.");
    }
    // Removed last: were it gone before the writes had finished, an interrupted undo could not be
    // taken up again. If it stays, the next undo would meet the same entry instead of the one
    // before it.
    if (::unlink(newest.Path.c_str()) != 0)
        return Outcome(Kind::Trouble, "The files are given back, but " + newest.Path +
                                          " cannot be removed (" + SystemError(errno).Text +
                                          "): remove it before the next undo.");
    return outcome;
}

}  // namespace kelvo::game::journal
