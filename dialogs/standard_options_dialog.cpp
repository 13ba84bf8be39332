// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/standard_options_dialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "document/field_catalogue.h"
#include "ui/form_builders.h"
#include "ui/text_controls.h"

namespace kelvo::dialogs {

int TOptionsDlg::LastOptionsPage = TOptionsDlg::DrivingPage;

namespace {

constexpr int EditWidth = 40;
constexpr int BarWidth = 150;
constexpr int ListWidth = 150;
constexpr int DialNumberLength = 39;
constexpr int InitStringLength = 40;
constexpr int GroupIndent = 12;

const QStringList NoYes = {QStringLiteral("No"), QStringLiteral("Yes")};

// The fade-speed bar runs 1 (slowest) to 255 (fastest); the game's byte 0
// stands at the fast end.
const ui::Relation FadeSpeedRelation{
    [](unsigned stored) { return stored == 0 ? 255 : static_cast<int>(stored); },
    [](int position) { return position == 255 ? 0U : static_cast<unsigned>(position); }};

QGroupBox* Group(const char* title, QLayout* contents) {
    auto* group = new QGroupBox(QString::fromLatin1(title));
    group->setLayout(contents);
    return group;
}

}  // namespace

TOptionsDlg::TOptionsDlg(QWidget* owner, SettingsDocument& doc, WorkingState& state)
    : FormDialog(owner),
      TabbedNotebook1(ui::MakeNotebook(this, "TabbedNotebook1", LastOptionsPage)),
      QRTrackCB(ui::MakeList(this, "QRTrackCB",
                             {"Brazil", "Pacific", "San Marino", "Monte Carlo", "Spain", "Canada",
                              "France", "Great Britain", "Germany", "Hungary", "Belguim", "Italy",
                              "Portugal", "Europe", "Japan", "Australia"})),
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
      PitStrategyCB(ui::MakeList(this, "PitStrategyCB", {"Use car setup", "Automatic"})),
      StartStrategyCB(
          ui::MakeCheckBox(this, "StartStrategyCB", "Decide pitstop strategy at race start")),
      NoTurnsSB(ui::Make<QScrollBar>(this, "NoTurnsSB")),
      NoTurnsEB(ui::Make<QLineEdit>(this, "NoTurnsEB")),
      OppStandardCB(
          ui::MakeList(this, "OppStandardCB", {"Rookie", "Amateur", "Semi Pro", "Pro", "Ace"})),
      OppSpreadCB(ui::MakeList(this, "OppSpreadCB", {"All the same", "1994 levels", "Random"})),
      PlayerOnlyCB(ui::MakeList(this, "PlayerOnlyCB", NoYes)),
      ShowDistCB(ui::MakeList(this, "ShowDistCB", {"Miles", "Kilometers"})),
      DateFormatCB(ui::MakeList(this, "DateFormatCB",
                                {"October 10th 1996", "10th October 1996", "1996 October 10th"})),
      HDDSwapCB(ui::MakeList(this, "HDDSwapCB", NoYes)),
      BIOSPaletteCB(ui::MakeList(this, "BIOSPaletteCB", NoYes)),
      MouseSpeedCB(ui::MakeList(this, "MouseSpeedCB", {"High", "Medium", "Low"})),
      JoyMenusCB(ui::MakeList(this, "JoyMenusCB", NoYes)),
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
      LinkTypeCB(ui::MakeList(this, "LinkTypeCB", {"Modem", "Direct"})),
      ModemLinkCB(ui::MakeList(this, "ModemLinkCB", {"Wait for call", "Dial"})),
      DialUsingCB(ui::MakeList(this, "DialUsingCB", {"Tone", "Pulse"})),
      DirectLinkCB(ui::MakeList(this, "DirectLinkCB", {"Follow", "Lead"})),
      CommPortCB(ui::MakeList(this, "CommPortCB", {"Port 1", "Port 2", "Port 3", "Port 4"})),
      BaudRateCB(
          ui::MakeList(this, "BaudRateCB", {"2400", "4800", "9600", "19200", "38400", "57600"})),
      DialNumberEB(ui::Make<QLineEdit>(this, "DialNumberEB")),
      InitStringEB(ui::Make<QLineEdit>(this, "InitStringEB")),
      PrinterTypeCB(ui::MakeList(this, "PrinterTypeCB", {"Other", "IBM"})),
      PrinterPortCB(ui::MakeList(this, "PrinterPortCB", {"LPT1", "LPT2", "LPT3", "File"})),
      SendEndCB(ui::MakeList(this, "SendEndCB", {"CR+LF", "LF"})),
      SendFeedCB(ui::MakeList(this, "SendFeedCB", NoYes)),
      CheckBox(ui::MakeNumbered<QCheckBox, 8>(this, "CheckBox")),
      doc_(doc),
      state_(state) {
    setObjectName(QStringLiteral("TOptionsDlg"));
    setWindowTitle(QStringLiteral("Standard Options"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    BuildBindings();

    TabbedNotebook1->addTab(BuildDrivingPage(), QStringLiteral("Driving"));
    TabbedNotebook1->addTab(BuildAdvancedMusicPage(), QStringLiteral("Advanced, Music"));
    TabbedNotebook1->addTab(BuildLinkPrinterFailuresPage(),
                            QStringLiteral("Link, Printer, Failures"));
    ui::FormColumn(this, {TabbedNotebook1, ui::ButtonRow(this, {ui::OkButton(), ui::CancelButton()},
                                                         {&OKBtn, &CancelBtn})});

    connect(OKBtn, &QPushButton::clicked, this, &TOptionsDlg::OK);
    connect(CancelBtn, &QPushButton::clicked, this, &TOptionsDlg::CancelBtnClick);
}

void TOptionsDlg::BuildBindings() {
    using ui::NumberFieldOf;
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
    for (const ui::EditBarBinding& pair : pairs) {
        bindings_.Add(pair);
        ui::SetNumberEditWidth(pair.Edit, EditWidth);
        pair.Bar->setFixedWidth(BarWidth);
    }

    const auto index = [this](QComboBox* list, ui::NumberField field) {
        list->setMinimumWidth(ListWidth);
        bindings_.Add(ui::IndexListBinding{list, std::move(field)});
    };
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
    index(BaudRateCB, NumberFieldOf("PrinterLinkOptions.BaudRate"));
    flag(LinkTypeCB, NumberFieldOf("PrinterLinkOptions.LinkType"));
    flag(ModemLinkCB, NumberFieldOf("PrinterLinkOptions.ModemLink"));
    flag(DialUsingCB, NumberFieldOf("PrinterLinkOptions.DialUsing"));
    flag(DirectLinkCB, NumberFieldOf("PrinterLinkOptions.DirectLink"));
    index(PrinterTypeCB, NumberFieldOf("PrinterLinkOptions.PrinterType"));
    index(PrinterPortCB, NumberFieldOf("PrinterLinkOptions.PrinterPort"));
    flag(SendEndCB, NumberFieldOf("PrinterLinkOptions.SendAtEndOfLine"));
    flag(SendFeedCB, NumberFieldOf("PrinterLinkOptions.SendFormFeed"));

    bindings_.Add(ui::CheckBinding{StartStrategyCB, NumberFieldOf("PitDecideAtStart")});
    ui::SetupTextEdit(DialNumberEB, DialNumberLength);
    ui::SetupTextEdit(InitStringEB, InitStringLength);
    bindings_.Add(ui::TextBinding{DialNumberEB, ui::TextFieldOf("DialNumber")});
    bindings_.Add(ui::TextBinding{InitStringEB, ui::TextFieldOf("InitString")});

    for (std::size_t bit = 0; bit < CheckBox.size(); ++bit) {
        CheckBox[bit]->setText(QString::fromLatin1(catalogue::CarFailureNames[bit]));
        bindings_.Add(
            ui::BitBinding{CheckBox[bit], NumberFieldOf("CarRealism.bit" + std::to_string(bit))});
    }
}

ui::LabelledRow TOptionsDlg::PairRow(const char* caption, QLineEdit* edit, QScrollBar* bar,
                                     const char* unit) {
    return {QString::fromLatin1(caption), {edit, bar, new QLabel(QString::fromLatin1(unit), this)}};
}

QWidget* TOptionsDlg::BuildDrivingPage() {
    QGroupBox* quickRace =
        Group("Quickrace", ui::LabelledRows({
                               {QStringLiteral("Track"), {QRTrackCB}},
                               PairRow("Grid position", QRPositionEB, QRPositionSB),
                               PairRow("Length", QRLengthEB, QRLengthSB, "%"),
                           }));
    QGroupBox* race = Group("Race", ui::LabelledRows({
                                        PairRow("Practice", PLengthEB, PLengthSB, "min."),
                                        PairRow("Qualifying", QLengthEB, QLengthSB, "min."),
                                        PairRow("Race ", RLengthEB, RLengthSB, "%"),
                                    }));
    auto* pitStops = new QVBoxLayout;
    pitStops->addWidget(PitStrategyCB, 0, Qt::AlignLeft);
    pitStops->addWidget(StartStrategyCB);
    auto* general = new QVBoxLayout;
    auto* turns = new QHBoxLayout;
    turns->addWidget(new QLabel(QStringLiteral("Number of turns in Multiplayer Mode"), this));
    turns->addWidget(NoTurnsEB);
    turns->addWidget(NoTurnsSB);
    turns->addStretch();
    general->addLayout(turns);
    auto* playerOnly = new QVBoxLayout;
    playerOnly->setSpacing(0);
    playerOnly->addWidget(new QLabel(QStringLiteral("Player cars only"), this));
    playerOnly->addWidget(new QLabel(QStringLiteral("(when more than one player)"), this));
    QGridLayout* lists = ui::LabelledRows({
        {QStringLiteral("Opposition standard"), {OppStandardCB}},
        {QStringLiteral("Opposition spread"), {OppSpreadCB}},
    });
    lists->addLayout(playerOnly, 2, 0);
    lists->addWidget(PlayerOnlyCB, 2, 1);
    lists->setColumnStretch(2, 1);
    general->addLayout(lists);
    return ui::NotebookPage(
        {quickRace, race, Group("Pitstop strategy", pitStops), Group("General options", general)});
}

QWidget* TOptionsDlg::BuildAdvancedMusicPage() {
    QGridLayout* advanced = ui::LabelledRows({
        {QStringLiteral("Show distance in"), {ShowDistCB}},
        {QStringLiteral("Date format"), {DateFormatCB}},
        {QStringLiteral("Use hard disk swap file"), {HDDSwapCB}},
        {QStringLiteral("Use BIOS for palette"), {BIOSPaletteCB}},
        {QStringLiteral("Mouse speed in menus"), {MouseSpeedCB}},
        {QStringLiteral("Disable  joystick control in menus"), {JoyMenusCB}},
    });
    advanced->setColumnStretch(2, 1);
    QGridLayout* timing = ui::LabelledRows({
        PairRow("Menu delay time", MenuDelayEB, MenuDelaySB, "1/10 sec."),
        PairRow("Fade speed (1 slowest ... 255 fastest)", FadeSpeedEB, FadeSpeedSB),
    });
    // Level with the contents of the group boxes around it.
    timing->setContentsMargins(GroupIndent, 0, GroupIndent, 0);
    QGroupBox* music = Group("Music", ui::LabelledRows({
                                          PairRow("Music volume", Music1EB, Music1SB),
                                          PairRow("Background music", Edit3, ScrollBar1),
                                          PairRow("Car engine volume", Edit4, ScrollBar2),
                                          PairRow("Car skid volume", Edit5, ScrollBar3),
                                          PairRow("Sound effect volume", Edit6, ScrollBar4),
                                      }));
    return ui::NotebookPage({Group("Advanced", advanced), timing, music});
}

QWidget* TOptionsDlg::BuildLinkPrinterFailuresPage() {
    QGridLayout* link = ui::LabelledRows({
        {QStringLiteral("Link type"), {LinkTypeCB}},
        {QStringLiteral("Modem link"), {ModemLinkCB}},
        {QStringLiteral("Dial using"), {DialUsingCB}},
        {QStringLiteral("Direct link"), {DirectLinkCB}},
        {QStringLiteral("Comm port"), {CommPortCB}},
        {QStringLiteral("Baud rate"), {BaudRateCB}},
        {QStringLiteral("Dail number"), {DialNumberEB}},
        {QStringLiteral("Init string"), {InitStringEB}},
    });
    QGridLayout* printer = ui::LabelledRows({
        {QStringLiteral("Printer type"), {PrinterTypeCB}},
        {QStringLiteral("Printer port"), {PrinterPortCB}},
        {QStringLiteral("Send at end of line"), {SendEndCB}},
        {QStringLiteral("Send form feed after print"), {SendFeedCB}},
    });
    auto* failures = new QGridLayout;
    for (std::size_t i = 0; i < CheckBox.size(); ++i) {
        failures->addWidget(CheckBox[i], static_cast<int>(i % 4), static_cast<int>(i / 4));
    }
    auto* columns = new QHBoxLayout;
    columns->addWidget(Group("Link", link));
    columns->addWidget(Group("Printer", printer), 0, Qt::AlignTop);
    return ui::NotebookPage({columns, Group("Car realism", failures)});
}

void TOptionsDlg::FormShow() {
    bindings_.Show(doc_);
    TabbedNotebook1->ShowLastPage();
}

void TOptionsDlg::OK() {
    if (!bindings_.Accept(this, doc_, state_)) {
        return;
    }
    TabbedNotebook1->RememberPage();
    accept();
}

void TOptionsDlg::CancelBtnClick() {
    TabbedNotebook1->RememberPage();
    reject();
}

}  // namespace kelvo::dialogs
