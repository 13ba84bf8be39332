// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork/jam_runner.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>

#include "document/jam_names.h"
#include "game/game_files.h"
#include "game/gp2jam.h"
#include "pictures/jam_conversion.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "ui/path_text.h"

namespace kelvo::artwork {

namespace {

// How often a running conversion is looked at, in milliseconds.
constexpr int PollInterval = 20;
// More than any runner says about one conversion; the rest is cut off.
constexpr std::size_t MaxOutputBytes = 16 * 1024;

// A relative bitmap is the runner's to find from the gamejams folder, where
// it runs.
std::string BitmapInFolder(const std::string& bitmap, const std::string& folder) {
    // Only this class's own checks use the joined path; the runner is started in the folder and
    // gets the bitmap as it was given. With folder /g/gamejams, "a.bmp" becomes /g/gamejams/a.bmp,
    // while a path that starts at the root stays as it is.
    if (!bitmap.empty() && bitmap.front() == paths::Separator) return bitmap;
    return paths::Join(folder, bitmap);
}

// Said as the exporter says it.
std::string Missing(const std::string& bitmap) { return bitmap + " don't exist"; }

// Leading and trailing blank lines and spaces go; the lines in between stay.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

QString CountedConversions(std::size_t count) {
    return (count == 1 ? JamRunner::tr("%1 conversion") : JamRunner::tr("%1 conversions"))
        .arg(count);
}

}  // namespace

// The first that is there wins: the runner set in the state, the installed converter, then a
// COMSPEC that is not empty. Without any of them the result is nullopt, and RunBtnClick refuses to
// start conversions.
std::optional<std::string> ChosenDosRunner(const WorkingState& state) {
    if (!state.DosRunner.empty()) return state.DosRunner;
    if (const std::optional<QString> converter = InstalledConverter()) {
        return QFile::encodeName(*converter).toStdString();
    }
    const std::optional<std::string> comspec = process::Environment("COMSPEC");
    if (comspec && !comspec->empty()) return comspec;
    return std::nullopt;
}

std::optional<QString> InstalledProgram(const char* name) {
    const QString program = QString::fromLatin1(name);
    // Given a list of folders, findExecutable looks nowhere else, so the program's own folder
    // comes first and the second call searches PATH.
    QString found =
        QStandardPaths::findExecutable(program, {QCoreApplication::applicationDirPath()});
    if (found.isEmpty()) found = QStandardPaths::findExecutable(program);
    if (found.isEmpty()) return std::nullopt;
    return found;
}

std::optional<std::string> GameJamFile(const std::string& gp2Path, std::size_t number) {
    const std::optional<std::string> gamejams = game::FindGamejamsFolder(gp2Path);
    if (!gamejams) return std::nullopt;
    return files::FindEntryIgnoringCase(*gamejams, std::string(JamName(number)),
                                        files::EntryKind::File);
}

std::optional<QString> InstalledDosRunner() { return InstalledProgram(DosRunnerName); }

std::optional<QString> InstalledConverter() { return InstalledProgram(BuiltInConverterName); }

QString ClosingLine(const JamRunSummary& summary) {
    QString line;
    if (summary.MissingGamejamsIn) {
        line = JamRunner::tr("No gamejams folder in %1: ")
                   .arg(ui::ShownPath(*summary.MissingGamejamsIn));
    }
    // Two conversions with one failure end as "2 conversions, 1 failed: ", the JAM name and a full
    // stop; a missing gamejams folder is named in front of that.
    line += JamRunner::tr("%1, %2 failed")
                .arg(CountedConversions(summary.Conversions))
                .arg(summary.Failed.size());
    QStringList names;
    for (const std::string& name : summary.Failed) names.append(QString::fromStdString(name));
    if (!names.isEmpty()) line += QStringLiteral(": ") + names.join(QStringLiteral(", "));
    return line + QLatin1Char('.');
}

QString FailureDetails(const JamRunSummary& summary) {
    QStringList lines;
    // Finish fills both lists together, so index i pairs a name with its reason. A summary made by
    // RunBtnClick has names but no reasons and gives an empty text here.
    for (std::size_t i = 0; i < summary.Failed.size() && i < summary.Reasons.size(); ++i) {
        lines.append(QString::fromStdString(summary.Failed[i]) + QStringLiteral(": ") +
                     ui::ShownPath(summary.Reasons[i]));
    }
    return lines.join(QLatin1Char('\n'));
}

JamRunner::JamRunner(QObject* parent) : QObject(parent) {
    poll_.setInterval(PollInterval);
    connect(&poll_, &QTimer::timeout, this, &JamRunner::Poll);
}

JamRunner::~JamRunner() { Stop(); }

// May emit Finished before it returns, when no conversion gets as far as a running process;
// callers must be ready for that before the call.
void JamRunner::Start(std::string runner, std::string gamejamsFolder,
                      std::vector<JamTask> conversions, bool reduce) {
    Stop();
    reduce_ = reduce;
    runner_ = std::move(runner);
    folder_ = std::move(gamejamsFolder);
    conversions_ = std::move(conversions);
    next_ = 0;
    summary_ = JamRunSummary{conversions_.size(), {}, std::nullopt, {}};
    outputFolder_.emplace();
    running_ = true;
    StartNext();
}

// Starts at most one process and returns to the event loop; Poll comes back here when it has
// ended. A conversion that fails beforehand is finished on the spot and the loop goes on, as
// Finish has moved next_ forward.
void JamRunner::StartNext() {
    while (next_ < conversions_.size()) {
        const JamTask& conversion = conversions_[next_];
        emit ConversionStarted(conversion);
        const std::string bitmap = BitmapInFolder(conversion.Bitmap, folder_);
        if (!files::IsRegularFile(bitmap)) {
            Finish(Missing(bitmap));
            continue;
        }
        if (!outputFolder_->isValid()) {
            Finish("no temporary folder for the runner's messages: " +
                   outputFolder_->errorString().toStdString());
            continue;
        }
        std::string reason;
        const std::optional<std::string> handed = HandedBitmap(conversion, bitmap, reason);
        if (!handed) {
            Finish(reason);
            continue;
        }
        const process::StartOptions options{folder_, true, OutputFile()};
        Result<process::ChildProcess> started = process::ChildProcess::Start(
            runner_, game::Gp2jamArguments(*handed, JamName(conversion.Number)), options);
        if (!started) {
            Finish("cannot start " + runner_ + ": " + started.Error().Text);
            continue;
        }
        child_ = std::move(started).Value();
        poll_.start();
        return;
    }
    // Cleared before the signal, so that slots of Finished no longer see a run in progress.
    running_ = false;
    poll_.stop();
    emit Finished(summary_);
}

void JamRunner::Poll() {
    if (!child_) return;
    const std::optional<process::Ending> ended = child_->Poll();
    if (!ended) return;
    poll_.stop();
    // The ended process is dropped before StartNext, which may put the next one in child_ and
    // start the timer again.
    child_.reset();
    // An ending by a signal has no ExitStatus, and an empty optional is not equal to 0, so it
    // counts as a failure.
    if (ended->ExitStatus == 0) {
        Finish(std::nullopt);
    } else {
        // The output is read before StartNext, since the next runner writes to the same file.
        Finish(WhyFailed(*ended));
    }
    StartNext();
}

// A picture that cannot be repainted for another reason than its colours
// goes to the runner as it is, which says why in its own words.
std::optional<std::string> JamRunner::HandedBitmap(const JamTask& conversion,
                                                   const std::string& bitmap,
                                                   std::string& reason) const {
    // The given path is returned unless reducing is on, the JAM file exists and the preview
    // reports colours to reduce. nullopt means only that the reduced copy could not be written,
    // and reason is then set.
    if (!reduce_) return conversion.Bitmap;
    const std::optional<std::string> jam = files::FindEntryIgnoringCase(
        folder_, std::string(JamName(conversion.Number)), files::EntryKind::File);
    if (!jam) return conversion.Bitmap;
    pictures::PictureOptions options;
    options.Reduce = true;
    const Result<pictures::RepaintPreview> preview =
        pictures::PreviewRepaint(bitmap, *jam, options);
    if (!preview || preview->Reductions.empty()) return conversion.Bitmap;
    // One name serves all conversions: they run one at a time, so the earlier copy is no longer in
    // use when it is replaced.
    const std::string reduced =
        QFile::encodeName(outputFolder_->filePath(QStringLiteral("reduced.bmp"))).toStdString();
    const Result<void> written = files::WriteFileAtomically(reduced, preview->Source.Bytes());
    if (!written) {
        reason = "cannot write the reduced bitmap " + reduced + ": " + written.Error().Text;
        return std::nullopt;
    }
    return reduced;
}

std::string JamRunner::OutputFile() const {
    return QFile::encodeName(outputFolder_->filePath(QStringLiteral("output"))).toStdString();
}

std::string JamRunner::Output() const {
    const Result<files::Bytes> read = files::ReadFile(OutputFile(), MaxOutputBytes);
    if (!read) return {};
    return Trimmed(std::string(read->begin(), read->end()));
}

// The runner's own words, else how it ended.
std::string JamRunner::WhyFailed(const process::Ending& ending) const {
    std::string said = Output();
    if (!said.empty()) return said;
    if (!ending.ExitStatus) return runner_ + " was ended by a signal";
    return runner_ + " ended with status " + std::to_string(*ending.ExitStatus);
}

void JamRunner::Finish(std::optional<std::string> failure) {
    // A copy stays valid even if a slot starts a new run and conversions_ is replaced.
    const JamTask conversion = conversions_[next_];
    ++next_;
    if (failure) {
        summary_.Failed.emplace_back(JamName(conversion.Number));
        summary_.Reasons.push_back(std::move(*failure));
    }
    emit ConversionFinished(conversion, !failure);
}

// Ends the run without emitting Finished, so the caller does its own clearing up. next_ goes to
// the end so that no conversion is left to start; calling it again, or with nothing running,
// changes nothing more.
void JamRunner::Stop() {
    poll_.stop();
    if (child_) child_->Stop();
    child_.reset();
    running_ = false;
    next_ = conversions_.size();
}

}  // namespace kelvo::artwork
