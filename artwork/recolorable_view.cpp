// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork/recolorable_view.h"

#include <QCoreApplication>

#include "document/settings_document.h"
#include "pictures/palette.h"
#include "ui/accessible_names.h"
#include "ui/form_builders.h"
#include "ui/integer_text.h"
#include "ui/team_placeholder.h"
#include "ui/windows1252.h"

namespace kelvo::artwork {

namespace {

// Supplies what a colour dialog is built from: the list of teams, a picture with recolourable
// parts, and a row that edits one value. Within ColorRow the bar holds the value; its movements
// redraw the strip and emit ValueChanged, which the pit crew dialog passes to
// RecolorableView::Apply. In the other direction PictureMouseDown turns a click into a part and a
// step, which that dialog hands to StepValue.
constexpr int EditWidth = 36;
constexpr int TeamListWidth = 130;
constexpr int BarWidth = 160;

QToolButton* ArrowButton(QWidget* parent, const char* objectName, Qt::ArrowType arrow) {
    auto* button = ui::Make<QToolButton>(parent, objectName);
    button->setArrowType(arrow);
    button->setFixedSize(22, 22);
    return button;
}

}  // namespace

QString ColorsHelp() { return QCoreApplication::translate("ColorDialogs", ColorsHelpText); }

QListWidget* MakeTeamList(QWidget* parent) {
    auto* list = ui::Make<QListWidget>(parent, "TeamsLB");
    ui::NameForReaders(list, QCoreApplication::translate("ColorDialogs", "Teams"));
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Measured on one entry, as the font decides.
    list->addItem(QStringLiteral("X"));
    const int rowHeight = list->sizeHintForRow(0);
    // The sample entry goes again; the list stays empty until ShowTeamNames fills it.
    list->clear();
    // With the scroll bar off, every team has to fit. Rows 17 high and a frame of 1 give 17 * 14 +
    // 2 + 2 = 242.
    list->setFixedSize(TeamListWidth,
                       rowHeight * static_cast<int>(TeamCount) + 2 * list->frameWidth() + 2);
    return list;
}

RecolorableView::RecolorableView(QWidget* parent, pictures::RecolorablePicture picture,
                                 const char* objectName)
    : QObject(parent),
      Picture(ui::Make<PictureLabel>(parent, objectName)),
      picture_(std::move(picture)) {
    Picture->Show(picture_.Image());
    connect(Picture, &PictureLabel::Pressed, this, &RecolorableView::PictureMouseDown);
}

// Each call shows the whole picture again, so recolouring all parts of a team redraws it once per
// part.
void RecolorableView::Apply(std::size_t part, unsigned value) {
    picture_.Apply(part, value);
    Picture->Show(picture_.Image());
}

void RecolorableView::PictureMouseDown(QPoint point, Qt::MouseButton button) {
    if (button != Qt::LeftButton && button != Qt::RightButton) return;
    const std::optional<std::size_t> part = picture_.PartAt({point.x(), point.y()});
    // A point that belongs to no part emits nothing. The left button steps back and the right one
    // forward.
    if (part) emit PartClicked(*part, button == Qt::LeftButton ? Step::Previous : Step::Next);
}

void ShowTeamNames(QListWidget* list, const SettingsDocument& doc) {
    list->clear();
    for (std::size_t team = 0; team < TeamCount; ++team) {
        // An item constructed with the list as its parent is appended to it, so the row equals the
        // team index, which the pit crew dialog relies on. The number passed along counts from 1.
        ui::ShowTeamName(new QListWidgetItem(list), ui::FromWindows1252(doc.TeamNames[team].Text()),
                         static_cast<int>(team) + 1);
    }
}

ColorRow::ColorRow(QWidget* parent, const ColorRowNames& names, const QString& caption, int shades,
                   int largest)
    : QObject(parent),
      Edit(ui::Make<QLineEdit>(parent, names.Edit)),
      Bar(ui::Make<QScrollBar>(parent, names.Bar)),
      Strip(ui::Make<QLabel>(parent, names.Strip)),
      Previous(ArrowButton(parent, names.Previous, Qt::LeftArrow)),
      Next(ArrowButton(parent, names.Next, Qt::RightArrow)),
      pairs_(new ui::ScrollEditPairs(this)),
      strip_(shades) {
    // A row without a caption colours the part chosen beside it.
    const QString spoken = caption.isEmpty() ? tr("Color") : caption;
    // The pit crew dialog passes no label name, so its row gets no caption.
    if (names.Label != nullptr) {
        Caption = ui::MakeLabel(parent, names.Label, caption);
        ui::CaptionControls(Caption, {Edit, Bar});
    }
    for (QWidget* control : {static_cast<QWidget*>(Edit), static_cast<QWidget*>(Bar)}) {
        ui::NameForReaders(control, spoken);
    }
    ui::NameForReaders(Previous, tr("%1 previous").arg(spoken));
    ui::NameForReaders(Next, tr("%1 next").arg(spoken));
    pairs_->Add(Edit, Bar, 0, largest, LargeStep, EditChars);
    ui::SetNumberEditWidth(Edit, EditWidth);
    Bar->setFixedWidth(BarWidth);
    Strip->setFixedSize(strip_.Image().Width(), strip_.Image().Height());
    // After the pair's own wiring, so that the bar has moved first.
    connect(Bar, &QScrollBar::valueChanged, this, &ColorRow::Scroll);
    connect(Previous, &QToolButton::clicked, this, [this] { StepValue(Step::Previous); });
    connect(Next, &QToolButton::clicked, this, [this] { StepValue(Step::Next); });
    // No movement of the bar has reached Scroll yet, so the strip's first picture is drawn here.
    DrawStrip();
}

void ColorRow::Show(unsigned value) {
    // Clamped while still unsigned: with a maximum of 240, a value of 250 is shown as 240.
    Bar->setValue(
        static_cast<int>(std::min<unsigned>(value, static_cast<unsigned>(Bar->maximum()))));
    ui::ShowBarPosition(Edit, Bar);
    DrawStrip();
    // The bar signals nothing when its value stays the same, for instance between two parts that
    // both hold 32, so the strip and the signal are repeated here. When the bar does move,
    // listeners hear the value twice and must tolerate that.
    emit ValueChanged(Bar->value());
}

std::optional<int> ColorRow::ReadEdit() const {
    // Reads the text and not the bar, which holds a number even when the edit is empty or
    // malformed.
    return ui::TextToInteger(Edit->window(), Edit->text());
}

bool ColorRow::StepValue(Step step) {
    // Without a readable number no step is taken and the row stays as it is.
    if (!ReadEdit()) return false;
    // The bar holds the typed number clamped into the range, from which a
    // step gives the same ramp start as from the number itself.
    const auto value = static_cast<std::uint8_t>(Value());
    // Going through Show keeps the result within the bar's maximum and tells the listeners.
    Show(step == Step::Previous ? pictures::PreviousRampStart(value)
                                : pictures::NextRampStart(value));
    return true;
}

void ColorRow::ShowPosition() { ui::ShowBarPosition(Edit, Bar); }

void ColorRow::Scroll() {
    DrawStrip();
    emit ValueChanged(Bar->value());
}

void ColorRow::DrawStrip() {
    strip_.Draw(static_cast<unsigned>(Bar->value()));
    Strip->setPixmap(QPixmap::fromImage(ToQImage(strip_.Image())));
}

}  // namespace kelvo::artwork
