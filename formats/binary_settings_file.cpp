// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/binary_settings_file.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "document/file_checksum.h"
#include "document/options_image.h"
#include "platform/byte_order.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace kelvo::formats {

namespace {

// Current layout, little-endian words, no gaps.
namespace current {
// Each offset is where the field before it ends, so a field cannot grow without moving the ones
// that follow. DriverNumbers at 125 plus 28 one-byte entries gives DriverNames at 153, and 28
// names of 24 bytes give TeamNames at 825.
constexpr std::size_t Signature = 0;
constexpr std::size_t AdvancedOptions = 8;
constexpr std::size_t SoundVolumes = 16;
constexpr std::size_t PrinterLinkOptions = 21;
constexpr std::size_t DialNumber = 31;
constexpr std::size_t InitString = 71;
constexpr std::size_t QuickRaceGridPosition =
    112;  // grid position before track, unlike the document
constexpr std::size_t QuickRaceTrack = 113;
constexpr std::size_t QuickRaceLength = 114;
constexpr std::size_t MultiplayerTurns = 115;
constexpr std::size_t OppositionStandard = 116;
constexpr std::size_t OppositionSpread = 117;
constexpr std::size_t RaceLength = 118;
constexpr std::size_t QualifyingTime = 119;
constexpr std::size_t PracticeTime = 120;
constexpr std::size_t PlayerCarsOnly = 121;
constexpr std::size_t PitAutomatic = 122;
constexpr std::size_t PitDecideAtStart = 123;
constexpr std::size_t CarRealism = 124;
constexpr std::size_t DriverNumbers = 125;
constexpr std::size_t DriverNames = 153;
constexpr std::size_t TeamNames = 825;
constexpr std::size_t EngineNames = 1007;
constexpr std::size_t CockpitColors = 1189;
constexpr std::size_t CarBitmaps = 1231;
constexpr std::size_t HelmetsBitmap = 2351;
constexpr std::size_t SpeedLimit = 2431;
constexpr std::size_t NoSpeedLimit = 2433;
constexpr std::size_t WallDamage = 2434;
constexpr std::size_t CarDamage = 2436;
constexpr std::size_t RaceLaps = 2438;
constexpr std::size_t PitlaneOrder = 2454;
constexpr std::size_t DrivingAids = 2468;
constexpr std::size_t SaveRecords = 2503;
constexpr std::size_t TeamRacePower = 2504;
constexpr std::size_t TeamQualPower = 2532;
constexpr std::size_t TeamFailureRate = 2560;
constexpr std::size_t DriverQualGrip = 2588;
constexpr std::size_t DriverRaceGrip = 2644;
constexpr std::size_t DriverRandomGrip = 2700;
constexpr std::size_t Description = 2756;
constexpr std::size_t PitCrewColors = 3012;
constexpr std::size_t UseNumberZero = 3236;
constexpr std::size_t PlayerRacePower = 3237;
constexpr std::size_t PlayerQualPower = 3239;
constexpr std::size_t RandomPower = 3241;
constexpr std::size_t ShowCcFuel = 3242;
constexpr std::size_t PlayerCarWeight = 3243;
constexpr std::size_t ComputerCarWeight = 3245;
constexpr std::size_t HighNose = 3247;
constexpr std::size_t DriverSelected = 3261;
constexpr std::size_t AdditionalJamBitmaps = 3289;
// The file ends one byte short of the last path slot.
constexpr std::size_t LastJamSlotStoredBytes = sizeof(PathText::Bytes) - 1;
// Ties the offset table to the file size at compile time: 3289 + 53 slots of 80 bytes - 1 = 7528.
// A changed slot count or path size stops the build here instead of shifting the file's layout.
static_assert(AdditionalJamBitmaps + AdditionalJamCount * sizeof(PathText::Bytes) - 1 ==
              CurrentLayoutSize);
}  // namespace current

// Old layout: the game's options image (described in
// document/options_image.h), then the editor's own fields with mostly
// big-endian words.
namespace old {
constexpr std::size_t CarBitmaps = options_image::ImageSize;  // right after the image
constexpr std::size_t HelmetsBitmap = 17066;
constexpr std::size_t ExtraJamBitmaps = 17146;
constexpr std::size_t SpeedLimit = 17786;
constexpr std::size_t NoSpeedLimit = 17788;
constexpr std::size_t WallDamage = 17789;
constexpr std::size_t CarDamage = 17791;
// The next offset lies 20 bytes on, yet the current layout has 16 bytes for the same field. The
// reader copies as many bytes as the document's array holds and passes over the rest.
constexpr std::size_t RaceLaps = 17795;
constexpr std::size_t PitlaneOrder = 17815;
constexpr std::size_t DrivingAids = 17835;
constexpr std::size_t SaveRecords = 17870;
// The three team tables start 40 bytes apart, room for 20 words, while the reader takes TeamCount
// words from each.
constexpr std::size_t TeamRacePower = 17872;
constexpr std::size_t TeamQualPower = 17912;
constexpr std::size_t TeamFailureRate = 17952;
constexpr std::size_t GripOfCarNumber = 17991;        // + 4 * (n - 1): qualifying, race
constexpr std::size_t RandomGripOfCarNumber = 18151;  // + 4 * (n - 1)
constexpr std::size_t Description = 18311;
constexpr std::size_t PitCrewColors = 18567;
constexpr std::size_t UseNumberZero = 18791;
constexpr std::size_t PlayerRacePower = 18792;  // little-endian, unlike the words above
constexpr std::size_t PlayerQualPower = 18794;
constexpr std::size_t RandomPower = 18796;
constexpr std::size_t ShowCcFuel = 18797;
constexpr std::size_t PlayerCarWeight = 18798;
constexpr std::size_t ComputerCarWeight = 18800;
}  // namespace old

// Serves as the stride of the path slots in both layouts, so the in-memory size of PathText::Bytes
// is also a file format constant.
constexpr std::size_t PathSize = sizeof(PathText::Bytes);

// Reader and writer share one description of the current layout, so the
// two can never disagree on an offset.
class ImageIn {
public:
    // Keeps a view and no copy, so the image must outlive this object. Byte does no range check;
    // the caller has to establish the image's size first.
    explicit ImageIn(std::span<const std::uint8_t> image) : image_(image) {}
    void Byte(std::size_t offset, std::uint8_t& value) const { value = image_[offset]; }
    void Word(std::size_t offset, std::uint16_t& value) const {
        value = bytes::ReadLe16(image_, offset);
    }
    // The field's own size decides how many bytes are taken. The assert disappears in builds with
    // NDEBUG, so it does not replace the size check in the image readers.
    void Raw(std::size_t offset, std::span<std::uint8_t> field) const {
        assert(offset + field.size() <= image_.size());
        std::copy_n(image_.begin() + static_cast<std::ptrdiff_t>(offset), field.size(),
                    field.begin());
    }

private:
    std::span<const std::uint8_t> image_;
};

// Mirrors ImageIn member for member, since MapCurrentLayout calls both through the same template.
// Values come in as const references, which lets the mapping run over a const document. The
// methods are const because they change the viewed bytes and not the view itself.
class ImageOut {
public:
    explicit ImageOut(std::span<std::uint8_t> image) : image_(image) {}
    void Byte(std::size_t offset, const std::uint8_t& value) const { image_[offset] = value; }
    void Word(std::size_t offset, const std::uint16_t& value) const {
        bytes::WriteLe16(image_, offset, value);
    }
    void Raw(std::size_t offset, std::span<const std::uint8_t> field) const {
        assert(offset + field.size() <= image_.size());
        std::copy(field.begin(), field.end(), image_.begin() + static_cast<std::ptrdiff_t>(offset));
    }

private:
    std::span<std::uint8_t> image_;
};

// The count comes from the document's array and not from the layout, so resizing such an array
// changes how much of the file it covers. The array type is deduced, const when writing.
template <class Io, class Array>
void Bytes(const Io& io, std::size_t offset, Array& values) {
    for (std::size_t i = 0; i < values.size(); ++i) io.Byte(offset + i, values[i]);
}

// Entries are two bytes apart: TeamRacePower[3] lies at 2504 + 2 * 3 = 2510.
template <class Io, class Array>
void Words(const Io& io, std::size_t offset, Array& values) {
    for (std::size_t i = 0; i < values.size(); ++i) io.Word(offset + 2 * i, values[i]);
}

// Fixed-size fields stand back to back, each as wide as its Bytes array. With team names of 13
// bytes, the third one starts at 825 + 2 * 13 = 851. Bytes are moved as they are, with no
// terminator added or looked for.
template <class Io, class Fields>
void RawFields(const Io& io, std::size_t offset, Fields& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i)
        io.Raw(offset + i * fields[i].Bytes.size(), fields[i].Bytes);
}

