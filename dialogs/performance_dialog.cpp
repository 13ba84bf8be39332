// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/performance_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "document/defaults.h"
#include "ui/accessible_names.h"
#include "ui/form_builders.h"
#include "ui/windows1252.h"

namespace kelvo::dialogs {

namespace {

// Runs a dialog of number edits laid out by a description: columns, group boxes, slot arithmetic,
// row names and defaults. The constructor builds the boxes, records edits and labels under their
// form numbers and binds each edit to a document field. FormShow fills labels and edits from the
// document, Default refills the edits from a changed copy, and OK hands them back through the
// bindings. Two small subclasses choose the description for teams or drivers and connect the copy
// arrows.
constexpr int EditWidth = 56;
constexpr int LabelWidth = 150;

// The game's power unit: shown = (stored + 32719) mod 65536.
const ui::Relation PowerRelation{
    [](unsigned stored) {
        // Stored 32817 shows as 0 and stored 34396 as 1579, the highest power the edits take.
        return static_cast<int>(ShownTeamPower(static_cast<std::uint16_t>(stored)));
    },
    [](int shown) { return static_cast<unsigned>(StoredTeamPower(shown)); }};

// What Default shows for a car number without a record of the 1994 field
// (0, or above 40): the grips the game gives every number nobody carried.
constexpr DriverPerformanceRow UnrecordedCarNumber{32135, 32135, 938};

std::string TeamName(const SettingsDocument& doc, std::size_t slot) {
    return doc.TeamNames[slot].Text();
}
std::string DriverName(const SettingsDocument& doc, std::size_t slot) {
    return doc.DriverNames[slot].Text();
}

// Rows are team slots here, so the current document is not needed. Only these three fields change;
// the rest of the shown document keeps what the caller copied into it.
void TeamDefaults(const SettingsDocument&, SettingsDocument& shown) {
    for (std::size_t t = 0; t < TeamCount; ++t) {
        shown.TeamQualPower[t] = DefaultTeamPerformance[t].QualPower;
        shown.TeamRacePower[t] = DefaultTeamPerformance[t].RacePower;
        shown.TeamFailureRate[t] = DefaultTeamPerformance[t].FailureRate;
    }
}

// By the car number each driver carries now, not by the slot.
void DriverDefaults(const SettingsDocument& current, SettingsDocument& shown) {
    for (std::size_t d = 0; d < DriverCount; ++d) {
        // The lookup gives nullptr for a number without a row, and the fallback above then stands
        // in. Two drivers who carry the same number get the same defaults, whichever slots they
        // hold.
        const DriverPerformanceRow* found = DefaultDriverPerformanceFor(current.DriverNumbers[d]);
        const DriverPerformanceRow& row = found != nullptr ? *found : UnrecordedCarNumber;
        shown.DriverQualGrip[d] = row.QualGrip;
        shown.DriverRaceGrip[d] = row.RaceGrip;
        shown.DriverRandomGrip[d] = row.RandomGrip;
    }
}

// Consecutive form numbers, one per row: Numbers(2) gives 2, 3 and on to 15.
std::array<int, TeamCount> Numbers(int first) {
    std::array<int, TeamCount> numbers{};
    for (std::size_t i = 0; i < TeamCount; ++i) {
        numbers[i] = first + static_cast<int>(i);
    }
    return numbers;
}

// The subclasses find the buttons by object name to connect them. An arrow has no text, so the
// tool tip also serves as its name for screen readers.
QToolButton* ArrowButton(QWidget* parent, const char* objectName, Qt::ArrowType arrow,
                         const QString& tip) {
    auto* button = ui::Make<QToolButton>(parent, objectName);
    button->setArrowType(arrow);
    button->setToolTip(tip);
    ui::NameForReaders(button, button->toolTip());
    button->setAutoRaise(false);
    return button;
}

}  // namespace

// One box in which row and slot are the same. Edits run from 1 to 14, 15 to 28 and 29 to 42,
// column by column. Labels also count from 1, which does not clash because edits and labels are
// kept in separate maps.
const PerformanceDescription TeamsPerformance{
    "TTeamsPerformDlg",
    QT_TRANSLATE_NOOP("kelvo::dialogs::TPerformanceDlg", "Teams Performance"),
    {{
        {QT_TRANSLATE_NOOP("kelvo::dialogs::TPerformanceDlg", "Power in\nQualifying"), 4, 1579,
         PowerRelation, [](std::size_t t) { return ui::NumberFieldOf("TeamQualPower", t); }},
        {QT_TRANSLATE_NOOP("kelvo::dialogs::TPerformanceDlg", "Power in\nPractices & Race"), 4,
         1579, PowerRelation, [](std::size_t t) { return ui::NumberFieldOf("TeamRacePower", t); }},
        {QT_TRANSLATE_NOOP("kelvo::dialogs::TPerformanceDlg", "Car Failure\nRate"), 5, 65535,
         ui::SameNumber, [](std::size_t t) { return ui::NumberFieldOf("TeamFailureRate", t); }},
    }},
    {{"GroupBox1", "", 1, 0, Numbers(1), {1, 15, 29}, "Right", "Left"}},
    TeamsRangeMessage,
    nullptr,
    TeamName,
    TeamDefaults,
};

// Drivers alternate between the boxes: the first holds slots 0, 2 up to 26, the second 1, 3 up to
// 27. Both boxes enter their widgets in the same two maps, so no edit number or label number may
// occur twice: the first box has edits 128 to 169, the second 1 to 42.
const PerformanceDescription DriversPerformance{
    "TDriversPerformDlg",
    QT_TRANSLATE_NOOP("kelvo::dialogs::TPerformanceDlg", "Drivers Performance"),
    {{
        {QT_TRANSLATE_NOOP("kelvo::dialogs::TPerformanceDlg", "Grip in\nQualifying"), 5, 49784,
         ui::SameNumber, [](std::size_t d) { return ui::NumberFieldOf("DriverQualGrip", d); }},
        {QT_TRANSLATE_NOOP("kelvo::dialogs::TPerformanceDlg", "Grip in\nPractices & Race"), 5,
         49784, ui::SameNumber,
         [](std::size_t d) { return ui::NumberFieldOf("DriverRaceGrip", d); }},
        {QT_TRANSLATE_NOOP("kelvo::dialogs::TPerformanceDlg", "Random Range\nof Grip"), 5, 65535,
         ui::SameNumber, [](std::size_t d) { return ui::NumberFieldOf("DriverRandomGrip", d); }},
    }},
    {
        {"GroupBox1",
         QT_TRANSLATE_NOOP("kelvo::dialogs::TPerformanceDlg", "1st Driver"),
         2,
         0,
         {39, 59, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72},
         {128, 142, 156},
         "Right1",
         "Left1"},
        {"GroupBox2",
         QT_TRANSLATE_NOOP("kelvo::dialogs::TPerformanceDlg", "2nd Driver"),
         2,
         1,
         Numbers(2),
         {1, 15, 29},
         "Right2",
         "Left2"},
    },
    DriversRangeMessage,
    QT_TRANSLATE_NOOP("kelvo::dialogs::TPerformanceDlg", "Original GP2 values."),
    DriverName,
    DriverDefaults,
};

// The description is kept by reference, as are the document and the state, so all three must
// outlive the dialog.
TPerformanceDlg::TPerformanceDlg(QWidget* owner, SettingsDocument& doc, WorkingState& state,
                                 const PerformanceDescription& description)
    : FormDialog(owner), doc_(doc), state_(state), description_(description) {
    setObjectName(QString::fromLatin1(description.ObjectName));
    setWindowTitle(tr(description.Caption));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* groups = new QHBoxLayout;
    // The boxes come first because the binding loop below looks up the edits that BuildGroup
    // records; before that, RowEdit would give nullptr.
    for (std::size_t g = 0; g < description.Groups.size(); ++g) {
        groups->addLayout(BuildGroup(g));
    }
    // Bound row by row across the groups, so that OK checks each team's
    // row as a whole before the next one.
    for (std::size_t row = 0; row < TeamCount; ++row) {
        for (std::size_t g = 0; g < description.Groups.size(); ++g) {
            const PerformanceGroup& group = description.Groups[g];
            // Row 3 of the second drivers box is slot 3 * 2 + 1 = 7. FormShow uses the same sum,
            // so a label and its edits stay on the same slot.
            const std::size_t slot = row * group.SlotStride + group.SlotOffset;
            for (std::size_t c = 0; c < PerformanceColumns; ++c) {
                const PerformanceColumn& column = description.Columns[c];
                bindings_.Add(ui::NumberEditBinding{RowEdit(g, row, c), column.Field(slot), 0,
                                                    column.Highest, tr(description.RangeMessage),
                                                    column.Relates, ui::NumberComparison::AsText,
                                                    static_cast<int>(row)});
            }
        }
    }

    // The three button pointers are null until ButtonRow has been given their addresses, so the
    // tool tip and the connections must follow this call.
    ui::FormColumn(
        this,
        {groups, ui::ButtonRow(this, {ui::OkButton(), ui::CancelButton(), ui::DefaultButton()},
                               {&OKBtn, &CancelBtn, &DefaultBtn})});
    if (description.DefaultHint != nullptr) {
        DefaultBtn->setToolTip(tr(description.DefaultHint));
    }

    connect(OKBtn, &QPushButton::clicked, this, &TPerformanceDlg::OK);
    connect(CancelBtn, &QPushButton::clicked, this, &TPerformanceDlg::reject);
    connect(DefaultBtn, &QPushButton::clicked, this, &TPerformanceDlg::Default);
}

QLayout* TPerformanceDlg::BuildGroup(std::size_t g) {
    const PerformanceGroup& group = description_.Groups[g];
    auto* box = ui::MakeGroupBox(this, group.BoxName, tr(group.Title));
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    // Columns: label, first, copy buttons, second, third.
    const int columnOf[PerformanceColumns] = {1, 3, 4};
    for (std::size_t c = 0; c < PerformanceColumns; ++c) {
        auto* header = new QLabel(tr(description_.Columns[c].Header), box);
        header->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        grid->addWidget(header, 0, columnOf[c]);
    }
    for (std::size_t row = 0; row < TeamCount; ++row) {
        const int line = static_cast<int>(row) + 1;
        auto* label = new QLabel(box);
        label->setObjectName(QStringLiteral("Label%1").arg(group.LabelNumbers[row]));
        // Wider where a name in the font in use needs more.
        label->setMinimumWidth(LabelWidth);
        labels_[group.LabelNumbers[row]] = label;
        grid->addWidget(label, line, 0);
        for (std::size_t c = 0; c < PerformanceColumns; ++c) {
            // Column 1 of the first drivers box starts at 142, so its row 3 is Edit145.
            const int number = group.FirstEditNumbers[c] + static_cast<int>(row);
            auto* edit = new QLineEdit(box);
            edit->setObjectName(QStringLiteral("Edit%1").arg(number));
            edit->setMaxLength(description_.Columns[c].MaxChars);
            ui::SetNumberEditWidth(edit, EditWidth);
            edit->setAlignment(Qt::AlignRight);
            edits_[number] = edit;
            grid->addWidget(edit, line, columnOf[c]);
        }
    }
    auto* copies = new QVBoxLayout;
    copies->addStretch();
    auto* right = ArrowButton(box, group.RightName, Qt::RightArrow, tr("Copy to the right"));
    auto* left = ArrowButton(box, group.LeftName, Qt::LeftArrow, tr("Copy to the left"));
    copies->addWidget(right);
    copies->addWidget(left);
    copies->addStretch();
    // The arrows span all the rows below the header; the stretches above and below them keep the
    // pair at mid height.
    grid->addLayout(copies, 1, 2, static_cast<int>(TeamCount), 1);
    auto* column = new QVBoxLayout;
    column->addWidget(box);
    return column;
}

// Gives nullptr for a number BuildGroup has not recorded; the dialog itself asks only for numbers
// taken from its description.
QLineEdit* TPerformanceDlg::Edit(int number) const {
    const auto found = edits_.find(number);
    return found == edits_.end() ? nullptr : found->second;
}

QLabel* TPerformanceDlg::Label(int number) const {
    const auto found = labels_.find(number);
    return found == labels_.end() ? nullptr : found->second;
}

QLineEdit* TPerformanceDlg::RowEdit(std::size_t group, std::size_t row, std::size_t column) const {
    return Edit(description_.Groups[group].FirstEditNumbers[column] + static_cast<int>(row));
}

// A reader names each edit by its row and its column, as a sighted user
// reads them off the labels.
void TPerformanceDlg::NameRowForReaders(const PerformanceGroup& group, std::size_t row,
                                        const QString& rowName) {
    // A row without a name is read by its place, counted from 1.
    const QString shownRow = rowName.isEmpty() ? QString::number(row + 1) : rowName;
    for (std::size_t c = 0; c < PerformanceColumns; ++c) {
        const int number = group.FirstEditNumbers[c] + static_cast<int>(row);
        Edit(number)->setAccessibleName(ui::SpokenCaption(
            shownRow + QLatin1Char(' ') + QString::fromLatin1(description_.Columns[c].Header)));
    }
}

// Names are read from the document on each call, not in the constructor, so the labels follow
// names changed in between.
void TPerformanceDlg::FormShow() {
    for (const PerformanceGroup& group : description_.Groups) {
        for (std::size_t row = 0; row < TeamCount; ++row) {
            const std::size_t slot = row * group.SlotStride + group.SlotOffset;
            const QString name = ui::FromWindows1252(description_.RowName(doc_, slot));
            Label(group.LabelNumbers[row])->setText(name);
            NameRowForReaders(group, row, name);
        }
    }
    bindings_.Show(doc_);
}

// The defaults go into a scratch copy, so the document stays as it is until OK. The original is
// passed too because the drivers' defaults depend on the car numbers now in the document.
void TPerformanceDlg::Default() {
    SettingsDocument shown = doc_;
    description_.Defaults(doc_, shown);
    bindings_.Show(shown);
}

// Copies the text as typed, with no range check; that waits for OK. Columns count from 0, and the
// group is an index into the description's boxes.
void TPerformanceDlg::CopyColumn(std::size_t group, std::size_t from, std::size_t to) {
    for (std::size_t row = 0; row < TeamCount; ++row) {
        RowEdit(group, row, to)->setText(RowEdit(group, row, from)->text());
    }
}

void TPerformanceDlg::OK() {
    // When Accept gives false, the dialog stays open so the numbers can be corrected.
    if (bindings_.Accept(this, doc_, state_)) {
        accept();
    }
}

TTeamsPerformDlg::TTeamsPerformDlg(QWidget* owner, SettingsDocument& doc, WorkingState& state)
    : TPerformanceDlg(owner, doc, state, TeamsPerformance) {
    // The base constructor has already built the arrows, so they can be found here, provided the
    // names match those in TeamsPerformance.
    connect(findChild<QToolButton*>(QStringLiteral("Right")), &QToolButton::clicked, this,
            &TTeamsPerformDlg::RightClick);
    connect(findChild<QToolButton*>(QStringLiteral("Left")), &QToolButton::clicked, this,
            &TTeamsPerformDlg::LeftClick);
}

TDriversPerformDlg::TDriversPerformDlg(QWidget* owner, SettingsDocument& doc, WorkingState& state)
    : TPerformanceDlg(owner, doc, state, DriversPerformance) {
    // Pairs each arrow's object name in DriversPerformance with its slot. The digit counts the
    // boxes from 1, while the slots pass CopyColumn an index from 0.
    const std::pair<const char*, void (TDriversPerformDlg::*)()> copies[] = {
        {"Right1", &TDriversPerformDlg::Right1Click},
        {"Left1", &TDriversPerformDlg::Left1Click},
        {"Right2", &TDriversPerformDlg::Right2Click},
        {"Left2", &TDriversPerformDlg::Left2Click},
    };
    for (const auto& [name, handler] : copies) {
        connect(findChild<QToolButton*>(QString::fromLatin1(name)), &QToolButton::clicked, this,
                handler);
    }
}

}  // namespace kelvo::dialogs
