// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/file_chooser.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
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

// Return in the name field accepts the chooser while the field's completion
// list is still up; the list is a window of its own, which Qt leaves on
// screen, where it takes the next click meant for the window below.
void PatternFileDialog::done(int result) {
    for (const QCompleter* completer : findChildren<QCompleter*>()) {
        if (completer->popup() != nullptr) {
            completer->popup()->hide();
        }
    }
    QFileDialog::done(result);
}

QString FilterText(const char* filter) {
    return QCoreApplication::translate("FileChooser", filter);
}

QStringList TexturePictureFilters() {
    return {FilterText(BitmapFilter), FilterText(TexturePictureFilter)};
}

PatternFileDialog* MakeFileChooser(QWidget* parent, const FileChooserSettings& settings) {
    auto* chooser = new PatternFileDialog(parent);
    chooser->setObjectName(QString::fromLatin1(settings.ObjectName));
    chooser->setOption(QFileDialog::DontUseNativeDialog);
    if (!settings.Title.isEmpty()) {
        chooser->setWindowTitle(settings.Title);
    }
    chooser->setAcceptMode(settings.Accept);
    chooser->setFileMode(settings.Files);
    if (settings.Files == QFileDialog::Directory) {
        chooser->setOption(QFileDialog::ShowDirsOnly);
    }
    if (!settings.NameFilters.isEmpty()) {
        chooser->setNameFilters(settings.NameFilters);
    }
    if (!settings.SelectedFilter.isEmpty()) {
        chooser->selectNameFilter(settings.SelectedFilter);
    }
    if (!settings.DefaultSuffix.isEmpty()) {
        chooser->setDefaultSuffix(settings.DefaultSuffix);
    }
    return chooser;
}

}  // namespace kelvo::ui
