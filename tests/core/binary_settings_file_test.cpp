// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/binary_settings_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>

#include "document/defaults.h"
#include "document/file_checksum.h"
#include "test_documents.h"

namespace kelvo::formats {
namespace {

using Image = std::vector<std::uint8_t>;

// Checks the two binary settings layouts byte by byte: documents are written to the current layout
// and read back, while old-layout images are built by hand from offsets and then read. A read
// usually goes into a document that already holds other values, so a field the reader skips or
// wrongly touches shows up in the comparison. Refused images must leave that document as it was.
// Reading with ExporterReading also demands a matching trailer, so those tests call StoreChecksum
// after the last change to the image.
TEST(CurrentLayout, round_trips_every_byte_of_the_document_but_the_one_the_file_lacks) {
    const SettingsDocument original = testing::PatternedDocument();
    const Image image = WriteCurrentLayout(original);
    ASSERT_EQ(image.size(), CurrentLayoutSize);

    SettingsDocument read = testing::DefaultDocument();
    ASSERT_TRUE(ReadCurrentLayout(image, read));
    SettingsDocument expected = original;
    // The 53 path slots of 80 bytes start at 3289 and would end at 7529, but the file is 7528
    // bytes long. The last byte of the last slot therefore has no place in it and comes back as 0.
    expected.AdditionalJamBitmaps.back().Bytes.back() = 0;
    EXPECT_EQ(read, expected);
    // The two documents differ in that last byte, yet give the same image.
    EXPECT_EQ(WriteCurrentLayout(read), image);
}

TEST(CurrentLayout, puts_fields_at_their_offsets) {
    SettingsDocument doc = testing::DefaultDocument();
    doc.QuickRaceTrack = 11;
    doc.QuickRaceGridPosition = 6;
    doc.DriverNames[1].SetText("Damon Hill");
    doc.DriverSelected[27] = 1;
    // A path slot keeps its length in byte 0 and its characters after it, so 79 characters fill
    // all 80 bytes. The slot starts at 3289 + 52 * 80 = 7449, which leaves room in the file for
    // bytes 0 to 78 of it.
    doc.AdditionalJamBitmaps[52].SetText(std::string(79, 'z'));
    const Image image = WriteCurrentLayout(doc);

    EXPECT_EQ(std::string(image.begin(), image.begin() + 8), "v2.12   ");
    EXPECT_EQ(image[8], 2);           // MenuDelay
    EXPECT_EQ(image[71], 'A');        // InitString
    EXPECT_EQ(image[112], 6);         // grid position comes first
    EXPECT_EQ(image[113], 11);        // then the track
    EXPECT_EQ(image[125], 1);         // first car number
    // Names take 24 bytes each whatever their text, so the second starts at 153 + 24 = 177.
    EXPECT_EQ(image[153 + 24], 'D');  // second driver's name
    EXPECT_EQ(image[1189], 16);       // first cockpit colour
    // 16592 is 64 * 256 + 208, and the low byte comes first.
    EXPECT_EQ(image[2431], 208);      // SpeedLimit 16592, little-endian
    EXPECT_EQ(image[2432], 64);
    EXPECT_EQ(image[2468], 1);                     // first aid of Rookie
    EXPECT_EQ(image[2504], 33597 & 0xFF);          // TeamRacePower of team 1
    EXPECT_EQ(image[2756], '[');                   // Description
    EXPECT_EQ(image[3247 + 2], 1);                 // HighNose of team 3
    EXPECT_EQ(image[3261 + 27], 1);                // DriverSelected of slot 27
    EXPECT_EQ(image[3289 + 52 * 80], 79);          // last path slot's length
    EXPECT_EQ(image[CurrentLayoutSize - 1], 'z');  // its 78th character ends the file
}

// Reader and writer share one map, so a round trip cannot catch two fields
// that trade places; every field's bytes are checked where the file keeps them.
TEST(CurrentLayout, keeps_every_field_at_its_own_offset) {
    const SettingsDocument doc = testing::PatternedDocument();
    const Image image = WriteCurrentLayout(doc);
    using Bytes = std::vector<std::uint8_t>;
    // Spells out the low-byte-first form independently of the writer under test: 16592 becomes
    // 208, 64.
    const auto le = [](auto words) {
        Bytes out;
        for (std::uint16_t w : words) {
            out.push_back(static_cast<std::uint8_t>(w & 0xFF));
            out.push_back(static_cast<std::uint8_t>(w >> 8));
        }
        return out;
    };
    // Takes the whole byte array of each field, with whatever stands after the text, so that the
    // size of a field counts in the coverage check below. Single fields are wrapped in a
    // std::array to pass through the same loop.
    const auto raw = [](const auto& fields) {
        Bytes out;
        for (const auto& f : fields) out.insert(out.end(), f.Bytes.begin(), f.Bytes.end());
        return out;
    };
    const auto& a = doc.AdvancedOptions;
    const auto& s = doc.SoundVolumes;
    const auto& p = doc.PrinterLinkOptions;
    Bytes cockpit;
    // Three bytes for each of 14 teams, in the order cockpit, mirrors, wing: 1189 + 42 = 1231,
    // where CarBitmaps begins.
    for (const auto& c : doc.CockpitColors)
        cockpit.insert(cockpit.end(), {c.Cockpit, c.Mirrors, c.Wing});
    Bytes aids;
    // All seven aids of one level stand together before the next level: 5 * 7 = 35 bytes, from
    // 2468 up to SaveRecords at 2503.
    for (const auto& level : doc.DrivingAids) aids.insert(aids.end(), level.begin(), level.end());
    Bytes crew;
    for (const auto& team : doc.PitCrewColors) crew.insert(crew.end(), team.begin(), team.end());
    Bytes jams = raw(doc.AdditionalJamBitmaps);
    // The file ends one byte before the last slot does; with that byte left in, the final row
    // would run past the image.
    jams.pop_back();

    struct Row {
        const char* Field;
        std::size_t Offset;
        Bytes Expected;
    };
    // Rows must stay in file order, because each offset is checked against the end of the row
    // before. A new field needs its own row here, or the row after it reports a gap.
    const Row rows[] = {
        {"AdvancedOptions",
         8,
         {a.MenuDelay, a.MouseSpeed, a.UseBiosPalette, a.FadeSpeed, a.DateFormat, a.UseHddSwap,
          a.DisableJoystick, a.ShowDistance}},
        {"SoundVolumes",
         16,
         {s.MusicVolume, s.BackgroundMusic, s.EngineVolume, s.SkidVolume, s.EffectsVolume}},
        {"PrinterLinkOptions",
         21,
         {p.PrinterType, p.SendAtEndOfLine, p.PrinterPort, p.SendFormFeed, p.LinkType, p.ModemLink,
          p.DialUsing, p.DirectLink, p.CommPort, p.BaudRate}},
        {"DialNumber", 31, raw(std::array{doc.DialNumber})},
        {"InitString", 71, raw(std::array{doc.InitString})},
        {"quick race, race, pit stop",
         112,
         {doc.QuickRaceGridPosition, doc.QuickRaceTrack, doc.QuickRaceLength, doc.MultiplayerTurns,
          doc.OppositionStandard, doc.OppositionSpread, doc.RaceLength, doc.QualifyingTime,
          doc.PracticeTime, doc.PlayerCarsOnly, doc.PitAutomatic, doc.PitDecideAtStart,
          doc.CarRealism}},
        {"DriverNumbers", 125, Bytes(doc.DriverNumbers.begin(), doc.DriverNumbers.end())},
        {"DriverNames", 153, raw(doc.DriverNames)},
        {"TeamNames", 825, raw(doc.TeamNames)},
        {"EngineNames", 1007, raw(doc.EngineNames)},
        {"CockpitColors", 1189, cockpit},
        {"CarBitmaps", 1231, raw(doc.CarBitmaps)},
        {"HelmetsBitmap", 2351, raw(std::array{doc.HelmetsBitmap})},
        {"SpeedLimit", 2431, le(std::array{doc.SpeedLimit})},
        {"NoSpeedLimit", 2433, {doc.NoSpeedLimit}},
        {"WallDamage, CarDamage", 2434, le(std::array{doc.WallDamage, doc.CarDamage})},
        {"RaceLaps", 2438, Bytes(doc.RaceLaps.begin(), doc.RaceLaps.end())},
        {"PitlaneOrder", 2454, Bytes(doc.PitlaneOrder.begin(), doc.PitlaneOrder.end())},
        {"DrivingAids", 2468, aids},
        {"SaveRecords", 2503, {doc.SaveRecords}},
        {"TeamRacePower", 2504, le(doc.TeamRacePower)},
        {"TeamQualPower", 2532, le(doc.TeamQualPower)},
        {"TeamFailureRate", 2560, le(doc.TeamFailureRate)},
        {"DriverQualGrip", 2588, le(doc.DriverQualGrip)},
        {"DriverRaceGrip", 2644, le(doc.DriverRaceGrip)},
        {"DriverRandomGrip", 2700, le(doc.DriverRandomGrip)},
        {"Description", 2756, raw(std::array{doc.Description})},
        {"PitCrewColors", 3012, crew},
        {"UseNumberZero", 3236, {doc.UseNumberZero}},
        {"PlayerRacePower, PlayerQualPower", 3237,
         le(std::array{doc.PlayerRacePower, doc.PlayerQualPower})},
        {"RandomPower, ShowCcFuel", 3241, {doc.RandomPower, doc.ShowCcFuel}},
        {"PlayerCarWeight, ComputerCarWeight", 3243,
         le(std::array{doc.PlayerCarWeight, doc.ComputerCarWeight})},
        {"HighNose", 3247, Bytes(doc.HighNose.begin(), doc.HighNose.end())},
        {"DriverSelected", 3261, Bytes(doc.DriverSelected.begin(), doc.DriverSelected.end())},
        {"AdditionalJamBitmaps", 3289, jams},
    };
    // The eight signature bytes come before the first field and have no row.
    std::size_t covered = 8;
    for (const Row& row : rows) {
        // Must stop the test rather than merely report: the iterators formed next would otherwise
        // point past the end of the image.
        ASSERT_LE(row.Offset + row.Expected.size(), image.size()) << row.Field;
        EXPECT_EQ(
            Bytes(image.begin() + static_cast<std::ptrdiff_t>(row.Offset),
                  image.begin() + static_cast<std::ptrdiff_t>(row.Offset + row.Expected.size())),
            row.Expected)
            << row.Field;
        // For example, SoundVolumes starts at 16 and holds 5 bytes, so PrinterLinkOptions has to
        // start at 21.
        EXPECT_EQ(row.Offset, covered) << row.Field << " leaves a gap or overlaps";
        covered = row.Offset + row.Expected.size();
    }
    // Together with the check in the loop, this shows that the rows account for the file down to
    // its last byte.
    EXPECT_EQ(covered, CurrentLayoutSize);
}

// The image readers are handed whatever a caller has; a span of the wrong
// size is not that layout and must leave the document as it was.
TEST(ImageReaders, leave_the_document_alone_for_an_image_of_the_wrong_size) {
    // The pattern differs from the defaults in the current image and from the 0xFF bytes in the
    // old one, so that a partial read would leave a mark.
    const SettingsDocument before = testing::PatternedDocument();
    const Image current = WriteCurrentLayout(testing::DefaultDocument());
    const Image old(OldLayoutSize, 0xFF);
    struct Case {
        const char* What;
        Image Bytes;
        Result<void> (*Read)(std::span<const std::uint8_t>, SettingsDocument&);
    };
    // Case holds a plain pointer to a function of two arguments, while ReadOldLayout can take a
    // third. A lambda without captures converts to such a pointer and fixes the way of reading.
    const auto readOld = [](std::span<const std::uint8_t> image, SettingsDocument& doc) {
        return ReadOldLayout(image, doc);
    };
    const auto readOldAsExporter = [](std::span<const std::uint8_t> image, SettingsDocument& doc) {
        return ReadOldLayout(image, doc, ExporterReading);
    };
    // The cuts fall inside data the readers want: 18000 lies just after the start of the grip
    // records at 17991, and 17200 lies inside the first extra path, which starts at 17146 and is
    // read only as the exporter.
    const Case cases[] = {
        {"current, truncated", Image(current.begin(), current.end() - 1), ReadCurrentLayout},
        {"current, empty", Image{}, ReadCurrentLayout},
        {"current, oversized",
         [&] {
             Image i = current;
             i.push_back(0);
             return i;
         }(),
         ReadCurrentLayout},
        {"old, truncated", Image(old.begin(), old.begin() + 18000), readOld},
        {"old, oversized", Image(OldLayoutSize + 1, 0xFF), readOld},
        {"old extra paths, truncated", Image(old.begin(), old.begin() + 17200), readOldAsExporter},
    };
    for (const Case& c : cases) {
        // A heap copy of the exact size, so a read past it is caught.
        const auto exact = std::make_unique<std::uint8_t[]>(c.Bytes.size() + 1);
        std::copy(c.Bytes.begin(), c.Bytes.end(), exact.get());
        SettingsDocument doc = before;
        const Result<void> read =
            c.Read(std::span<const std::uint8_t>(exact.get(), c.Bytes.size()), doc);
        // A wrong size is reported as not recognised; Damaged is kept for an image of the right
        // size whose trailer does not match.
        EXPECT_TRUE(read.Is(ErrorKind::NotRecognised)) << c.What;
        EXPECT_TRUE(doc == before) << c.What;
    }
}

TEST(CurrentLayout, reading_sets_the_byte_the_file_lacks_to_zero) {
    SettingsDocument doc{};
    doc.AdditionalJamBitmaps.back().Bytes.fill('x');
    // The image is complete before the read begins, so one document can be both source and target.
    // It still holds 'x' in its last byte at that point, so the 0 can only come from the reader.
    ASSERT_TRUE(ReadCurrentLayout(WriteCurrentLayout(doc), doc));
    EXPECT_EQ(doc.AdditionalJamBitmaps.back().Bytes.back(), 0);
    // Byte 78 of the slot is the last one the file does hold, so it survives.
    EXPECT_EQ(doc.AdditionalJamBitmaps.back().Bytes[78], 'x');
}

TEST(CurrentLayout, carries_the_bytes_after_a_names_terminator) {
    SettingsDocument doc = testing::DefaultDocument();
    // Fills all 13 bytes: seven letters, the terminator, then leftovers with a second 0 among
    // them.
    doc.TeamNames[3].Bytes = {'M', 'c', 'L', 'a', 'r', 'e', 'n', 0, 'o', 'l', 'd', 0, 7};
    SettingsDocument read{};
    ASSERT_TRUE(ReadCurrentLayout(WriteCurrentLayout(doc), read));
    // The raw bytes are compared, since a reader or writer that stopped at the first 0 could still
    // give the same text.
    EXPECT_EQ(read.TeamNames[3].Bytes, doc.TeamNames[3].Bytes);
}

TEST(ClassifyBinaryImage, tells_the_layouts_apart_by_size_and_signature) {
    const Image signature(CurrentSignature, CurrentSignature + 8);
    const Image other = {'v', '2', '.', '1', '1', ' ', ' ', ' '};
    // The current layout needs both the exact size and the signature: one byte fewer, one byte
    // more or another version text is refused.
    EXPECT_EQ(ClassifyBinaryImage(signature, 7528), FileType::BinaryV212);
    EXPECT_EQ(ClassifyBinaryImage(signature, 7527), FileType::NotRecognised);
    EXPECT_EQ(ClassifyBinaryImage(signature, 7529), FileType::NotRecognised);
    EXPECT_EQ(ClassifyBinaryImage(other, 7528), FileType::NotRecognised);
    EXPECT_EQ(ClassifyBinaryImage(other, 24577), FileType::BinaryOld);
    // The old layout is known by its size alone, so even an empty start of file will do.
    EXPECT_EQ(ClassifyBinaryImage({}, 24577), FileType::BinaryOld);
    // Half a signature is not enough, although the size fits.
    EXPECT_EQ(ClassifyBinaryImage(Image(signature.begin(), signature.begin() + 4), 7528),
              FileType::NotRecognised);
}

TEST(DetectFileType, looks_at_the_extension_in_lower_case_then_at_size_and_signature) {
    testing::TempFolder folder;
    const Image current = WriteCurrentLayout(testing::DefaultDocument());
    const std::string currentBytes(current.begin(), current.end());
    testing::WriteBytes(folder.File("CURRENT.KVD"), currentBytes);
    // The same bytes as CURRENT.KVD; only the extension differs, and it is looked at first.
    testing::WriteBytes(folder.File("current.bin"), currentBytes);
    testing::WriteBytes(folder.File("long.kvd"), currentBytes + "x");
    // Has the size and nothing else of an old file, which is enough for detection. Loading with
    // ExporterReading would go on to check the trailer.
    testing::WriteBytes(folder.File("old.kvd"), std::string(OldLayoutSize, 'q'));
    testing::WriteBytes(folder.File("text.kvd"), "[General]\r\n");
    std::filesystem::create_directory(folder.File("folder.kvd"));

    EXPECT_EQ(DetectFileType(folder.File("CURRENT.KVD")), FileType::BinaryV212);
    EXPECT_EQ(DetectFileType(folder.File("current.bin")), FileType::NotRecognised);
    EXPECT_EQ(DetectFileType(folder.File("long.kvd")), FileType::NotRecognised);
    EXPECT_EQ(DetectFileType(folder.File("old.kvd")), FileType::BinaryOld);
    EXPECT_EQ(DetectFileType(folder.File("text.kvd")), FileType::NotRecognised);
    EXPECT_EQ(DetectFileType(folder.File("missing.kvd")), FileType::NotRecognised);
    EXPECT_EQ(DetectFileType(folder.File("folder.kvd")), FileType::NotRecognised);
    // A text file is text without being opened.
    EXPECT_EQ(DetectFileType(folder.File("missing.KVT")), FileType::Text);
    // Only the last extension counts, and .txt is not one of the editor's.
    EXPECT_EQ(DetectFileType(folder.File("season.kvd.txt")), FileType::NotRecognised);
}

// An old-layout image with a value at every place the reader takes one.
class OldLayout : public ::testing::Test {
protected:
    // Zeros leave flags clear and texts empty, so a test puts in only the values it is about. No
    // checksum is stored: a test that reads as the exporter has to call StoreChecksum itself.
    Image image = Image(OldLayoutSize, 0);