// Io sets the direction: ImageIn fills doc from the image, ImageOut fills the image from doc,
// which is then deduced as const. A field added or moved here therefore changes reading and
// writing together. The signature is not mapped, so the writer adds it itself, and both callers
// must supply an image of CurrentLayoutSize bytes.
template <class Io, class Doc>
void MapCurrentLayout(const Io& io, Doc& doc) {
    using namespace current;
    auto& a = doc.AdvancedOptions;
    io.Byte(AdvancedOptions + 0, a.MenuDelay);
    io.Byte(AdvancedOptions + 1, a.MouseSpeed);
    io.Byte(AdvancedOptions + 2, a.UseBiosPalette);
    io.Byte(AdvancedOptions + 3, a.FadeSpeed);
    io.Byte(AdvancedOptions + 4, a.DateFormat);
    io.Byte(AdvancedOptions + 5, a.UseHddSwap);
    io.Byte(AdvancedOptions + 6, a.DisableJoystick);
    io.Byte(AdvancedOptions + 7, a.ShowDistance);
    auto& s = doc.SoundVolumes;
    io.Byte(SoundVolumes + 0, s.MusicVolume);
    io.Byte(SoundVolumes + 1, s.BackgroundMusic);
    io.Byte(SoundVolumes + 2, s.EngineVolume);
    io.Byte(SoundVolumes + 3, s.SkidVolume);
    io.Byte(SoundVolumes + 4, s.EffectsVolume);
    auto& p = doc.PrinterLinkOptions;
    io.Byte(PrinterLinkOptions + 0, p.PrinterType);
    io.Byte(PrinterLinkOptions + 1, p.SendAtEndOfLine);
    io.Byte(PrinterLinkOptions + 2, p.PrinterPort);
    io.Byte(PrinterLinkOptions + 3, p.SendFormFeed);
    io.Byte(PrinterLinkOptions + 4, p.LinkType);
    io.Byte(PrinterLinkOptions + 5, p.ModemLink);
    io.Byte(PrinterLinkOptions + 6, p.DialUsing);
    io.Byte(PrinterLinkOptions + 7, p.DirectLink);
    io.Byte(PrinterLinkOptions + 8, p.CommPort);
    io.Byte(PrinterLinkOptions + 9, p.BaudRate);
    io.Raw(DialNumber, doc.DialNumber.Bytes);
    io.Raw(InitString, doc.InitString.Bytes);
    io.Byte(QuickRaceGridPosition, doc.QuickRaceGridPosition);
    io.Byte(QuickRaceTrack, doc.QuickRaceTrack);
    io.Byte(QuickRaceLength, doc.QuickRaceLength);
    io.Byte(MultiplayerTurns, doc.MultiplayerTurns);
    io.Byte(OppositionStandard, doc.OppositionStandard);
    io.Byte(OppositionSpread, doc.OppositionSpread);
    io.Byte(RaceLength, doc.RaceLength);
    io.Byte(QualifyingTime, doc.QualifyingTime);
    io.Byte(PracticeTime, doc.PracticeTime);
    io.Byte(PlayerCarsOnly, doc.PlayerCarsOnly);
    io.Byte(PitAutomatic, doc.PitAutomatic);
    io.Byte(PitDecideAtStart, doc.PitDecideAtStart);
    io.Byte(CarRealism, doc.CarRealism);
    Bytes(io, DriverNumbers, doc.DriverNumbers);
    RawFields(io, DriverNames, doc.DriverNames);
    RawFields(io, TeamNames, doc.TeamNames);
    RawFields(io, EngineNames, doc.EngineNames);
    // Each team has a three-byte group, so the colours are interleaved by team and not kept as
    // three separate tables. Team index 2 begins at 1189 + 3 * 2 = 1195.
    for (std::size_t t = 0; t < TeamCount; ++t) {
        io.Byte(CockpitColors + 3 * t + 0, doc.CockpitColors[t].Cockpit);
        io.Byte(CockpitColors + 3 * t + 1, doc.CockpitColors[t].Mirrors);
        io.Byte(CockpitColors + 3 * t + 2, doc.CockpitColors[t].Wing);
    }
    RawFields(io, CarBitmaps, doc.CarBitmaps);
    io.Raw(HelmetsBitmap, doc.HelmetsBitmap.Bytes);
    io.Word(SpeedLimit, doc.SpeedLimit);
    io.Byte(NoSpeedLimit, doc.NoSpeedLimit);
    io.Word(WallDamage, doc.WallDamage);
    io.Word(CarDamage, doc.CarDamage);
    Bytes(io, RaceLaps, doc.RaceLaps);
    Bytes(io, PitlaneOrder, doc.PitlaneOrder);
    // The aids are stored level by level: all AidCount bytes of one level come before those of the
    // next.
    for (std::size_t level = 0; level < AidLevelCount; ++level) {
        Bytes(io, DrivingAids + level * AidCount, doc.DrivingAids[level]);
    }
    io.Byte(SaveRecords, doc.SaveRecords);
    Words(io, TeamRacePower, doc.TeamRacePower);
    Words(io, TeamQualPower, doc.TeamQualPower);
    Words(io, TeamFailureRate, doc.TeamFailureRate);
    Words(io, DriverQualGrip, doc.DriverQualGrip);
    Words(io, DriverRaceGrip, doc.DriverRaceGrip);
    Words(io, DriverRandomGrip, doc.DriverRandomGrip);
    io.Raw(Description, doc.Description.Bytes);
    for (std::size_t t = 0; t < TeamCount; ++t) {
        Bytes(io, PitCrewColors + t * PitCrewPartCount, doc.PitCrewColors[t]);
    }
    io.Byte(UseNumberZero, doc.UseNumberZero);
    io.Word(PlayerRacePower, doc.PlayerRacePower);
    io.Word(PlayerQualPower, doc.PlayerQualPower);
    io.Byte(RandomPower, doc.RandomPower);
    io.Byte(ShowCcFuel, doc.ShowCcFuel);
    io.Word(PlayerCarWeight, doc.PlayerCarWeight);
    io.Word(ComputerCarWeight, doc.ComputerCarWeight);
    Bytes(io, HighNose, doc.HighNose);
    Bytes(io, DriverSelected, doc.DriverSelected);
    for (std::size_t j = 0; j < AdditionalJamCount; ++j) {
        auto& slot = doc.AdditionalJamBitmaps[j].Bytes;
        // The last slot starts at 3289 + 52 * 80 = 7449 and has only 79 bytes before the end at
        // 7528. Mapping all 80 would reach one byte past the image.
        const std::size_t stored =
            (j + 1 == AdditionalJamCount) ? LastJamSlotStoredBytes : PathSize;
        io.Raw(AdditionalJamBitmaps + j * PathSize, std::span(slot).first(stored));
    }
}

