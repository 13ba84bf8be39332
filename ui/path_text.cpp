// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/path_text.h"

#include <QCoreApplication>
#include <QFile>

#include "document/fixed_text.h"

namespace kelvo::ui {

// Converts paths between stored bytes and shown text with QFile's file-name coding, and words the
// refusal of a path that is too long.
QString ShownPath(const std::string& bytes) {
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}

std::string PathBytes(const QString& text) { return QFile::encodeName(text).toStdString(); }

std::string EditedPath(const QString& text, const std::string& stored) {
    // The comparison is made on shown text, because encoding a replacement character again would
    // not give back the byte it stands for.
    return text == ShownPath(stored) ? stored : PathBytes(text);
}

std::optional<QString> PathTooLongMessage(const std::string& bytes) {
    // Bytes are counted, not characters, and a path of exactly Capacity bytes still fits.
    if (bytes.size() <= PathText::Capacity) return std::nullopt;
    return QCoreApplication::translate(
               "PathText",
               "The path\r\n%1\r\ntakes %2 bytes; the settings hold a path of at most %3.")
        .arg(ShownPath(bytes))
        .arg(bytes.size())
        .arg(PathText::Capacity);
}

}  // namespace kelvo::ui
