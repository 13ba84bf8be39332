// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/standard_options_dialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "document/field_catalogue.h"
#include "ui/form_builders.h"
#include "ui/text_controls.h"

namespace kelvo::dialogs {

// Static, so it is shared by every dialog of this class and outlives each one. The constructor
// hands it to the notebook; until a page has been remembered, the dialog opens on the driving
// page.
int TOptionsDlg::LastOptionsPage = TOptionsDlg::DrivingPage;

namespace {

constexpr int EditWidth = 40;
constexpr int BarWidth = 150;
constexpr int ListWidth = 150;
constexpr int DialNumberLength = 39;
constexpr int InitStringLength = 40;
constexpr int GroupIndent = 12;

// Made when a dialog is, in the language then in force.
QStringList NoYes() { return {TOptionsDlg::tr("No"), TOptionsDlg::tr("Yes")}; }

// The fade-speed bar runs 1 (slowest) to 255 (fastest); the game's byte 0
// stands at the fast end.
const ui::Relation FadeSpeedRelation{
    [](unsigned stored) { return stored == 0 ? 255 : static_cast<int>(stored); },
    [](int position) { return position == 255 ? 0U : static_cast<unsigned>(position); }};

// The group is made without a parent and gets one when its page is laid out. Setting the layout
// also moves the controls in it, first made as children of the dialog, under the group.
QGroupBox* Group(const QString& title, QLayout* contents) {
    auto* group = new QGroupBox(title);
    group->setLayout(contents);
    return group;
}

}  // namespace

// The initialisers make the controls as named children of the dialog, BuildBindings ties them to
// document fields, and the page builders only arrange them. A new control needs all three steps:
// without a binding it neither shows nor saves a value, and without a place in a page it would lie
// loose in the dialog's top left corner. The order of the texts in a list matters too, as a
// binding receives the list and a field but no table of values. Reordering the texts would change
// what a choice means.
TOptionsDlg::TOptionsDlg(QWidget* owner, SettingsDocument& doc, WorkingState& state)
    : FormDialog(owner),
      TabbedNotebook1(ui::MakeNotebook(this, "TabbedNotebook1", LastOptionsPage)),
      QRTrackCB(ui::MakeList(this, "QRTrackCB",
                             {tr("Brazil"), tr("Pacific"), tr("San Marino"), tr("Monte Carlo"),
                              tr("Spain"), tr("Canada"), tr("France"), tr("Great Britain"),
                              tr("Germany"), tr("Hungary"), tr("Belguim"), tr("Italy"),
                              tr("Portugal"), tr("Europe"), tr("Japan"), tr("Australia")})),
      QRPositionSB(ui::Make<QScrollBar>(this, "QRPositionSB")),
      QRPositionEB(ui::Make<QLineEdit>(this, "QRPositionEB")),
      QRLengthSB(ui::Make<QScrollBar>(this, "QRLengthSB")),
      QRLengthEB(ui::Make<QLineEdit>(this, "QRLengthEB")),
      PLengthSB(ui::Make<QScrollBar>(this, "PLengthSB")),
      PLengthEB(ui::Make<QLineEdit>(this, "PLengthEB")),
      QLengthSB(ui::Make<QScrollBar>(this, "QLengthSB")),
      QLengthEB(ui::Make<QLineEdit>(this, "QLengthEB")),
      RLengthSB(ui::Make<QScrollBar>(this, "RLengthSB")),
      RLengthEB(ui::Make<QLineEdit>(this, "RLengthEB")),
      PitStrategyCB(ui::MakeList(this, "PitStrategyCB", {tr("Use car setup"), tr("Automatic")})),
      StartStrategyCB(
          ui::MakeCheckBox(this, "StartStrategyCB", tr("Decide pitstop strategy at race start"))),
      NoTurnsSB(ui::Make<QScrollBar>(this, "NoTurnsSB")),
      NoTurnsEB(ui::Make<QLineEdit>(this, "NoTurnsEB")),
      OppStandardCB(
          ui::MakeList(this, "OppStandardCB",
                       {tr("Rookie"), tr("Amateur"), tr("Semi Pro"), tr("Pro"), tr("Ace")})),
      OppSpreadCB(
          ui::MakeList(this, "OppSpreadCB", {tr("All the same"), tr("1994 levels"), tr("Random")})),
      PlayerOnlyCB(ui::MakeList(this, "PlayerOnlyCB", NoYes())),
      ShowDistCB(ui::MakeList(this, "ShowDistCB", {tr("Miles"), tr("Kilometers")})),
      DateFormatCB(ui::MakeList(
          this, "DateFormatCB",
          {tr("October 10th 1996"), tr("10th October 1996"), tr("1996 October 10th")})),
      HDDSwapCB(ui::MakeList(this, "HDDSwapCB", NoYes())),
      BIOSPaletteCB(ui::MakeList(this, "BIOSPaletteCB", NoYes())),
      MouseSpeedCB(ui::MakeList(this, "MouseSpeedCB", {tr("High"), tr("Medium"), tr("Low")})),
      JoyMenusCB(ui::MakeList(this, "JoyMenusCB", NoYes())),
      MenuDelaySB(ui::Make<QScrollBar>(this, "MenuDelaySB")),
      MenuDelayEB(ui::Make<QLineEdit>(this, "MenuDelayEB")),
      FadeSpeedSB(ui::Make<QScrollBar>(this, "FadeSpeedSB")),
      FadeSpeedEB(ui::Make<QLineEdit>(this, "FadeSpeedEB")),
      Music1SB(ui::Make<QScrollBar>(this, "Music1SB")),
      Music1EB(ui::Make<QLineEdit>(this, "Music1EB")),
      ScrollBar1(ui::Make<QScrollBar>(this, "ScrollBar1")),
      Edit3(ui::Make<QLineEdit>(this, "Edit3")),
      ScrollBar2(ui::Make<QScrollBar>(this, "ScrollBar2")),
      Edit4(ui::Make<QLineEdit>(this, "Edit4")),
      ScrollBar3(ui::Make<QScrollBar>(this, "ScrollBar3")),
      Edit5(ui::Make<QLineEdit>(this, "Edit5")),
      ScrollBar4(ui::Make<QScrollBar>(this, "ScrollBar4")),
      Edit6(ui::Make<QLineEdit>(this, "Edit6")),
      LinkTypeCB(ui::MakeList(this, "LinkTypeCB", {tr("Modem"), tr("Direct")})),
      ModemLinkCB(ui::MakeList(this, "ModemLinkCB", {tr("Wait for call"), tr("Dial")})),
      DialUsingCB(ui::MakeList(this, "DialUsingCB", {tr("Tone"), tr("Pulse")})),
      DirectLinkCB(ui::MakeList(this, "DirectLinkCB", {tr("Follow"), tr("Lead")})),
      CommPortCB(ui::MakeList(this, "CommPortCB",
                              {tr("Port 1"), tr("Port 2"), tr("Port 3"), tr("Port 4")})),
      BaudRateCB(ui::MakeList(
          this, "BaudRateCB",
          {QStringLiteral("2400"), QStringLiteral("4800"), QStringLiteral("9600"),
           QStringLiteral("19200"), QStringLiteral("38400"), QStringLiteral("57600")})),
      DialNumberEB(ui::Make<QLineEdit>(this, "DialNumberEB")),
      InitStringEB(ui::Make<QLineEdit>(this, "InitStringEB")),
      PrinterTypeCB(ui::MakeList(this, "PrinterTypeCB", {tr("Other"), QStringLiteral("IBM")})),
      PrinterPortCB(ui::MakeList(
          this, "PrinterPortCB",
          {QStringLiteral("LPT1"), QStringLiteral("LPT2"), QStringLiteral("LPT3"), tr("File")})),
      SendEndCB(ui::MakeList(this, "SendEndCB", {QStringLiteral("CR+LF"), QStringLiteral("LF")})),
      SendFeedCB(ui::MakeList(this, "SendFeedCB", NoYes())),
      CheckBox(ui::MakeNumbered<QCheckBox, 8>(this, "CheckBox")),
      doc_(doc),
      state_(state) {
    setObjectName(QStringLiteral("TOptionsDlg"));
    setWindowTitle(tr("Standard Options"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Comes before the pages because it also sets widths, text limits and the captions of the car
    // failure boxes, so the page builders receive finished controls.
    BuildBindings();

    // The remembered page is a plain number, so the order of these three calls decides which page
    // it means. A tab put in front would shift the ones behind it, and DrivingPage would have to
    // follow.
    TabbedNotebook1->addTab(BuildDrivingPage(), tr("Driving"));
    TabbedNotebook1->addTab(BuildAdvancedMusicPage(), tr("Advanced, Music"));
    TabbedNotebook1->addTab(BuildLinkPrinterFailuresPage(), tr("Link, Printer, Failures"));
    // The button pointers are filled in by ButtonRow, so this has to run before the two
    // connections.
    ui::FormColumn(this, {TabbedNotebook1, ui::ButtonRow(this, {ui::OkButton(), ui::CancelButton()},
                                                         {&OKBtn, &CancelBtn})});

    connect(OKBtn, &QPushButton::clicked, this, &TOptionsDlg::OK);
    // Cancel goes through a method of its own, and not straight to reject, so that the open page
    // is remembered on this way out as well.
    connect(CancelBtn, &QPushButton::clicked, this, &TOptionsDlg::CancelBtnClick);
}

// The one place where controls meet document fields; FormShow and OK go through the resulting
// table and name no control. Fields are looked up by text, so the compiler does not notice a
// misspelt name.
void TOptionsDlg::BuildBindings() {
    using ui::NumberFieldOf;
    // The two numbers after the field are the lowest and highest value, and the last one is the
    // digit count of the highest: 2 for 26, 3 for 100. Raising a limit past 99 therefore means
    // changing both. Only the fade speed has a relation, because its stored 0 lies outside the
    // bar's range of 1 to 255. A stored 0 shows as 255 and 255 goes back as 0, while 40 stays 40
    // both ways. A stored 255 shows as 255 too, so the two cannot be told apart on the bar.
    const ui::EditBarBinding pairs[] = {
        {QRPositionEB, QRPositionSB, NumberFieldOf("QuickRaceGridPosition"), 1, 26, 10, 2},
        {QRLengthEB, QRLengthSB, NumberFieldOf("QuickRaceLength"), 1, 100, 10, 3},
        {PLengthEB, PLengthSB, NumberFieldOf("PracticeTime"), 1, 90, 10, 2},
        {QLengthEB, QLengthSB, NumberFieldOf("QualifyingTime"), 1, 60, 10, 2},
        {RLengthEB, RLengthSB, NumberFieldOf("RaceLength"), 1, 100, 10, 3},
        {NoTurnsEB, NoTurnsSB, NumberFieldOf("MultiplayerTurns"), 1, 50, 10, 2},
        {MenuDelayEB, MenuDelaySB, NumberFieldOf("AdvancedOptions.MenuDelay"), 0, 20, 5, 2},
        {FadeSpeedEB, FadeSpeedSB, NumberFieldOf("AdvancedOptions.FadeSpeed"), 1, 255, 10, 3,
         FadeSpeedRelation},
        {Music1EB, Music1SB, NumberFieldOf("SoundVolumes.MusicVolume"), 0, 100, 10, 3},
        {Edit3, ScrollBar1, NumberFieldOf("SoundVolumes.BackgroundMusic"), 0, 100, 10, 3},
        {Edit4, ScrollBar2, NumberFieldOf("SoundVolumes.EngineVolume"), 0, 100, 10, 3},
        {Edit5, ScrollBar3, NumberFieldOf("SoundVolumes.SkidVolume"), 0, 100, 10, 3},
        {Edit6, ScrollBar4, NumberFieldOf("SoundVolumes.EffectsVolume"), 0, 100, 10, 3},
    };
    // Every pair gets the same edit and bar width, so the rows line up across the group boxes and
    // pages.
    for (const ui::EditBarBinding& pair : pairs) {
        bindings_.Add(pair);
        ui::SetNumberEditWidth(pair.Edit, EditWidth);
        pair.Bar->setFixedWidth(BarWidth);
    }

    // For lists in which each entry stands for a number of its own, such as the 16 tracks. The
    // field is taken by value and moved on into the binding.
    const auto index = [this](QComboBox* list, ui::NumberField field) {
        list->setMinimumWidth(ListWidth);
        bindings_.Add(ui::IndexListBinding{list, std::move(field)});
    };
    // For lists that choose between two states. Every list bound this way has exactly two entries,
    // and a third would have no state to stand for.
    const auto flag = [this](QComboBox* list, ui::NumberField field) {
        list->setMinimumWidth(ListWidth);
        bindings_.Add(ui::FlagListBinding{list, std::move(field)});
    };
    index(QRTrackCB, NumberFieldOf("QuickRaceTrack"));
    flag(PitStrategyCB, NumberFieldOf("PitAutomatic"));
    index(OppStandardCB, NumberFieldOf("OppositionStandard"));
    index(OppSpreadCB, NumberFieldOf("OppositionSpread"));
    flag(PlayerOnlyCB, NumberFieldOf("PlayerCarsOnly"));
    flag(ShowDistCB, NumberFieldOf("AdvancedOptions.ShowDistance"));
    index(DateFormatCB, NumberFieldOf("AdvancedOptions.DateFormat"));
    flag(HDDSwapCB, NumberFieldOf("AdvancedOptions.UseHddSwap"));
    flag(BIOSPaletteCB, NumberFieldOf("AdvancedOptions.UseBiosPalette"));
    index(MouseSpeedCB, NumberFieldOf("AdvancedOptions.MouseSpeed"));
    flag(JoyMenusCB, NumberFieldOf("AdvancedOptions.DisableJoystick"));
    index(CommPortCB, NumberFieldOf("PrinterLinkOptions.CommPort"));
    // What is bound is the place in the list, not the rate shown: 19200 is entry 3, counted from
    // 0. A rate inserted in the middle would shift the meaning of those after it.
    index(BaudRateCB, NumberFieldOf("PrinterLinkOptions.BaudRate"));
    flag(LinkTypeCB, NumberFieldOf("PrinterLinkOptions.LinkType"));
    flag(ModemLinkCB, NumberFieldOf("PrinterLinkOptions.ModemLink"));
    flag(DialUsingCB, NumberFieldOf("PrinterLinkOptions.DialUsing"));
    flag(DirectLinkCB, NumberFieldOf("PrinterLinkOptions.DirectLink"));
    // Bound by index although it has just two entries, unlike the other two-entry lists here.
    index(PrinterTypeCB, NumberFieldOf("PrinterLinkOptions.PrinterType"));
    index(PrinterPortCB, NumberFieldOf("PrinterLinkOptions.PrinterPort"));
    flag(SendEndCB, NumberFieldOf("PrinterLinkOptions.SendAtEndOfLine"));
    flag(SendFeedCB, NumberFieldOf("PrinterLinkOptions.SendFormFeed"));

    // This box has a field to itself, whereas the eight boxes at the end of this method each take
    // one bit of CarRealism.
    bindings_.Add(ui::CheckBinding{StartStrategyCB, NumberFieldOf("PitDecideAtStart")});
    // The limits differ by one character, 39 for the number and 40 for the init string, so the two
    // edits cannot share a constant.
    ui::SetupTextEdit(DialNumberEB, DialNumberLength);
    ui::SetupTextEdit(InitStringEB, InitStringLength);
    bindings_.Add(ui::TextBinding{DialNumberEB, ui::TextFieldOf("DialNumber")});
    bindings_.Add(ui::TextBinding{InitStringEB, ui::TextFieldOf("InitString")});

    // One index picks the box, its caption and its bit: CheckBox[0] shows the first failure name
    // and is bound to CarRealism.bit0. Reordering the names alone would put captions on the wrong
    // bits.
    for (std::size_t bit = 0; bit < CheckBox.size(); ++bit) {
        // The text is looked up at run time from a variable, which Qt's extraction tool cannot
        // follow. The names have to be marked for translation where they are listed, in the
        // context of this class.
        CheckBox[bit]->setText(tr(catalogue::CarFailureNames[bit]));
        bindings_.Add(
            ui::BitBinding{CheckBox[bit], NumberFieldOf("CarRealism.bit" + std::to_string(bit))});
    }
}

// Builds one row of edit, bar and unit. The unit label is made even when the caller gives no unit,
// so every such row has the same three controls.
ui::LabelledRow TOptionsDlg::PairRow(const QString& caption, QLineEdit* edit, QScrollBar* bar,
                                     const QString& unit) {
    return {caption, {edit, bar, new QLabel(unit, this)}};
}

QWidget* TOptionsDlg::BuildDrivingPage() {
    QGroupBox* quickRace = Group(
        tr("Quickrace"), ui::LabelledRows({
                             {tr("Track"), {QRTrackCB}},
                             PairRow(tr("Grid position"), QRPositionEB, QRPositionSB),
                             PairRow(tr("Length"), QRLengthEB, QRLengthSB, QStringLiteral("%")),
                         }));
    QGroupBox* race =
        Group(tr("Race"), ui::LabelledRows({
                              PairRow(tr("Practice"), PLengthEB, PLengthSB, tr("min.")),
                              PairRow(tr("Qualifying"), QLengthEB, QLengthSB, tr("min.")),
                              PairRow(tr("Race "), RLengthEB, RLengthSB, QStringLiteral("%")),
                          }));
    auto* pitStops = new QVBoxLayout;
    // Left alignment keeps the list at its own width; without it the list would stretch across the
    // group box.
    pitStops->addWidget(PitStrategyCB, 0, Qt::AlignLeft);
    pitStops->addWidget(StartStrategyCB);
    auto* general = new QVBoxLayout;
    auto* turns = new QHBoxLayout;
    turns->addWidget(new QLabel(tr("Number of turns in Multiplayer Mode"), this));
    turns->addWidget(NoTurnsEB);
    turns->addWidget(NoTurnsSB);
    // Takes up the spare width, so that the edit and the bar stay next to their caption.
    turns->addStretch();
    general->addLayout(turns);
    auto* playerOnly = new QVBoxLayout;
    // Two labels without space between them read as one caption on two lines. LabelledRows takes
    // one text per row, so this caption is built by hand and put into the grid below.
    playerOnly->setSpacing(0);
    playerOnly->addWidget(new QLabel(tr("Player cars only"), this));
    playerOnly->addWidget(new QLabel(tr("(when more than one player)"), this));
    QGridLayout* lists = ui::LabelledRows({
        {tr("Opposition standard"), {OppStandardCB}},
        {tr("Opposition spread"), {OppSpreadCB}},
    });
    // Rows 0 and 1 are taken by the two labelled rows above, so the hand-made row is number 2,
    // with its caption in column 0 and its list in column 1. Another labelled row above would need
    // this number raised, or the two would overlap.
    lists->addLayout(playerOnly, 2, 0);
    lists->addWidget(PlayerOnlyCB, 2, 1);
    // The empty third column takes the spare width, which keeps the lists beside their captions.
    lists->setColumnStretch(2, 1);
    general->addLayout(lists);
    return ui::NotebookPage({quickRace, race, Group(tr("Pitstop strategy"), pitStops),
                             Group(tr("General options"), general)});
}

QWidget* TOptionsDlg::BuildAdvancedMusicPage() {
    QGridLayout* advanced = ui::LabelledRows({
        {tr("Show distance in"), {ShowDistCB}},
        {tr("Date format"), {DateFormatCB}},
        {tr("Use hard disk swap file"), {HDDSwapCB}},
        {tr("Use BIOS for palette"), {BIOSPaletteCB}},
        {tr("Mouse speed in menus"), {MouseSpeedCB}},
        {tr("Disable  joystick control in menus"), {JoyMenusCB}},
    });
    // Same purpose as on the driving page: column 2 is empty and absorbs the spare width.
    advanced->setColumnStretch(2, 1);
    // These two rows go into the page as a bare layout between two group boxes, so they have no
    // frame and no title.
    QGridLayout* timing = ui::LabelledRows({
        PairRow(tr("Menu delay time"), MenuDelayEB, MenuDelaySB, tr("1/10 sec.")),
        PairRow(tr("Fade speed (1 slowest ... 255 fastest)"), FadeSpeedEB, FadeSpeedSB),
    });
    // Level with the contents of the group boxes around it.
    timing->setContentsMargins(GroupIndent, 0, GroupIndent, 0);
    // The numbers of edits and bars do not match: Edit3 belongs to ScrollBar1, Edit4 to
    // ScrollBar2, and so on to Edit6 with ScrollBar4. The same pairs stand in BuildBindings.
    // Changing one place alone would show a bar beside an edit that it is not bound to.
    QGroupBox* music = Group(tr("Music"), ui::LabelledRows({
                                              PairRow(tr("Music volume"), Music1EB, Music1SB),
                                              PairRow(tr("Background music"), Edit3, ScrollBar1),
                                              PairRow(tr("Car engine volume"), Edit4, ScrollBar2),
                                              PairRow(tr("Car skid volume"), Edit5, ScrollBar3),
                                              PairRow(tr("Sound effect volume"), Edit6, ScrollBar4),
                                          }));
    return ui::NotebookPage({Group(tr("Advanced"), advanced), timing, music});
}

QWidget* TOptionsDlg::BuildLinkPrinterFailuresPage() {
    QGridLayout* link = ui::LabelledRows({
        {tr("Link type"), {LinkTypeCB}},
        {tr("Modem link"), {ModemLinkCB}},
        {tr("Dial using"), {DialUsingCB}},
        {tr("Direct link"), {DirectLinkCB}},
        {tr("Comm port"), {CommPortCB}},
        {tr("Baud rate"), {BaudRateCB}},
        {tr("Dail number"), {DialNumberEB}},
        {tr("Init string"), {InitStringEB}},
    });
    QGridLayout* printer = ui::LabelledRows({
        {tr("Printer type"), {PrinterTypeCB}},
        {tr("Printer port"), {PrinterPortCB}},
        {tr("Send at end of line"), {SendEndCB}},
        {tr("Send form feed after print"), {SendFeedCB}},
    });
    auto* failures = new QGridLayout;
    for (std::size_t i = 0; i < CheckBox.size(); ++i) {
        // Fills the grid downwards, four boxes to a column: box 3 is at row 3 of column 0, box 4
        // starts column 1, and box 5 is at row 1 of column 1.
        failures->addWidget(CheckBox[i], static_cast<int>(i % 4), static_cast<int>(i / 4));
    }
    auto* columns = new QHBoxLayout;
    columns->addWidget(Group(tr("Link"), link));
    // The printer group has four rows and the link group eight. Top alignment leaves it at its own
    // height instead of stretching it to match its neighbour.
    columns->addWidget(Group(tr("Printer"), printer), 0, Qt::AlignTop);
    return ui::NotebookPage({columns, Group(tr("Car realism"), failures)});
}

// Loads the controls from the document at each showing, so edits dropped by an earlier Cancel do
// not come back.
void TOptionsDlg::FormShow() {
    bindings_.Show(doc_);
    TabbedNotebook1->ShowLastPage();
}

void TOptionsDlg::OK() {
    // When a value is refused, the dialog stays open and the page is not remembered yet; that
    // waits until the dialog really closes.
    if (!bindings_.Accept(this, doc_, state_)) {
        return;
    }
    TabbedNotebook1->RememberPage();
    accept();
}

// Remembers the page but leaves the bindings alone, so nothing typed reaches the document.
void TOptionsDlg::CancelBtnClick() {
    TabbedNotebook1->RememberPage();
    reject();
}

}  // namespace kelvo::dialogs
