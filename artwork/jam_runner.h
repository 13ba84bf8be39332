// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texture conversions in the background: gp2jam.exe once per JAM file,
// through a DOS runner, one after another, in the game's gamejams folder.
// The editor's own current folder never changes. Each conversion that
// cannot be started, whose bitmap is missing or whose runner ends with a
// status other than 0 counts as failed; nothing is retried. What a runner
// writes, to its standard output or error, is kept for its conversion, so
// the reason of a failure reaches the dialog and not only a terminal that
// a desktop start does not have.

#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "document/settings_document.h"
#include "platform/process.h"

namespace kelvo::artwork {

inline constexpr const char* DosRunnerName = "kelvo-dosbox";
// The built-in converter: gp2jam.exe's conversions without DOS, taking the
// runner's arguments.
inline constexpr const char* BuiltInConverterName = "kelvo-jam";
inline constexpr const char* NoRunnerMessage = QT_TRANSLATE_NOOP(
    "kelvo::artwork::TJamManagerDlg",
    "No program is set to run gp2jam.exe: choose a DOS runner in File \u2192 Configure.");

// The configured runner, else the built-in converter when it is installed,
// else the one COMSPEC names; nullopt when there is none.
std::optional<std::string> ChosenDosRunner(const WorkingState& state);
// The program beside this one, else on PATH; nullopt when it is not
// installed.
std::optional<QString> InstalledProgram(const char* name);
std::optional<QString> InstalledDosRunner();
std::optional<QString> InstalledConverter();

// The game's JAM file of that number (1..68), whatever its letter case;
// nullopt when the game has no such file.
std::optional<std::string> GameJamFile(const std::string& gp2Path, std::size_t number);

struct JamTask {
    std::size_t Number = 0;  // 1..68
    std::string Bitmap;      // as the runner receives it
};

// What one run did, for the dialog's closing line.
struct JamRunSummary {
    std::size_t Conversions = 0;
    std::vector<std::string> Failed;  // JAM names, in order
    // The game folder, when it holds no gamejams folder and so nothing was
    // started.
    std::optional<std::string> MissingGamejamsIn;
    // Why each failed, in the order of Failed.
    std::vector<std::string> Reasons = {};
};
QString ClosingLine(const JamRunSummary& summary);
// One line per failed JAM: its name and why; empty when none failed.
QString FailureDetails(const JamRunSummary& summary);

class JamRunner : public QObject {
    Q_OBJECT
public:
    explicit JamRunner(QObject* parent = nullptr);
    ~JamRunner() override;

    // Starts the first conversion and returns; the others follow as each
    // ends. ConversionStarted for the first one is emitted before Start
    // returns.
    // With `reduce`, a picture the game's tool would refuse for its colours
    // (an 8-bit bitmap with more colours in an entry than slots, PNG, true
    // colour) is reduced first, and the runner, whichever it is, gets the
    // reduced 8-bit bitmap in a temporary folder in its place, with the same
    // arguments otherwise.
    void Start(std::string runner, std::string gamejamsFolder, std::vector<JamTask> conversions,
               bool reduce = false);
    bool Running() const { return running_; }
    // Stops the conversion that runs (and what its runner started) and
    // starts no more. Finished is not emitted.
    void Stop();
    const JamRunSummary& Summary() const { return summary_; }

signals:
    void ConversionStarted(const JamTask& conversion);
    void ConversionFinished(const JamTask& conversion, bool succeeded);
    void Finished(const JamRunSummary& summary);

private:
    void StartNext();
    void Poll();
    void Finish(std::optional<std::string> failure);
    std::string OutputFile() const;
    std::string Output() const;
    std::string WhyFailed(const process::Ending& ending) const;
    // The bitmap to hand over: the given one, or its reduction; nullopt,
    // with the reason, when the reduction cannot be written.
    std::optional<std::string> HandedBitmap(const JamTask& conversion, const std::string& bitmap,
                                            std::string& reason) const;

    std::string runner_;
    std::string folder_;
    std::vector<JamTask> conversions_;
    std::size_t next_ = 0;
    std::optional<process::ChildProcess> child_;
    bool running_ = false;
    bool reduce_ = false;
    JamRunSummary summary_;
    QTimer poll_;
    // Holds the output of the conversion that runs, and its reduced bitmap.
    std::optional<QTemporaryDir> outputFolder_;
};

}  // namespace kelvo::artwork
