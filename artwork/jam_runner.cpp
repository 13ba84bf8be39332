#include "artwork/jam_runner.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>

#include "document/jam_names.h"
#include "game/gp2jam.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "ui/path_text.h"

namespace kelvo::artwork {

namespace {

// How often a running conversion is looked at, in milliseconds.
constexpr int PollInterval = 20;

// A relative bitmap is the runner's to find from the gamejams folder, where
// it runs.
bool BitmapExists(const std::string& bitmap, const std::string& folder) {
    if (!bitmap.empty() && bitmap.front() == paths::Separator) return files::IsRegularFile(bitmap);
    return files::IsRegularFile(paths::Join(folder, bitmap));
}

QString Counted(std::size_t count, const char* one, const char* many) {
    return QString::number(count) + QLatin1Char(' ') + QString::fromLatin1(count == 1 ? one : many);
}

}  // namespace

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
    QString found =
        QStandardPaths::findExecutable(program, {QCoreApplication::applicationDirPath()});
    if (found.isEmpty()) found = QStandardPaths::findExecutable(program);
    if (found.isEmpty()) return std::nullopt;
    return found;
}

std::optional<QString> InstalledDosRunner() { return InstalledProgram(DosRunnerName); }

std::optional<QString> InstalledConverter() { return InstalledProgram(BuiltInConverterName); }

QString ClosingLine(const JamRunSummary& summary) {
    QString line;
    if (summary.MissingGamejamsIn) {
        line = QStringLiteral("No gamejams folder in %1: ")
                   .arg(ui::ShownPath(*summary.MissingGamejamsIn));
    }
    line += Counted(summary.Conversions, "conversion", "conversions") + QStringLiteral(", ") +
            QString::number(summary.Failed.size()) + QStringLiteral(" failed");
    QStringList names;
    for (const std::string& name : summary.Failed) names.append(QString::fromStdString(name));
    if (!names.isEmpty()) line += QStringLiteral(": ") + names.join(QStringLiteral(", "));
    return line + QLatin1Char('.');
}

JamRunner::JamRunner(QObject* parent) : QObject(parent) {
    poll_.setInterval(PollInterval);
    connect(&poll_, &QTimer::timeout, this, &JamRunner::Poll);
}

JamRunner::~JamRunner() { Stop(); }

void JamRunner::Start(std::string runner, std::string gamejamsFolder,
                      std::vector<JamConversion> conversions) {
    Stop();
    runner_ = std::move(runner);
    folder_ = std::move(gamejamsFolder);
    conversions_ = std::move(conversions);
    next_ = 0;
    summary_ = JamRunSummary{conversions_.size(), {}, std::nullopt};
    running_ = true;
    StartNext();
}

void JamRunner::StartNext() {
    while (next_ < conversions_.size()) {
        const JamConversion& conversion = conversions_[next_];
        emit ConversionStarted(conversion);
        if (BitmapExists(conversion.Bitmap, folder_)) {
            process::StartOptions options{folder_, true};
            Result<process::ChildProcess> started = process::ChildProcess::Start(
                runner_, game::Gp2jamArguments(conversion.Bitmap, JamName(conversion.Number)),
                options);
            if (started) {
                child_ = std::move(started).Value();
                poll_.start();
                return;
            }
        }
        Finish(false);
    }
    running_ = false;
    poll_.stop();
    emit Finished(summary_);
}

void JamRunner::Poll() {
    if (!child_) return;
    const std::optional<process::Ending> ended = child_->Poll();
    if (!ended) return;
    poll_.stop();
    child_.reset();
    Finish(ended->ExitStatus == 0);
    StartNext();
}

void JamRunner::Finish(bool succeeded) {
    const JamConversion conversion = conversions_[next_];
    ++next_;
    if (!succeeded) summary_.Failed.emplace_back(JamName(conversion.Number));
    emit ConversionFinished(conversion, succeeded);
}

void JamRunner::Stop() {
    poll_.stop();
    if (child_) child_->Stop();
    child_.reset();
    running_ = false;
    next_ = conversions_.size();
}

}  // namespace kelvo::artwork
