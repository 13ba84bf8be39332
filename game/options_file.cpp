// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/options_file.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "document/defaults.h"
#include "document/file_checksum.h"
#include "document/options_image.h"
#include "game/game_files.h"
#include "game/import_export.h"
#include "game/messages.h"
#include "platform/files.h"

namespace kelvo::game {

namespace {

// The braces fill options_image::Groups by position, so the three calls must stay in the order of
// its fields. With AllGroups set each of them yields true.
options_image::Groups SelectedGroups(const WorkingState& selection) {
    return {GroupSelected(selection, ImpExpItem::SavStandardOptions),
            GroupSelected(selection, ImpExpItem::SavNames),
            GroupSelected(selection, ImpExpItem::SavCockpitColors)};
}

}  // namespace

void DecodeOptionsImage(std::span<const std::uint8_t> image, SettingsDocument& doc,
                        const WorkingState& selection) {
    options_image::Decode(image, doc, SelectedGroups(selection));
}

// An image under OptionsFileSize is left as it is, with no sign to the caller, so callers check
// the length first.
void EncodeOptionsImage(std::span<std::uint8_t> image, const SettingsDocument& doc,
                        const WorkingState& selection) {
    if (image.size() < OptionsFileSize) return;
    // Narrowed to the game's 15946 bytes: in a file of 16000 the last 54 stay as they were, and
    // the checksum is made over the game's part alone.
    const auto file = image.first(OptionsFileSize);
    options_image::Encode(file, doc, SelectedGroups(selection));
    // Last, because the checksum depends on the bytes Encode has just changed.
    StoreChecksum(file);
}

void ReadOptionsFile(SettingsDocument& doc, WorkingState& state, Reporter& reporter) {
    const auto path = FindOptionsFile(state.Gp2Path);
    if (!path) {
        reporter.Error(messages::OptionsFileMissing);
        return;
    }
    // The read below is asked for the game's part only, so the length of the whole file has to be
    // found separately.
    const auto size = files::FileSize(*path);
    const Result<files::Bytes> read = files::ReadFile(*path, OptionsFileSize);
    // The tests for a failed read and an unknown size come first, since the later ones dereference
    // both. By length alone, 15946 to 1048576 bytes pass; 15945 or 1048577 are reported as
    // damaged.
    if (!read || !size || *size > MaxOptionsFileSize || read->size() < OptionsFileSize ||
        !ChecksumMatches(*read)) {
        reporter.Error(messages::OptionsFileDamaged);
        return;
    }
    // Reached only when every check has passed, so a refused file changes neither the document nor
    // its modified mark.
    DecodeOptionsImage(*read, doc, state);
    MarkModified(state);
}

// Shared by the writer and the counter, so both see the same bytes and fail alike. Unlike
// ReadOptionsFile it doesn't test the old checksum: encoding stores a new one, even when no group
// is selected.
Result<OptionsFileUpdate> PlanOptionsFileUpdate(const std::string& path,
                                                const SettingsDocument& doc,
                                                const WorkingState& selection) {
    // The whole file, so that whatever follows the game's 15946 bytes is
    // written back with them. The reading looks at the name first itself:
    // only a failure needs to tell a missing file apart.
    Result<files::Bytes> read = files::ReadWholeFile(path, MaxOptionsFileSize);
    if (!read) {
        if (!files::IsRegularFile(path)) return Error{ErrorKind::Missing, "No options file there"};
        return read.Error();
    }
    // Without this, EncodeOptionsImage would skip the short file and the plan would pass as an
    // update that changes nothing.
    if (read->size() < OptionsFileSize)
        return Error{ErrorKind::Damaged, "Shorter than the game's options"};
    // Braced initializers run left to right: Before is copied while the buffer is still full, then
    // After takes it over. Swapping them would leave Before with a moved-from buffer.
    OptionsFileUpdate update{*read, std::move(*read)};
    EncodeOptionsImage(update.After, doc, selection);
    return update;
}

Result<void> UpdateOptionsFile(const std::string& path, const SettingsDocument& doc,
                               const WorkingState& selection) {
    const Result<OptionsFileUpdate> update = PlanOptionsFileUpdate(path, doc, selection);
    if (!update) return update.Error();
    // Refused, with the old file intact, when the file or its folder is
    // write-protected.
    return files::WriteFileAtomically(path, update->After);
}

Result<std::size_t> CountOptionsFileUpdate(const std::string& path, const SettingsDocument& doc,
                                           const WorkingState& selection) {
    const Result<OptionsFileUpdate> update = PlanOptionsFileUpdate(path, doc, selection);
    if (!update) return update.Error();
    // Compares the whole file, so changed checksum bytes count too.
    return files::DifferingBytes(update->Before, update->After);
}

void WriteOptionsFile(const SettingsDocument& doc, const WorkingState& state, Reporter& reporter) {
    const auto path = FindOptionsFile(state.Gp2Path);
    if (!path) {
        reporter.Error(messages::OptionsFileMissing);
        return;
    }
    // A file that vanishes after FindOptionsFile found it comes back as ErrorKind::Missing and
    // gets the same message as above.
    const Result<void> updated = UpdateOptionsFile(*path, doc, state);
    if (!updated) ReportOptionsFileFailure(updated.Error(), reporter);
}

// Zero and nullopt differ: zero means the export would leave the bytes as they are, nullopt that a
// failure was reported.
std::optional<std::size_t> CountOptionsFileChanges(const SettingsDocument& doc,
                                                   const WorkingState& state, Reporter& reporter) {
    const auto path = FindOptionsFile(state.Gp2Path);
    if (!path) {
        reporter.Error(messages::OptionsFileMissing);
        return std::nullopt;
    }
    const Result<std::size_t> changed = CountOptionsFileUpdate(*path, doc, state);
    if (!changed) {
        ReportOptionsFileFailure(changed.Error(), reporter);
        return std::nullopt;
    }
    return *changed;
}

void ReportOptionsFileFailure(const Error& error, Reporter& reporter) {
    switch (error.Kind) {
        case ErrorKind::Missing:
            reporter.Error(messages::OptionsFileMissing);
            break;
        case ErrorKind::Damaged:
        case ErrorKind::TooLarge:
            reporter.Error(messages::OptionsFileDamaged);
            break;
        // Takes ErrorKind::Failed and any other kind not named above; the system's reason in the
        // error isn't shown.
        default:
            reporter.Error(messages::OptionsFileCannotAccess);
            break;
    }
}

}  // namespace kelvo::game
