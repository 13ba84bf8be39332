// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program icon, the icons of the tool bar and the program's style.

#include <QIcon>
#include <QImage>

class QStyle;

namespace kelvo::app {

enum class ToolIcon { New, Open, Save, SaveAs, Configure, Exit };

// The program icon's 64-pixel picture, and the icon made of it.
QImage ProgramIconImage();
QIcon ProgramIcon();
// Small pictures drawn by the build (app/icons/tool_drawings.cpp) rather
// than taken from the style: the style's come from files and an icon theme,
// whose look-up and format detection (every image format plugin is loaded
// to be asked) cost the first window a sixth of its start-up time.
QIcon ToolBarIcon(ToolIcon icon);

// Fusion, with drawn pictures for the tool bar and menu bar extension
// buttons, which every menu bar and tool bar asks for when it is made (and
// which this fixed-size window never shows), for the reason above.
QStyle* ProgramStyle();

}  // namespace kelvo::app