// The old layout's flags count as set for any value but zero, so 255 becomes 1. MapCurrentLayout,
// in contrast, carries its flag bytes over unchanged.
std::uint8_t NonZeroFlag(std::span<const std::uint8_t> image, std::size_t offset) {
    return image[offset] != 0 ? 1 : 0;
}

void CopyRaw(std::span<const std::uint8_t> image, std::size_t offset,
             std::span<std::uint8_t> field) {
    ImageIn(image).Raw(offset, field);
}

// The old file keeps grips by car number, the document by driver index. DriverNumbers must
// therefore already hold this file's numbers, or each driver gets the grips of another car.
void ReadOldGrips(std::span<const std::uint8_t> image, SettingsDocument& doc) {
    for (std::size_t d = 0; d < DriverCount; ++d) {
        const std::uint8_t n = doc.DriverNumbers[d];
        // A number without a record gets zero grips, so nothing from an earlier document remains.
        // The test has to come before the offset is computed, because n - 1u is unsigned and would
        // wrap round for 0.
        if (!HasCarNumberRecord(n)) {
            doc.DriverQualGrip[d] = doc.DriverRaceGrip[d] = doc.DriverRandomGrip[d] = 0;
            continue;
        }
        // Car 5 gives record 16: qualifying grip at 17991 + 16 = 18007, race grip at 18009 and
        // random grip at 18151 + 16 = 18167. The random grip records are also four bytes long, but
        // only their first word is read.
        const std::size_t record = 4u * (n - 1u);
        doc.DriverQualGrip[d] = bytes::ReadBe16(image, old::GripOfCarNumber + record);
        doc.DriverRaceGrip[d] = bytes::ReadBe16(image, old::GripOfCarNumber + record + 2);
        doc.DriverRandomGrip[d] = bytes::ReadBe16(image, old::RandomGripOfCarNumber + record);
    }
}

