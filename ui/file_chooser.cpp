#include "ui/file_chooser.h"

#include <QFileInfo>

namespace kelvo::ui {

bool PatternFileDialog::IsPattern(const QString& fileName) {
    return fileName.contains(QLatin1Char('*')) || fileName.contains(QLatin1Char('?'));
}

void PatternFileDialog::accept() {
    const QStringList chosen = selectedFiles();
    if (!chosen.isEmpty() && IsPattern(QFileInfo(chosen.constFirst()).fileName())) {
        return;
    }
    QFileDialog::accept();
}

}  // namespace kelvo::ui
