#include "dialogs/standard_options_dialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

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

template <class Control>
Control* Make(QWidget* parent, const char* objectName) {
    return ui::Named(new Control(parent), objectName);
}

QComboBox* List(QWidget* parent, const char* objectName, const QStringList& items) {
    auto* list = Make<QComboBox>(parent, objectName);
    list->addItems(items);
    list->setMinimumWidth(ListWidth);
    return list;
}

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

// A page of group boxes and rows, top to bottom.
QWidget* Page(std::initializer_list<QObject*> parts) {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    for (QObject* part : parts) {
        if (auto* widget = qobject_cast<QWidget*>(part)) {
            layout->addWidget(widget);
        } else {
            layout->addLayout(static_cast<QLayout*>(part));
        }
    }
    layout->addStretch();
    return page;
}

}  // namespace

TOptionsDlg::TOptionsDlg(QWidget* owner, SettingsDocument& doc, WorkingState& state)
    : FormDialog(owner),
      TabbedNotebook1(
          ui::Named(new ui::RememberedNotebook(this, LastOptionsPage), "TabbedNotebook1")),
      QRTrackCB(List(this, "QRTrackCB",
                     {"Brazil", "Pacific", "San Marino", "Monte Carlo", "Spain", "Canada", "France",
                      "Great Britain", "Germany", "Hungary", "Belguim", "Italy", "Portugal",
                      "Europe", "Japan", "Australia"})),
      QRPositionSB(Make<QScrollBar>(this, "QRPositionSB")),
      QRPositionEB(Make<QLineEdit>(this, "QRPositionEB")),
      QRLengthSB(Make<QScrollBar>(this, "QRLengthSB")),
      QRLengthEB(Make<QLineEdit>(this, "QRLengthEB")),
      PLengthSB(Make<QScrollBar>(this, "PLengthSB")),
      PLengthEB(Make<QLineEdit>(this, "PLengthEB")),
      QLengthSB(Make<QScrollBar>(this, "QLengthSB")),
      QLengthEB(Make<QLineEdit>(this, "QLengthEB")),
      RLengthSB(Make<QScrollBar>(this, "RLengthSB")),
      RLengthEB(Make<QLineEdit>(this, "RLengthEB")),
      PitStrategyCB(List(this, "PitStrategyCB", {"Use car setup", "Automatic"})),
      StartStrategyCB(
          ui::Named(new QCheckBox(QStringLiteral("Decide pitstop strategy at race start"), this),
                    "StartStrategyCB")),
      NoTurnsSB(Make<QScrollBar>(this, "NoTurnsSB")),
      NoTurnsEB(Make<QLineEdit>(this, "NoTurnsEB")),
      OppStandardCB(List(this, "OppStandardCB", {"Rookie", "Amateur", "Semi Pro", "Pro", "Ace"})),
      OppSpreadCB(List(this, "OppSpreadCB", {"All the same", "1994 levels", "Random"})),
      PlayerOnlyCB(List(this, "PlayerOnlyCB", NoYes)),
      ShowDistCB(List(this, "ShowDistCB", {"Miles", "Kilometers"})),
      DateFormatCB(List(this, "DateFormatCB",
                        {"October 10th 1996", "10th October 1996", "1996 October 10th"})),
      HDDSwapCB(List(this, "HDDSwapCB", NoYes)),
      BIOSPaletteCB(List(this, "BIOSPaletteCB", NoYes)),
      MouseSpeedCB(List(this, "MouseSpeedCB", {"High", "Medium", "Low"})),
      JoyMenusCB(List(this, "JoyMenusCB", NoYes)),
      MenuDelaySB(Make<QScrollBar>(this, "MenuDelaySB")),
      MenuDelayEB(Make<QLineEdit>(this, "MenuDelayEB")),
      FadeSpeedSB(Make<QScrollBar>(this, "FadeSpeedSB")),
      FadeSpeedEB(Make<QLineEdit>(this, "FadeSpeedEB")),
      Music1SB(Make<QScrollBar>(this, "Music1SB")),
      Music1EB(Make<QLineEdit>(this, "Music1EB")),
      ScrollBar1(Make<QScrollBar>(this, "ScrollBar1")),
      Edit3(Make<QLineEdit>(this, "Edit3")),
      ScrollBar2(Make<QScrollBar>(this, "ScrollBar2")),
      Edit4(Make<QLineEdit>(this, "Edit4")),
      ScrollBar3(Make<QScrollBar>(this, "ScrollBar3")),
      Edit5(Make<QLineEdit>(this, "Edit5")),
      ScrollBar4(Make<QScrollBar>(this, "ScrollBar4")),
      Edit6(Make<QLineEdit>(this, "Edit6")),
      LinkTypeCB(List(this, "LinkTypeCB", {"Modem", "Direct"})),
      ModemLinkCB(List(this, "ModemLinkCB", {"Wait for call", "Dial"})),
      DialUsingCB(List(this, "DialUsingCB", {"Tone", "Pulse"})),
      DirectLinkCB(List(this, "DirectLinkCB", {"Follow", "Lead"})),
      CommPortCB(List(this, "CommPortCB", {"Port 1", "Port 2", "Port 3", "Port 4"})),
      BaudRateCB(List(this, "BaudRateCB", {"2400", "4800", "9600", "19200", "38400", "57600"})),
      DialNumberEB(Make<QLineEdit>(this, "DialNumberEB")),
      InitStringEB(Make<QLineEdit>(this, "InitStringEB")),
      PrinterTypeCB(List(this, "PrinterTypeCB", {"Other", "IBM"})),
      PrinterPortCB(List(this, "PrinterPortCB", {"LPT1", "LPT2", "LPT3", "File"})),
      SendEndCB(List(this, "SendEndCB", {"CR+LF", "LF"})),
      SendFeedCB(List(this, "SendFeedCB", NoYes)),
      CheckBox(ui::MakeNumbered<QCheckBox, 8>(this, "CheckBox")),
      doc_(doc),
      state_(state),
      pairs_(new ui::ScrollEditPairs(this)) {
    setObjectName(QStringLiteral("TOptionsDlg"));
    setWindowTitle(QStringLiteral("Standard Options"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    BuildBindings();

    TabbedNotebook1->addTab(BuildDrivingPage(), QStringLiteral("Driving"));
    TabbedNotebook1->addTab(BuildAdvancedMusicPage(), QStringLiteral("Advanced, Music"));
    TabbedNotebook1->addTab(BuildLinkPrinterFailuresPage(),
                            QStringLiteral("Link, Printer, Failures"));
    ui::FormColumn(this, {TabbedNotebook1},
                   ui::ButtonRow(this, {ui::OkButton(), ui::CancelButton()}, {&OKBtn, &CancelBtn}));

    for (QLineEdit* edit : pairs_->Edits()) {
        connect(edit, &QLineEdit::textChanged, this, &TOptionsDlg::Change);
        connect(pairs_->BarOf(edit), &QScrollBar::valueChanged, this, &TOptionsDlg::Scroll);
    }
    connect(OKBtn, &QPushButton::clicked, this, &TOptionsDlg::OK);
    connect(CancelBtn, &QPushButton::clicked, this, &TOptionsDlg::CancelBtnClick);
}

void TOptionsDlg::BuildBindings() {
    using ui::MakeNumberField;
    struct PairSpec {
        QLineEdit* Edit;
        QScrollBar* Bar;
        int Minimum, Maximum, LargeStep, MaxChars;
        ui::NumberField Field;
        ui::Relation Relates = ui::SameNumber;
    };
    const PairSpec pairs[] = {
        {QRPositionEB, QRPositionSB, 1, 26, 10, 2,
         MakeNumberField(KELVO_FIELD(QuickRaceGridPosition))},
        {QRLengthEB, QRLengthSB, 1, 100, 10, 3, MakeNumberField(KELVO_FIELD(QuickRaceLength))},
        {PLengthEB, PLengthSB, 1, 90, 10, 2, MakeNumberField(KELVO_FIELD(PracticeTime))},
        {QLengthEB, QLengthSB, 1, 60, 10, 2, MakeNumberField(KELVO_FIELD(QualifyingTime))},
        {RLengthEB, RLengthSB, 1, 100, 10, 3, MakeNumberField(KELVO_FIELD(RaceLength))},
        {NoTurnsEB, NoTurnsSB, 1, 50, 10, 2, MakeNumberField(KELVO_FIELD(MultiplayerTurns))},
        {MenuDelayEB, MenuDelaySB, 0, 20, 5, 2,
         MakeNumberField(KELVO_FIELD(AdvancedOptions.MenuDelay))},
        {FadeSpeedEB, FadeSpeedSB, 1, 255, 10, 3,
         MakeNumberField(KELVO_FIELD(AdvancedOptions.FadeSpeed)), FadeSpeedRelation},
        {Music1EB, Music1SB, 0, 100, 10, 3, MakeNumberField(KELVO_FIELD(SoundVolumes.MusicVolume))},
        {Edit3, ScrollBar1, 0, 100, 10, 3,
         MakeNumberField(KELVO_FIELD(SoundVolumes.BackgroundMusic))},
        {Edit4, ScrollBar2, 0, 100, 10, 3, MakeNumberField(KELVO_FIELD(SoundVolumes.EngineVolume))},
        {Edit5, ScrollBar3, 0, 100, 10, 3, MakeNumberField(KELVO_FIELD(SoundVolumes.SkidVolume))},
        {Edit6, ScrollBar4, 0, 100, 10, 3,
         MakeNumberField(KELVO_FIELD(SoundVolumes.EffectsVolume))},
    };
    for (const PairSpec& pair : pairs) {
        pairs_->Add(pair.Edit, pair.Bar, pair.Minimum, pair.Maximum, pair.LargeStep, pair.MaxChars);
        pair.Edit->setFixedWidth(EditWidth);
        pair.Bar->setFixedWidth(BarWidth);
        bindings_.Add(ui::EditBarBinding{pair.Edit, pair.Bar, pair.Field, pair.Relates});
    }

    const auto index = [this](QComboBox* list, ui::NumberField field) {
        bindings_.Add(ui::IndexListBinding{list, std::move(field)});
    };
    const auto flag = [this](QComboBox* list, ui::NumberField field) {
        bindings_.Add(ui::FlagListBinding{list, std::move(field)});
    };
    index(QRTrackCB, MakeNumberField(KELVO_FIELD(QuickRaceTrack)));
    flag(PitStrategyCB, MakeNumberField(KELVO_FIELD(PitAutomatic)));
    index(OppStandardCB, MakeNumberField(KELVO_FIELD(OppositionStandard)));
    index(OppSpreadCB, MakeNumberField(KELVO_FIELD(OppositionSpread)));
    flag(PlayerOnlyCB, MakeNumberField(KELVO_FIELD(PlayerCarsOnly)));
    flag(ShowDistCB, MakeNumberField(KELVO_FIELD(AdvancedOptions.ShowDistance)));
    index(DateFormatCB, MakeNumberField(KELVO_FIELD(AdvancedOptions.DateFormat)));
    flag(HDDSwapCB, MakeNumberField(KELVO_FIELD(AdvancedOptions.UseHddSwap)));
    flag(BIOSPaletteCB, MakeNumberField(KELVO_FIELD(AdvancedOptions.UseBiosPalette)));
    index(MouseSpeedCB, MakeNumberField(KELVO_FIELD(AdvancedOptions.MouseSpeed)));
    flag(JoyMenusCB, MakeNumberField(KELVO_FIELD(AdvancedOptions.DisableJoystick)));
    index(CommPortCB, MakeNumberField(KELVO_FIELD(PrinterLinkOptions.CommPort)));
    index(BaudRateCB, MakeNumberField(KELVO_FIELD(PrinterLinkOptions.BaudRate)));
    flag(LinkTypeCB, MakeNumberField(KELVO_FIELD(PrinterLinkOptions.LinkType)));
    flag(ModemLinkCB, MakeNumberField(KELVO_FIELD(PrinterLinkOptions.ModemLink)));
    flag(DialUsingCB, MakeNumberField(KELVO_FIELD(PrinterLinkOptions.DialUsing)));
    flag(DirectLinkCB, MakeNumberField(KELVO_FIELD(PrinterLinkOptions.DirectLink)));
    index(PrinterTypeCB, MakeNumberField(KELVO_FIELD(PrinterLinkOptions.PrinterType)));
    index(PrinterPortCB, MakeNumberField(KELVO_FIELD(PrinterLinkOptions.PrinterPort)));
    flag(SendEndCB, MakeNumberField(KELVO_FIELD(PrinterLinkOptions.SendAtEndOfLine)));
    flag(SendFeedCB, MakeNumberField(KELVO_FIELD(PrinterLinkOptions.SendFormFeed)));

    bindings_.Add(
        ui::CheckBinding{StartStrategyCB, MakeNumberField(KELVO_FIELD(PitDecideAtStart))});
    ui::SetupTextEdit(DialNumberEB, DialNumberLength);
    ui::SetupTextEdit(InitStringEB, InitStringLength);
    bindings_.Add(ui::TextBinding{DialNumberEB, ui::MakeTextField(KELVO_FIELD(DialNumber))});
    bindings_.Add(ui::TextBinding{InitStringEB, ui::MakeTextField(KELVO_FIELD(InitString))});

    const char* const failures[] = {"Suspension Failure",
                                    "Loose Wheel",
                                    "Puncture",
                                    "Engine Failure",
                                    "Transmission Failure",
                                    "Oil or Water Leaks",
                                    "Throttle or Brake Problems",
                                    "Electrical Problems"};
    for (std::size_t bit = 0; bit < CheckBox.size(); ++bit) {
        CheckBox[bit]->setText(QString::fromLatin1(failures[bit]));
        bindings_.Add(
            ui::BitBinding{CheckBox[bit], MakeNumberField(KELVO_FIELD(CarRealism)), 1U << bit});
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
    return Page(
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
    return Page({Group("Advanced", advanced), timing, music});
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
    return Page({columns, Group("Car realism", failures)});
}

void TOptionsDlg::FormShow() {
    bindings_.Show(doc_);
    TabbedNotebook1->ShowLastPage();
}

void TOptionsDlg::Change() { pairs_->Change(qobject_cast<QLineEdit*>(sender())); }

void TOptionsDlg::Scroll() { pairs_->Scroll(); }

void TOptionsDlg::OK() {
    bindings_.Accept(this, doc_, state_);
    TabbedNotebook1->RememberPage();
    accept();
}

void TOptionsDlg::CancelBtnClick() {
    TabbedNotebook1->RememberPage();
    reject();
}

}  // namespace kelvo::dialogs