// The offsets used here come from namespace old, whose names repeat those of namespace current;
// bringing in the wrong one would still compile. Words are big-endian in this part of the file.
void ReadOldAdditionalOptions(std::span<const std::uint8_t> image, SettingsDocument& doc) {
    using namespace old;
    doc.SpeedLimit = bytes::ReadBe16(image, SpeedLimit);
    doc.NoSpeedLimit = NonZeroFlag(image, NoSpeedLimit);
    doc.WallDamage = bytes::ReadBe16(image, WallDamage);
    doc.CarDamage = bytes::ReadBe16(image, CarDamage);
    CopyRaw(image, RaceLaps, doc.RaceLaps);
    CopyRaw(image, PitlaneOrder, doc.PitlaneOrder);
    for (std::size_t level = 0; level < AidLevelCount; ++level) {
        for (std::size_t aid = 0; aid < AidCount; ++aid) {
            doc.DrivingAids[level][aid] = NonZeroFlag(image, DrivingAids + level * AidCount + aid);
        }
    }
    doc.SaveRecords = NonZeroFlag(image, SaveRecords);
    for (std::size_t t = 0; t < TeamCount; ++t) {
        doc.TeamRacePower[t] = bytes::ReadBe16(image, TeamRacePower + 2 * t);
        doc.TeamQualPower[t] = bytes::ReadBe16(image, TeamQualPower + 2 * t);
        doc.TeamFailureRate[t] = bytes::ReadBe16(image, TeamFailureRate + 2 * t);
    }
}

