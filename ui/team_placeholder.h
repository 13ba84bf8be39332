// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lists and captions built from team names stand in "Team N" for a team
// whose name is empty, greyed so that it reads as a stand-in. The stand-in
// is only shown: what a list or caption stores and what is written back
// comes from the document, never from the shown text.

#include <QString>

class QLabel;
class QListWidgetItem;

namespace kelvo::ui {

// "Team 4" for team 4 (counting from 1).
QString TeamPlaceholder(int team);

// The entry or caption shows `name`, or the greyed stand-in for `team`
// when `name` is empty.
void ShowTeamName(QListWidgetItem* entry, const QString& name, int team);
void ShowTeamName(QLabel* caption, const QString& name, int team);
// Greys an entry whose text holds the stand-in among other things.
void GreyAsPlaceholder(QListWidgetItem* entry);

}  // namespace kelvo::ui
