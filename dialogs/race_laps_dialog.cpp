// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/race_laps_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <cstdint>

#include "document/field_catalogue.h"
#include "ui/accessible_names.h"
#include "ui/form_builders.h"
#include "ui/integer_text.h"
#include "ui/key_actions.h"

namespace kelvo::dialogs {

namespace {

constexpr int LapsLength = 3;
constexpr int PercentLength = 3;
constexpr int EditWidth = 40;

// The nearest integer to numerator / 100, a half going to the even one.
long long RoundedHundredths(long long numerator) {
    long long quotient = numerator / 100;
    long long remainder = numerator % 100;
    // Division truncates towards zero, so a negative numerator leaves a negative remainder. -150
    // gives -1 and -50, turned here into -2 and 50, so that the test below can treat both signs
    // alike.
    if (remainder < 0) {
        quotient -= 1;
        remainder += 100;
    }
    // 250 gives 2 and 50 and stays 2, as 2 is even; 350 gives 3 and 50 and becomes 4; 251 becomes
    // 3.
    if (remainder > 50 || (remainder == 50 && quotient % 2 != 0)) {
        ++quotient;
    }
    return quotient;
}

}  // namespace

long long ScaledLaps(int percent, int laps) {
    // Only the low 16 bits count: 65636 acts as 100 and 40000 as -25536. The product is then
    // formed in long long, so it cannot overflow.
    const auto p = static_cast<std::int16_t>(static_cast<std::uint16_t>(percent & 0xFFFF));
    return RoundedHundredths(static_cast<long long>(p) * laps);
}

int LapsInRange(long long laps) {
    // Both limits are tested on the wide number, so the cast to int sees only values from 3 to
    // 127.
    if (laps > MostLaps) {
        return MostLaps;
    }
    return laps < FewestLaps ? FewestLaps : static_cast<int>(laps);
}

TRaceLapsDlg::TRaceLapsDlg(QWidget* owner, SettingsDocument& doc, WorkingState& state)
    : FormDialog(owner),
      Edit(ui::MakeNumbered<QLineEdit, RaceCount>(this, "Edit")),
      CalculateEB(ui::Make<QLineEdit>(this, "CalculateEB")),
      CalulateBtn(ui::MakeButton(this, "CalulateBtn", tr("Calculate"))),
      doc_(doc),
      state_(state) {
    setObjectName(QStringLiteral("TRaceLapsDlg"));
    setWindowTitle(tr("Number of laps for 100% races"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    std::vector<ui::LabelledRow> rows;
    for (std::size_t i = 0; i < RaceCount; ++i) {
        Edit[i]->setMaxLength(LapsLength);
        ui::SetNumberEditWidth(Edit[i], EditWidth);
        rows.push_back({QString::fromLatin1(catalogue::CircuitNames[i]), {Edit[i]}});
        // The same binding serves FormShow, Default and OK, and carries the limits and the message
        // for this edit. The loop index picks the edit, the track name and the RaceLaps element
        // together, so all three must keep the same order.
        bindings_.Add(ui::NumberEditBinding{Edit[i], ui::NumberFieldOf("RaceLaps", i), FewestLaps,
                                            MostLaps, tr(LapsRangeMessage)});
    }
    auto* laps = ui::Make<QGroupBox>(this, "GroupBox1");
    laps->setLayout(ui::LabelledRows(rows, 2));

    CalculateEB->setMaxLength(PercentLength);
    ui::SetNumberEditWidth(CalculateEB, EditWidth);
    auto* calculator = ui::Make<QGroupBox>(this, "GroupBox2");
    auto* calculatorRow = new QHBoxLayout(calculator);
    calculatorRow->addWidget(CalculateEB);
    calculatorRow->addWidget(ui::MakeCaption(calculator, QStringLiteral("%"), {CalculateEB}));
    calculatorRow->addStretch();
    calculatorRow->addWidget(CalulateBtn);

    ui::FormColumn(this,
                   {laps, calculator,
                    ui::ButtonRow(this, {ui::OkButton(), ui::CancelButton(), ui::DefaultButton()},
                                  {&OKBtn, &CancelBtn, &DefaultBtn})});

    // Ties Enter in the percentage edit to the Calculate button, so a typed percentage can be
    // applied from the keyboard.
    ui::EnterPresses(CalculateEB, CalulateBtn);

    connect(CalulateBtn, &QPushButton::clicked, this, &TRaceLapsDlg::Calulate);
    connect(OKBtn, &QPushButton::clicked, this, &TRaceLapsDlg::OK);
    connect(CancelBtn, &QPushButton::clicked, this, &TRaceLapsDlg::reject);
    connect(DefaultBtn, &QPushButton::clicked, this, &TRaceLapsDlg::Default);
}

void TRaceLapsDlg::FormShow() { bindings_.Show(doc_); }

// The defaults are those of a new document, shown through the same bindings, so this dialog keeps
// no table of its own.
void TRaceLapsDlg::Default() { bindings_.Show(ui::NewDocument()); }

// Works on the numbers now in the edits, not on the document, so pressing it twice with 50 gives
// about a quarter. At 50%, 71 laps become 35.5 and so 36, while 5 laps become 2.5, then 2, and are
// finally raised to 3.
void TRaceLapsDlg::Calulate() {
    if (CalculateEB->text().isEmpty()) {
        return;
    }
    const std::optional<int> percent = ui::TextToInteger(this, CalculateEB->text());
    if (!percent) {
        return;
    }
    // Every edit is rescaled in turn, so the edits before a faulty one keep
    // their new, not yet limited, numbers.
    std::array<long long, RaceCount> scaled{};
    for (std::size_t i = 0; i < RaceCount; ++i) {
        const std::optional<int> laps = ui::TextToInteger(this, Edit[i]->text());
        if (!laps) {
            return;
        }
        scaled[i] = ScaledLaps(*percent, *laps);
        Edit[i]->setText(QString::number(scaled[i]));
    }
    for (std::size_t i = 0; i < RaceCount; ++i) {
        // The limit is applied to the kept number and not to the edit's text, since an edit holds
        // only three characters. 999% of 127 laps is 1269, which the edit cuts to 126, while the
        // kept number correctly gives 127. This pass runs only when every edit held a number.
        Edit[i]->setText(QString::number(LapsInRange(scaled[i])));
    }
}

void TRaceLapsDlg::OK() {
    // When the bindings refuse the input, the dialog stays open with the edits as typed.
    if (bindings_.Accept(this, doc_, state_)) {
        accept();
    }
}

}  // namespace kelvo::dialogs
