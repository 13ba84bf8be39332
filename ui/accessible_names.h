// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names for screen readers. A caption's label becomes its first control's
// buddy (Qt reads the name from the buddy label); the other controls of the
// row, which a label cannot be buddy to, get the caption as their name.
// A name set already is kept.

#include <QString>
#include <initializer_list>
#include <vector>

class QLabel;
class QWidget;

namespace kelvo::ui {

// The caption as a reader says it: without its mnemonic marks and the
// trailing colon.
QString SpokenCaption(const QString& caption);

// `caption` names `controls`: its label the first one's buddy, the others
// given its words as their name.
void CaptionControls(QLabel* caption, const std::vector<QWidget*>& controls);
QLabel* MakeCaption(QWidget* parent, const QString& text, std::initializer_list<QWidget*> controls);

// Names a control that no caption stands beside.
void NameForReaders(QWidget* control, const QString& name);

}  // namespace kelvo::ui
