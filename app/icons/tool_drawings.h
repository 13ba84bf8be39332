// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small pictures of the tool bar and of the extension buttons, drawn
// by the build (built_in_pictures) into pixels the editor keeps: painting
// them at every start was a visible part of the time to the first window.

#include <QImage>
#include <cstddef>

namespace kelvo::app {

inline constexpr int ToolPictureSide = 16;
inline constexpr std::size_t ToolDrawingCount = 8;

struct ToolDrawing {
    const char* Name;  // of the picture's pixels in the generated header
    QImage (*Draw)();  // premultiplied ARGB, ToolPictureSide square
};

// New, Open, Save, Save As, Configure and Exit, then the two chevrons of
// the extension buttons, pointing right and down.
extern const ToolDrawing ToolDrawings[ToolDrawingCount];

}  // namespace kelvo::app
