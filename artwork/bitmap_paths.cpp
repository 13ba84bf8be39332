/*
 * Converts file paths between the bytes kept in storage and the text on show, keeping the stored
 * bytes when the text is unedited.
 */
#include "artwork/bitmap_paths.h"

#include <QFile>

namespace kelvo::artwork {

QString ShownPath(const std::string& bytes) {
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}

std::string PathBytes(const QString& text) { return QFile::encodeName(text).toStdString(); }

// Decoding may lose bytes, so unchanged text must not be encoded anew.
std::string EditedPath(const QString& text, const std::string& stored) {
    return text == ShownPath(stored) ? stored : PathBytes(text);
}

}  // namespace kelvo::artwork