// From PlayerRacePower on, the words are little-endian, hence ReadLe16 here and ReadBe16 in
// ReadOldAdditionalOptions. With the wrong one, a stored 0x0102 would turn into 0x0201.
void ReadOldTail(std::span<const std::uint8_t> image, SettingsDocument& doc) {
    using namespace old;
    CopyRaw(image, Description, doc.Description.Bytes);
    for (std::size_t t = 0; t < TeamCount; ++t) {
        CopyRaw(image, PitCrewColors + t * PitCrewPartCount, doc.PitCrewColors[t]);
    }
    doc.UseNumberZero = NonZeroFlag(image, UseNumberZero);
    doc.PlayerRacePower = bytes::ReadLe16(image, PlayerRacePower);
    doc.PlayerQualPower = bytes::ReadLe16(image, PlayerQualPower);
    doc.RandomPower = NonZeroFlag(image, RandomPower);
    doc.ShowCcFuel = NonZeroFlag(image, ShowCcFuel);
    doc.PlayerCarWeight = bytes::ReadLe16(image, PlayerCarWeight);
    doc.ComputerCarWeight = bytes::ReadLe16(image, ComputerCarWeight);
}

// Fills elements 0 to 4 and leaves the later ones as the caller's document had them.
void ReadOldExtraJamPaths(std::span<const std::uint8_t> image, SettingsDocument& doc) {
    for (std::size_t j = 0; j < OldLayoutExtraJamSlots; ++j) {
        CopyRaw(image, old::ExtraJamBitmaps + j * PathSize, doc.AdditionalJamBitmaps[j].Bytes);
    }
}

Error NotThisLayout() { return {ErrorKind::NotRecognised, "Not a settings file of this layout"}; }

}  // namespace

// firstBytes may be just the start of the file, which is why the full size is passed separately.
// The old layout is recognised by its size alone, whatever the bytes say; the current one needs
// both its size and its signature. The length test comes first so that memcmp does not read past a
// short or empty span.
FileType ClassifyBinaryImage(std::span<const std::uint8_t> firstBytes, std::uint64_t fileSize) {
    if (fileSize == OldLayoutSize) return FileType::BinaryOld;
    const bool signed_ = firstBytes.size() >= SignatureSize &&
                         std::memcmp(firstBytes.data(), CurrentSignature, SignatureSize) == 0;
    if (signed_ && fileSize == CurrentLayoutSize) return FileType::BinaryV212;
    return FileType::NotRecognised;
}

