#pragma once
// What every GUI program of the tests needs before a QApplication exists:
// the offscreen platform unless a display is chosen, a private runtime
// folder and a configuration folder of its own, so nothing touches the
// user's files.

#include <QTemporaryDir>

namespace kelvo::testing {

class GuiEnvironment {
public:
    // Call before constructing the QApplication.
    GuiEnvironment();
    // Call after: Fusion style, quiet harmless platform messages.
    static void SetUpApplication();

    QString ConfigurationFolder() const { return configuration_.path(); }

private:
    QTemporaryDir runtime_;
    QTemporaryDir configuration_;
};

}  // namespace kelvo::testing