    // Nothing checks the range: offset plus length must stay within the image.
    void Put(std::size_t offset, std::initializer_list<std::uint8_t> bytes) {
        std::copy(bytes.begin(), bytes.end(), image.begin() + static_cast<std::ptrdiff_t>(offset));
    }
    // Copies the characters without a terminator; the zeros already in the image end the text. For
    // a path slot the caller puts the length byte in front.
    void PutText(std::size_t offset, const std::string& text) {
        std::memcpy(image.data() + offset, text.data(), text.size());
    }
    // High byte first, as most numbers of the old layout are kept: 30000 is 0x7530 and goes in as
    // 0x75, 0x30.
    void PutBe16(std::size_t offset, std::uint16_t value) {
        Put(offset,
            {static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value & 0xFF)});
    }
};

TEST_F(OldLayout, decodes_the_options_image_with_flags_set_only_by_255) {
    Put(123, {9});     // MenuDelay
    Put(125, {3});     // MouseSpeed
    Put(128, {0xFF});  // UseBiosPalette
    Put(129, {200});   // FadeSpeed
    Put(133, {2});     // DateFormat
    Put(134, {1});     // UseHddSwap: 1 is not 255, so clear
    Put(135, {0xFF});  // DisableJoystick
    Put(136, {10, 11, 12, 13, 14});
    // The ten printer and link options are gathered from three places: four bytes here, four flags
    // at 148 and two values at 192. The 0xFF bytes come out as 1, and the 0xFE at the end of the
    // flags as 0.
    Put(143, {4, 0xFF, 5, 0xFF});
    Put(148, {0xFF, 0, 0xFF, 0xFE});
    PutText(152, "5551234");
    Put(192, {3, 4});
    PutText(194, "ATZ");
    Put(390, {0x81});
    // Grid position, track and, after two bytes that are passed over, the race length.
    Put(643, {7, 12, 0, 0, 30});
    // Nine values, two bytes apart, from MultiplayerTurns to PitDecideAtStart. The last three are
    // flags and read as 1 whether 0 or 0xFF follows the 0xFF.
    Put(6464, {4, 0, 3, 0, 2, 0, 50, 0, 20, 0, 25, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0xFF});

    SettingsDocument doc = testing::DefaultDocument();
    ASSERT_TRUE(ReadOldLayout(image, doc));
    EXPECT_EQ(doc.AdvancedOptions, (AdvancedOptionsBlock{9, 3, 1, 200, 2, 0, 1, 1}));
    EXPECT_EQ(doc.SoundVolumes, (SoundVolumesBlock{10, 11, 12, 13, 14}));
    EXPECT_EQ(doc.PrinterLinkOptions, (PrinterLinkOptionsBlock{4, 1, 5, 1, 1, 0, 1, 0, 3, 4}));
    EXPECT_EQ(doc.DialNumber.Text(), "5551234");
    EXPECT_EQ(doc.InitString.Text(), "ATZ");
    // Not treated as a flag: 0x81 is carried over as it stands.
    EXPECT_EQ(doc.CarRealism, 0x81);
    EXPECT_EQ(doc.QuickRaceGridPosition, 7);
    EXPECT_EQ(doc.QuickRaceTrack, 12);
    EXPECT_EQ(doc.QuickRaceLength, 30);
    EXPECT_EQ(doc.MultiplayerTurns, 4);
    EXPECT_EQ(doc.OppositionStandard, 3);
    EXPECT_EQ(doc.OppositionSpread, 2);
    EXPECT_EQ(doc.RaceLength, 50);
    EXPECT_EQ(doc.QualifyingTime, 20);
    EXPECT_EQ(doc.PracticeTime, 25);
    EXPECT_EQ(doc.PlayerCarsOnly, 1);
    EXPECT_EQ(doc.PitAutomatic, 1);
    EXPECT_EQ(doc.PitDecideAtStart, 1);
}

TEST_F(OldLayout, gives_each_driver_the_name_and_grips_of_its_car_number) {
    // The top bit of a slot says the driver is selected and the other seven hold the car number:
    // 0x85 is 0x80 + 5. The 7 has no top bit, so that driver has a number but is not selected.
    Put(14322, {0x85, 0x00, 41, 7});  // slot 0: number 5 selected; slot 1: 0; slot 2: 41; slot 3: 7
    // Names are found by car number, not by slot: number 5 has its name at 14438 + 24 * 5 = 14558.
    PutText(14438 + 24 * 5, "Michael");
    PutText(14438 + 24 * 7, "Mika");
    // Grip records start with number 1, hence 4 * (5 - 1): qualifying at 18007 and race at 18009.
    // Forty records of 4 bytes end at 18151, where the random grips begin with the same spacing.
    PutBe16(17991 + 4 * 4, 30000);  // number 5: qualifying, race
    PutBe16(17991 + 4 * 4 + 2, 30001);
    PutBe16(18151 + 4 * 4, 1234);   // number 5: random
    PutBe16(17991 + 4 * 6, 29000);  // number 7

    SettingsDocument doc = testing::DefaultDocument();
    // Set beforehand to tell a name left alone from one that was cleared.
    doc.DriverNames[1].SetText("Kept");
    doc.DriverNames[2].SetText("Also kept");
    ASSERT_TRUE(ReadOldLayout(image, doc));

    EXPECT_EQ(doc.DriverNumbers[0], 5);
    EXPECT_EQ(doc.DriverSelected[0], 1);
    EXPECT_EQ(doc.DriverNames[0].Text(), "Michael");
    EXPECT_EQ(doc.DriverQualGrip[0], 30000);
    EXPECT_EQ(doc.DriverRaceGrip[0], 30001);
    EXPECT_EQ(doc.DriverRandomGrip[0], 1234);
    EXPECT_EQ(doc.DriverNames[3].Text(), "Mika");
    EXPECT_EQ(doc.DriverQualGrip[3], 29000);
    // Number 0 and numbers above 40 have no records.
    for (std::size_t slot : {1u, 2u}) {
        // Without a record the grips become 0, whereas the name keeps what the document held and
        // the number itself is still taken over.
        EXPECT_EQ(doc.DriverSelected[slot], 0) << slot;
        EXPECT_EQ(doc.DriverQualGrip[slot], 0) << slot;
        EXPECT_EQ(doc.DriverRaceGrip[slot], 0) << slot;
        EXPECT_EQ(doc.DriverRandomGrip[slot], 0) << slot;
    }
    EXPECT_EQ(doc.DriverNumbers[1], 0);
    EXPECT_EQ(doc.DriverNames[1].Text(), "Kept");
    EXPECT_EQ(doc.DriverNumbers[2], 41);
    EXPECT_EQ(doc.DriverNames[2].Text(), "Also kept");
}

TEST_F(OldLayout, reads_the_editors_fields_with_their_mixed_byte_orders) {
    PutText(15422 + 13 * 13, "Pacific");
    PutText(15682, "Renault");
    Put(14362, {1, 2, 3});
    // The length byte 8 counts the characters of c:\b.bmp. The literal is in two parts because the
    // c would otherwise be read as another digit of the hex escape.
    PutText(15946 + 80 * 2,
            "\x08"
            "c:\\b.bmp");
    PutText(17066,
            "\x03"
            "h.b");
    PutText(17146,
            "\x04"
            "x.bm");        // not taken by this reader
    Put(17786, {64, 208});  // SpeedLimit 16592, big-endian
    // Flags in this part of the image are not tied to 255: the 2 here, the 9 among the driving
    // aids, the 3 for SaveRecords and the 5 for UseNumberZero all read as 1.
    Put(17788, {2});
    PutBe16(17789, 1000);
    PutBe16(17791, 2000);
    Put(17795, {60});
    Put(17815, {14});
    // 34 is 4 * 7 + 6, the last aid of the last level.
    Put(17835 + 34, {9});
    Put(17870, {3});
    // 33000 is above 32767, so a reader that took the word as signed would be caught.
    PutBe16(17872 + 2 * 13, 33000);
    PutBe16(17912, 33100);
    PutBe16(17952 + 2, 4096);
    PutText(18311, "Old season");
    // 223 is 13 * 16 + 15, the last colour of the last team.
    Put(18567 + 223, {99});
    // From UseNumberZero on, the words are low byte first, unlike the tables before them: 0x21,
    // 0x05 is 5 * 256 + 33 = 1313.
    Put(18791, {5, 0x0C, 0x03, 0x16, 0x03, 1, 0, 0x21, 0x05, 0x22, 0x05});

    SettingsDocument doc = testing::DefaultDocument();
    doc.HighNose.fill(1);
    doc.AdditionalJamBitmaps[0].SetText("kept.bmp");
    ASSERT_TRUE(ReadOldLayout(image, doc));

    EXPECT_EQ(doc.TeamNames[13].Text(), "Pacific");
    EXPECT_EQ(doc.EngineNames[0].Text(), "Renault");
    EXPECT_EQ(doc.CockpitColors[0], (CockpitColorSet{1, 2, 3}));
    EXPECT_EQ(doc.CarBitmaps[2].Text(), "c:\\b.bmp");
    EXPECT_EQ(doc.HelmetsBitmap.Text(), "h.b");
    EXPECT_EQ(doc.SpeedLimit, 16592);
    EXPECT_EQ(doc.NoSpeedLimit, 1);
    EXPECT_EQ(doc.WallDamage, 1000);
    EXPECT_EQ(doc.CarDamage, 2000);
    EXPECT_EQ(doc.RaceLaps[0], 60);
    EXPECT_EQ(doc.PitlaneOrder[0], 14);
    EXPECT_EQ(doc.DrivingAids[4][6], 1);
    EXPECT_EQ(doc.DrivingAids[4][5], 0);
    EXPECT_EQ(doc.SaveRecords, 1);
    EXPECT_EQ(doc.TeamRacePower[13], 33000);
    EXPECT_EQ(doc.TeamQualPower[0], 33100);
    EXPECT_EQ(doc.TeamFailureRate[1], 4096);
    EXPECT_EQ(doc.Description.Text(), "Old season");
    EXPECT_EQ(doc.PitCrewColors[13][15], 99);
    EXPECT_EQ(doc.UseNumberZero, 1);
    EXPECT_EQ(doc.PlayerRacePower, 780);  // little-endian 0C 03
    EXPECT_EQ(doc.PlayerQualPower, 790);
    EXPECT_EQ(doc.RandomPower, 1);
    EXPECT_EQ(doc.ShowCcFuel, 0);
    EXPECT_EQ(doc.PlayerCarWeight, 1313);
    EXPECT_EQ(doc.ComputerCarWeight, 1314);
    // The old layout holds neither.
    EXPECT_EQ(doc.HighNose,
              (std::array<std::uint8_t, 14>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(doc.AdditionalJamBitmaps[0].Text(), "kept.bmp");

    // The same image read again, now with the extra paths asked for: the slot at 17146 replaces
    // the kept name. The trailer check stays off because no checksum was stored.
    ASSERT_TRUE(ReadOldLayout(image, doc, {.TrailerMustMatch = false, .ExtraJamPaths = true}));
    EXPECT_EQ(doc.AdditionalJamBitmaps[0].Text(), "x.bm");
}

// The trailer guards what the exporter puts into the game: there one
// changed byte of it refuses the file and leaves the document as it was;
// the editor reads the same file.
TEST_F(OldLayout, a_trailer_that_does_not_match_is_refused_only_where_it_must_match) {
    PutText(18311, "Old season");
    // Has to come after the last change to the contents, or the stored trailer would no longer
    // match.
    StoreChecksum(image);
    SettingsDocument exported{};
    ASSERT_TRUE(ReadOldLayout(image, exported, ExporterReading));
    EXPECT_EQ(exported.Description.Text(), "Old season");

    image[OldLayoutSize - 1] ^= 0x01;  // the rotate word's high byte
    const SettingsDocument before = testing::PatternedDocument();
    SettingsDocument doc = before;
    // The size still fits, so the refusal is Damaged and not NotRecognised.
    EXPECT_TRUE(ReadOldLayout(image, doc, ExporterReading).Is(ErrorKind::Damaged));
    EXPECT_EQ(doc, before);
    ASSERT_TRUE(ReadOldLayout(image, doc));
    EXPECT_EQ(doc.Description.Text(), "Old season");
}

TEST(LoadBinarySettingsFile, tells_the_layouts_apart_whatever_the_name_and_refuses_the_rest) {
    testing::TempFolder folder;
    const Image current = WriteCurrentLayout(testing::PatternedDocument());
    Image old(OldLayoutSize, 0);
    std::memcpy(old.data() + 18311, "Old season", 10);
    // Stored before the copy below is made, so damaged differs from a valid file in a single bit.
    StoreChecksum(old);
    Image damaged = old;
    damaged[OldLayoutSize - 4] ^= 0x80;
    Image longer = current;
    longer.push_back(0);
    // Writes the file and returns its path, so that each row of the table makes its own file.
    const auto put = [&](const std::string& name, const Image& bytes) {
        testing::WriteBytes(folder.File(name), std::string(bytes.begin(), bytes.end()));
        return folder.File(name);
    };
    struct Case {
        std::string Path;
        bool Ok;
        FileType Type;    // when Ok
        ErrorKind Error;  // when not
    };
    // The names say nothing true about the contents: an old image called .txt and a current one
    // called .bin both load. Unlike DetectFileType, loading goes by the bytes. A missing file and
    // a folder are reported like any other unknown content.
    const Case cases[] = {
        {put("current.bin", current), true, FileType::BinaryV212, {}},
        {put("old.txt", old), true, FileType::BinaryOld, {}},
        {put("damaged.kvd", damaged), false, {}, ErrorKind::Damaged},
        {put("longer.kvd", longer), false, {}, ErrorKind::NotRecognised},
        {put("text.kvd", Image{'[', 'G', ']', '\r', '\n'}), false, {}, ErrorKind::NotRecognised},
        {folder.File("missing.kvd"), false, {}, ErrorKind::NotRecognised},
        {folder.Path(), false, {}, ErrorKind::NotRecognised},
    };
    for (const Case& c : cases) {
        const SettingsDocument before = testing::DefaultDocument();
        SettingsDocument doc = before;
        const Result<FileType> loaded = LoadBinarySettingsFile(c.Path, doc, ExporterReading);
        // Must hold before going on: the value is there to read only after success, and the error
        // only after failure.
        ASSERT_EQ(loaded.Ok(), c.Ok) << c.Path;
        if (c.Ok) {
            EXPECT_EQ(*loaded, c.Type) << c.Path;
            // Guards against a load that reports success without filling the document.
            EXPECT_NE(doc, before) << c.Path;
        } else {
            EXPECT_EQ(loaded.Error().Kind, c.Error) << c.Path;
            EXPECT_EQ(doc, before) << c.Path;
        }
    }
}

}  // namespace
}  // namespace kelvo::formats