FileType DetectFileType(const std::string& path) {
    const std::string extension = paths::ExtensionLower(path);
    if (extension == ".kvd") {
        const auto size = files::FileSize(path);
        // Only the signature's eight bytes are needed here, so the size has to be asked for
        // separately. If either call fails, the file is not recognised.
        const Result<files::Bytes> head = files::ReadFile(path, SignatureSize);
        if (size && head) return ClassifyBinaryImage(*head, *size);
        return FileType::NotRecognised;
    }
    return extension == ".kvt" ? FileType::Text : FileType::NotRecognised;
}

// Checks the size but not the signature; ReadBinarySettings has that tested by ClassifyBinaryImage
// before it calls this. The document is untouched until the size has passed, and nothing after
// that can fail.
Result<void> ReadCurrentLayout(std::span<const std::uint8_t> image, SettingsDocument& doc) {
    // Every offset below trusts this one check of the whole image.
    if (image.size() != CurrentLayoutSize) return NotThisLayout();
    MapCurrentLayout(ImageIn(image), doc);
    // The file does not store this byte, so without this line it would keep what the document held
    // before. Setting it to zero also ends a path that fills all 79 stored bytes.
    doc.AdditionalJamBitmaps.back().Bytes.back() = 0;
    return {};
}

std::vector<std::uint8_t> WriteCurrentLayout(const SettingsDocument& doc) {
    std::vector<std::uint8_t> image(CurrentLayoutSize, 0);
    // Copies exactly eight characters, leaving out the literal's terminator. They fill bytes 0 to
    // 7, and the mapped fields begin at 8.
    std::copy_n(CurrentSignature, SignatureSize, image.begin() + current::Signature);
    MapCurrentLayout(ImageOut(image), doc);
    return image;
}

// Both refusals come before the first write to doc, which keeps a rejected file from leaving it
// half filled. Fields that no step below sets keep the values the caller passed in.
Result<void> ReadOldLayout(std::span<const std::uint8_t> image, SettingsDocument& doc,
                           OldLayoutReading reading) {
    if (image.size() != OldLayoutSize) return NotThisLayout();
    // The checksum is computed only when the reading asks for it, so EditorReading accepts a file
    // with any trailer.
    if (reading.TrailerMustMatch && !ChecksumMatches(image))
        return Error{ErrorKind::Damaged, "The checksum does not match"};
    // Decoding the game's image has to come before ReadOldGrips, which looks up its records
    // through doc.DriverNumbers.
    options_image::Decode(image.first(options_image::ImageSize), doc, options_image::EveryGroup);
    for (std::size_t t = 0; t < TeamCount; ++t)
        CopyRaw(image, old::CarBitmaps + t * PathSize, doc.CarBitmaps[t].Bytes);
    CopyRaw(image, old::HelmetsBitmap, doc.HelmetsBitmap.Bytes);
    ReadOldAdditionalOptions(image, doc);
    ReadOldGrips(image, doc);
    ReadOldTail(image, doc);
    if (reading.ExtraJamPaths) ReadOldExtraJamPaths(image, doc);
    return {};
}

// The limit is 24578 bytes. A file of 30000 bytes comes back as 24578, which matches neither
// layout; a limit of 24577 would make it look like an old-layout file.
Result<files::Bytes> ReadBinarySettingsBytes(const std::string& path) {
    return files::ReadFile(path, BinarySettingsReadSize);
}

// The span's length stands for the file's size, so a caller must not pass bytes cut off at exactly
// a layout's size.
Result<FileType> ReadBinarySettings(std::span<const std::uint8_t> file, SettingsDocument& doc,
                                    OldLayoutReading reading) {
    const FileType type = ClassifyBinaryImage(file, file.size());
    // Starts as a failure, so a type that neither line below handles falls through to the error
    // return with doc untouched.
    Result<void> read = NotThisLayout();
    if (type == FileType::BinaryV212) read = ReadCurrentLayout(file, doc);
    if (type == FileType::BinaryOld) read = ReadOldLayout(file, doc, reading);
    if (!read) return read.Error();
    return type;
}

Result<FileType> LoadBinarySettingsFile(const std::string& path, SettingsDocument& doc,
                                        OldLayoutReading reading) {
    const Result<files::Bytes> file = ReadBinarySettingsBytes(path);
    // Every read failure is given the kind NotRecognised, so callers cannot tell a missing file
    // from a foreign one by kind; the text still carries the original reason.
    if (!file) return Error{ErrorKind::NotRecognised, file.Error().Text};
    return ReadBinarySettings(*file, doc, reading);
}

}  // namespace kelvo::formats
