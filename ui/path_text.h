// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Paths between the program's bytes and the text a control shows. The
// document and the working state keep a path as the file system's bytes;
// a control shows them in the local 8-bit encoding of file names, as
// typed, chosen or stored, letter case included.

#include <QString>
#include <optional>
#include <string>

namespace kelvo::ui {

QString ShownPath(const std::string& bytes);
std::string PathBytes(const QString& text);
// The bytes for an edit's text: the stored bytes themselves while the edit
// still shows them, so that a path the encoding cannot show survives OK.
std::string EditedPath(const QString& text, const std::string& stored);
// A path field holds 79 bytes. A longer path is refused whole, never cut:
// a cut path names another file than the one written, or none at all when
// the cut falls inside a character. The message for the user when the
// path's bytes do not fit, else nullopt.
std::optional<QString> PathTooLongMessage(const std::string& bytes);

}  // namespace kelvo::ui
