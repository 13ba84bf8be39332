// SPDX-License-Identifier: GPL-3.0-or-later
#include "jamtool/jam_tool.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <optional>
#include <system_error>

#include "game/export_journal.h"
#include "pictures/jam_conversion.h"
#include "platform/files.h"

namespace kelvo::jamtool {

namespace {

constexpr const char* HelpText =
    "Usage: kelvo-jam -bPICTURE -jJAM [--reduce] [--dither] [--reduced FILE]\n"
    "                                     repaint the JAM file from a picture\n"
    "       kelvo-jam -jJAM -bBITMAP [/y] make a bitmap or PNG of the JAM file\n"
    "       kelvo-jam /c gp2jam.exe -bBITMAP -jJAM /y\n"
    "                                     the same, as a runner of gp2jam.exe is handed it\n"
    "\n"
    "Converts between GP2's JAM texture files and 8-bit bitmaps the way gp2jam.exe\n"
    "does, without DOS. The option named first sets the direction. There is no\n"
    "blank between -b or -j and the file name. The JAM file must exist: a repaint\n"
    "keeps its layout and replaces its palettes and pixels, or changes nothing\n"
    "when it refuses. The picture is 256 pixels wide and as high as the JAM file's\n"
    "canvas: a PNG or a 24- or 32-bit bitmap, whose colours are reduced to at most\n"
    "as many game colours in each entry as it has palette slots, or an 8-bit\n"
    "bitmap, whose pixels are indexes of the game palette, taken as they are.\n"
    "A transparent pixel keeps the colour the JAM file has there. The picture of\n"
    "a JAM file is an indexed PNG when its name ends in .png, an 8-bit bitmap\n"
    "otherwise. A picture that exists already is written over only with /y (or\n"
    "-y); without it nothing is written.\n"
    "\n"
    "Exit status: 0 converted, 1 refused or failed (the files unchanged) or\n"
    "standard output not written, 2 wrong usage.\n"
    "\n"
    "Options:\n"
    "  /y, -y         write over an existing bitmap\n"
    "  --reduce       reduce an 8-bit bitmap with too many colours for an entry\n"
    "                 instead of refusing it\n"
    "  --dither       spread each reduced entry's colour error over its pixels\n"
    "  --reduced FILE write the 8-bit bitmap the JAM file is repainted from\n"
    "  --help         show this text\n"
    "  --version      show the program's version\n";

constexpr const char* ProgramName = "kelvo-jam";
constexpr const char* StandInFor = "gp2jam.exe";

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string FileNamePart(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The tool's options are one letter after '-'; "yes to all" may also be
// written "/y". A '/' before b or j would make Unix paths options.
bool IsOption(const std::string& argument, char letter) {
    return argument.size() >= 2 && argument[0] == '-' &&
           std::tolower(static_cast<unsigned char>(argument[1])) == letter;
}

bool IsYesToAll(const std::string& argument) {
    return argument.size() == 2 && (argument[0] == '-' || argument[0] == '/') &&
           std::tolower(static_cast<unsigned char>(argument[1])) == 'y';
}

bool IsInterpreterSwitch(const std::string& argument) { return Lower(argument) == "/c"; }

bool IsToolName(const std::string& argument) {
    const std::string name = Lower(FileNamePart(argument));
    return name == StandInFor || name == "gp2jam";
}

enum class Direction { BitmapToJam, JamToBitmap };

struct Request {
    Direction Way = Direction::BitmapToJam;
    std::string Bitmap;
    std::string Jam;
    bool YesToAll = false;
    pictures::PictureOptions Picture;
};

struct Parsed {
    std::optional<Request> Conversion;
    std::string Error;
};

Parsed Parse(const std::vector<std::string>& arguments) {
    auto next = arguments.begin();
    // What a command interpreter would be handed: its switch and the name of
    // the program it is to start, in front of that program's arguments.
    if (next != arguments.end() && IsInterpreterSwitch(*next)) ++next;
    if (next != arguments.end() && IsToolName(*next)) ++next;

    std::optional<std::string> bitmap;
    std::optional<std::string> jam;
    std::optional<Direction> way;
    bool yesToAll = false;
    pictures::PictureOptions picture;
    bool pictureOptions = false;
    for (; next != arguments.end(); ++next) {
        const std::string& argument = *next;
        if (IsYesToAll(argument)) {
            yesToAll = true;
            continue;
        }
        if (argument == "--reduce" || argument == "--dither") {
            (argument == "--reduce" ? picture.Reduce : picture.Dither) = true;
            pictureOptions = true;
            continue;
        }
        if (argument == "--reduced" || argument.rfind("--reduced=", 0) == 0) {
            if (argument == "--reduced" && std::next(next) == arguments.end())
                return {std::nullopt, "option --reduced needs a file name"};
            picture.ReducedBitmapPath = argument == "--reduced"
                                            ? *++next
                                            : argument.substr(std::string("--reduced=").size());
            if (picture.ReducedBitmapPath.empty())
                return {std::nullopt, "option --reduced needs a file name"};
            pictureOptions = true;
            continue;
        }
        const bool isBitmap = IsOption(argument, 'b');
        if (!isBitmap && !IsOption(argument, 'j'))
            return {std::nullopt, "unknown argument '" + argument + "'"};
        std::optional<std::string>& target = isBitmap ? bitmap : jam;
        const std::string option = argument.substr(0, 2);
        if (argument.size() == 2)
            return {std::nullopt, "option " + option + " needs a file name right after it"};
        if (target) return {std::nullopt, "option " + option + " is given twice"};
        target = argument.substr(2);
        if (!way) way = isBitmap ? Direction::BitmapToJam : Direction::JamToBitmap;
    }
    if (!bitmap) return {std::nullopt, "no bitmap given (-bBITMAP)"};
    if (!jam) return {std::nullopt, "no JAM file given (-jJAM)"};
    if (pictureOptions && *way != Direction::BitmapToJam) {
        return {std::nullopt,
                "--reduce, --dither and --reduced serve a repaint: name the picture (-b) first"};
    }
    return {Request{*way, *bitmap, *jam, yesToAll, picture}, {}};
}

// Game folders copied from DOS often have upper-case names; the tool never
// cared, so an existing file is found whatever its letter case.
std::string FindIgnoringCase(const std::string& path) {
    if (files::IsRegularFile(path)) return path;
    const std::size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty() || !files::IsFolder(folder)) return path;
    const auto found = files::FindEntryIgnoringCase(folder, name, files::EntryKind::File);
    if (!found) return path;
    return slash == std::string::npos ? FileNamePart(*found) : *found;
}

// The game's tool asks before it writes over a file, and /y answers yes
// beforehand; with no one to ask, a picture that is there is kept unless
// /y was given. The bitmap named as the JAM file itself is left to the
// conversion, whose refusal says more.
bool WouldWriteOverPicture(const Request& request, const std::string& bitmap,
                           const std::string& jam) {
    if (request.Way != Direction::JamToBitmap || request.YesToAll) return false;
    std::error_code ignored;
    return files::IsRegularFile(bitmap) && !std::filesystem::equivalent(bitmap, jam, ignored);
}

// One line for an entry whose colours were reduced; the error is the mean
// OKLab distance of a pixel from the picture (0 to about 1).
std::string ReductionLine(const pictures::EntryReduction& entry) {
    char error[32];
    std::snprintf(error, sizeof error, "%.4f", entry.MeanError);
    return "sub-image #" + std::to_string(entry.Entry) + " at (" + std::to_string(entry.X) + ", " +
           std::to_string(entry.Y) + "): " + std::to_string(entry.ColorsBefore) +
           " colours reduced to " + std::to_string(entry.ColorsAfter) + ", mean colour error " +
           error + '\n';
}

// A JAM about to be repainted, as the undo journal keeps it: nothing more
// when whoever started us kept it already.
struct KeptJam {
    std::string GameFolder;
    std::optional<std::string> Entry;
};
// nullopt, with the reason said, when the journal cannot be written: the
// JAM must then not be touched.
std::optional<KeptJam> KeepJam(const std::string& jam, std::string& err) {
    namespace journal = game::journal;
    KeptJam kept{journal::GameFolderOfJam(jam), std::nullopt};
    if (journal::KeptBeforeConversion(kept.GameFolder, jam)) return kept;
    const auto entry = journal::PlanJams(kept.GameFolder, {jam}, journal::JamToolWriter);
    if (!entry) return kept;
    const Result<std::string> path = journal::Keep(*entry);
    if (!path) {
        err += std::string(ProgramName) + ": " + path.Error().Text + '\n';
        return std::nullopt;
    }
    kept.Entry = *path;
    return kept;
}

int UsageError(std::string& err, const std::string& text) {
    err +=
        std::string(ProgramName) + ": " + text + "\nTry 'kelvo-jam --help' for more information.\n";
    return ExitUsage;
}

}  // namespace

int RunJamTool(const std::vector<std::string>& arguments, std::string& out, std::string& err) {
    const auto asks = [&](const char* option) {
        return std::find(arguments.begin(), arguments.end(), option) != arguments.end();
    };
    if (asks("--help") || asks("-h")) {
        out += HelpText;
        return ExitConverted;
    }
    if (asks("--version")) {
        out += std::string(ProgramName) + ' ' + KELVO_VERSION + '\n';
        return ExitConverted;
    }
    const Parsed parsed = Parse(arguments);
    if (!parsed.Conversion) return UsageError(err, parsed.Error);

    const Request& request = *parsed.Conversion;
    const std::string bitmap = FindIgnoringCase(request.Bitmap);
    const std::string jam = FindIgnoringCase(request.Jam);
    if (WouldWriteOverPicture(request, bitmap, jam)) {
        err += std::string(ProgramName) + ": " + bitmap +
               " exists already; give /y to write over it; nothing written\n";
        return ExitFailed;
    }
    const bool toJam = request.Way == Direction::BitmapToJam;
    std::optional<KeptJam> kept;
    if (toJam) {
        kept = KeepJam(jam, err);
        if (!kept) return ExitFailed;
    }
    const Result<pictures::JamConversion> result =
        toJam ? pictures::ConvertBitmapToJam(bitmap, jam, request.Picture)
              : pictures::ConvertJamToBitmap(jam, bitmap);
    // The entry keeps the old JAM either way; without the new one an undo
    // gives the old bytes back without checking them first.
    if (kept && kept->Entry) {
        if (const Result<void> recorded =
                game::journal::RecordResults(*kept->Entry, kept->GameFolder);
            !recorded)
            err += std::string(ProgramName) + ": warning: " + recorded.Error().Text + '\n';
    }
    if (!result) {
        err += std::string(ProgramName) + ": " + result.Error().Text + '\n';
        return ExitFailed;
    }
    for (const std::string& warning : result->Warnings)
        err += std::string(ProgramName) + ": warning: " + warning + '\n';
    if (toJam) {
        for (const pictures::EntryReduction& entry : result->Reductions)
            out += ReductionLine(entry);
        out += jam + " repainted from " + bitmap + '\n';
    } else {
        out += bitmap + " made from " + jam + '\n';
    }
    return ExitConverted;
}

}  // namespace kelvo::jamtool
