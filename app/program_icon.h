#pragma once
// The program icon and the icons of the tool bar.

#include <QIcon>

class QStyle;

namespace kelvo::app {

enum class ToolIcon { New, Open, Save, SaveAs, Configure, Exit };

QIcon ProgramIcon();
// The style's standard pictures where it has one for the command, small
// drawn ones where it has none.
QIcon ToolBarIcon(ToolIcon icon, const QStyle* style);

}  // namespace kelvo::app
