#include "artwork/helmets_dialog.h"

#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <vector>

#include "document/defaults.h"
#include "platform/files.h"
#include "ui/form_builders.h"
#include "ui/interaction.h"
#include "ui/windows1252.h"

namespace kelvo::artwork {

namespace {

constexpr int NameWidth = 150;
constexpr int NameHeight = 15;
constexpr int PathEditWidth = 420;
constexpr int PathCapacity = static_cast<int>(PathText::Capacity);
// No helmets bitmap comes near this; a larger file is no helmets bitmap.
constexpr std::size_t LargestBitmapFile = 4U << 20;
constexpr const char* SaveQuestion = "Do you want to save changes?";

// Paths are the file system's names, in the local 8-bit encoding.
QString PathFromBytes(const std::string& path) { return QFile::decodeName(path.c_str()); }
std::string PathBytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The names of one column, each level with its helmet's cell.
QWidget* NameColumn(QWidget* parent, std::array<QLabel*, pictures::HelmetCount>& names, int first,
                    Qt::Alignment alignment, int topOffset) {
    auto* column = new QWidget(parent);
    column->setFixedSize(NameWidth, pictures::HelmetsDisplaySize.Height + 2 * topOffset);
    for (int s = 0; s < pictures::HelmetsPerDisplayColumn; ++s) {
        const int h = first + s;
        auto* label = new QLabel(column);
        label->setObjectName(QStringLiteral("Label%1").arg(h + 2));
        label->setAlignment(alignment | Qt::AlignVCenter);
        // A row of 20 pixels centred on the 15-pixel cell.
        const int cellTop = pictures::DisplayCellPlace(h).Y;
        label->setGeometry(0, topOffset + cellTop - 3, NameWidth, NameHeight + 6);
        names[static_cast<std::size_t>(h)] = label;
    }
    return column;
}

QFileDialog* Chooser(QWidget* parent, const char* objectName, QFileDialog::AcceptMode mode) {
    auto* chooser = ui::Named(new QFileDialog(parent), objectName);
    chooser->setOption(QFileDialog::DontUseNativeDialog);
    chooser->setNameFilter(QString::fromLatin1(HelmetsFilter));
    chooser->setAcceptMode(mode);
    chooser->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                         : QFileDialog::AnyFile);
    return chooser;
}

}  // namespace

THelmetsDlg::THelmetsDlg(QWidget* owner, SettingsDocument& doc, WorkingState& state)
    : FormDialog(owner),
      HelmetsEB(ui::Named(new QLineEdit(this), "HelmetsEB")),
      HelmetsImg(ui::Named(new PictureLabel(this), "HelmetsImg")),
      LoadHelmetsSB(
          ui::Named(new QPushButton(QStringLiteral("Load all helmets"), this), "LoadHelmetsSB")),
      SaveHelmetsSB(
          ui::Named(new QPushButton(QStringLiteral("Save all helmets"), this), "SaveHelmetsSB")),
      LoadHelmetSB(
          ui::Named(new QPushButton(QStringLiteral("Load single helmet"), this), "LoadHelmetSB")),
      SaveHelmetSB(
          ui::Named(new QPushButton(QStringLiteral("Save single helmet"), this), "SaveHelmetSB")),
      OpenDialog1(Chooser(this, "OpenDialog1", QFileDialog::AcceptOpen)),
      SaveDialog1(Chooser(this, "SaveDialog1", QFileDialog::AcceptSave)),
      doc_(doc),
      state_(state) {
    setObjectName(QStringLiteral("THelmetsDlg"));
    setWindowTitle(QStringLiteral("Helmets"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // The path keeps its letter case: this file system tells them apart.
    HelmetsEB->setMaxLength(PathCapacity);
    HelmetsEB->setFixedWidth(PathEditWidth);
    HelmetsImg->Show(editor_.DisplayImage());

    QFrame* panel = PicturePanel(this, HelmetsImg, "Panel1");
    const int frame = panel->frameWidth();

    auto* pathRow = new QHBoxLayout;
    auto* pathLabel = new QLabel(QStringLiteral("Helmets bitmap:"), this);
    pathLabel->setBuddy(HelmetsEB);
    pathRow->addWidget(pathLabel);
    pathRow->addWidget(HelmetsEB);
    pathRow->addStretch();

    auto* picture = new QHBoxLayout;
    picture->setSpacing(6);
    picture->addWidget(NameColumn(this, Names, 0, Qt::AlignRight, frame));
    picture->addWidget(panel, 0, Qt::AlignTop);
    picture->addWidget(
        NameColumn(this, Names, pictures::HelmetsPerDisplayColumn, Qt::AlignLeft, frame));

    auto* fileButtons = new QGridLayout;
    fileButtons->addWidget(LoadHelmetsSB, 0, 0);
    fileButtons->addWidget(SaveHelmetsSB, 0, 1);
    fileButtons->addWidget(LoadHelmetSB, 1, 0);
    fileButtons->addWidget(SaveHelmetSB, 1, 1);
    for (QPushButton* button : {LoadHelmetsSB, SaveHelmetsSB, LoadHelmetSB, SaveHelmetSB}) {
        button->setAutoDefault(false);
    }
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(fileButtons);
    bottom->addLayout(
        ui::ButtonRow(this, {ui::OkButton("OK"), ui::CancelButton("BitBtn1")}, {&OK, &BitBtn1}), 1);
    bottom->setAlignment(bottom->itemAt(1)->layout(), Qt::AlignBottom);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(pathRow);
    layout->addLayout(picture);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(HelmetsImg, &PictureLabel::Pressed, this,
            [this](QPoint point, Qt::MouseButton) { HelmetsImgClick(point); });
    connect(HelmetsImg, &PictureLabel::Moved, this, &THelmetsDlg::HelmetsImgMouseMove);
    connect(HelmetsImg, &PictureLabel::Released, this,
            [this](QPoint, Qt::MouseButton) { HelmetsImgMouseUp(); });
    connect(HelmetsImg, &PictureLabel::DoubleClicked, this,
            [this](QPoint) { HelmetsImgDblClick(); });
    connect(LoadHelmetsSB, &QPushButton::clicked, this, &THelmetsDlg::LoadHelmetsSBClick);
    connect(LoadHelmetSB, &QPushButton::clicked, this, &THelmetsDlg::LoadHelmetsSBClick);
    connect(SaveHelmetsSB, &QPushButton::clicked, this, &THelmetsDlg::SaveHelmetsSBClick);
    connect(SaveHelmetSB, &QPushButton::clicked, this, &THelmetsDlg::SaveHelmetsSBClick);
    connect(OK, &QPushButton::clicked, this, &THelmetsDlg::OKClick);
    connect(BitBtn1, &QPushButton::clicked, this, &THelmetsDlg::reject);
}

void THelmetsDlg::FormShow() {
    editor_ = pictures::HelmetsEditor();
    refusedAtOpen_.reset();
    HelmetsEB->setText(PathFromBytes(doc_.HelmetsBitmap.Text()));
    const QString path = HelmetsEB->text();
    // A path that names no file leaves the picture empty; OK then makes
    // the file.
    if (!path.isEmpty() && files::IsRegularFile(PathBytes(path))) {
        if (std::optional<pictures::BmpImage> image = ReadBitmap(path, Scope::AllHelmets)) {
            editor_.ReplaceFileImage(std::move(*image));
            editor_.LoadHelmets();
        } else {
            refusedAtOpen_ = path;
        }
    }
    for (std::size_t h = 0; h < Names.size(); ++h) {
        Names[h]->setText(ui::FromWindows1252(doc_.DriverNames[h].Text()));
    }
    ShowDisplay();
}

void THelmetsDlg::ShowDisplay() { HelmetsImg->Show(editor_.DisplayImage()); }

void THelmetsDlg::HelmetsImgClick(QPoint point) {
    editor_.Press({point.x(), point.y()});
    ShowDisplay();
}

void THelmetsDlg::HelmetsImgMouseMove(QPoint point) {
    if (!editor_.MouseDown()) return;
    editor_.Move({point.x(), point.y()});
    ShowDisplay();
}

void THelmetsDlg::HelmetsImgMouseUp() {
    editor_.Release();
    ShowDisplay();
}

void THelmetsDlg::HelmetsImgDblClick() {
    Load(Scope::OneHelmet);
    editor_.DoubleClicked();
}

void THelmetsDlg::LoadHelmetsSBClick() {
    Load(sender() == LoadHelmetSB ? Scope::OneHelmet : Scope::AllHelmets);
}

void THelmetsDlg::SaveHelmetsSBClick() {
    Save(sender() == SaveHelmetSB ? Scope::OneHelmet : Scope::AllHelmets);
}

void THelmetsDlg::PrepareChooser(QFileDialog& chooser) const {
    const QString path = HelmetsEB->text();
    if (path.isEmpty() || !files::IsRegularFile(PathBytes(path))) return;
    const QFileInfo file(path);
    chooser.setDirectory(file.absolutePath());
    chooser.selectFile(file.fileName());
}

// A chosen path must fit the document's path field whole, or the file
// written would not be the one the settings name.
std::optional<QString> THelmetsDlg::ChoosePath(QFileDialog& chooser) {
    PrepareChooser(chooser);
    const std::optional<QString> chosen = ui::CurrentInteraction().ChooseFile(chooser);
    if (chosen && PathBytes(*chosen).size() > PathText::Capacity) {
        ui::CurrentInteraction().ShowError(
            this, QStringLiteral("The path %1 is longer than %2 characters.")
                      .arg(*chosen)
                      .arg(PathCapacity));
        return std::nullopt;
    }
    return chosen;
}

void THelmetsDlg::Load(Scope scope) {
    editor_.ClearMouseDown();
    const std::optional<QString> chosen = ChoosePath(*OpenDialog1);
    if (!chosen) return;
    std::optional<pictures::BmpImage> image = ReadBitmap(*chosen, scope);
    if (!image) return;
    if (scope == Scope::AllHelmets) {
        editor_.ReplaceFileImage(std::move(*image));
        editor_.LoadHelmets();
        HelmetsEB->setText(*chosen);
    } else {
        editor_.ReplaceSingleImage(std::move(*image));
        editor_.LoadHelmet();
    }
    ShowDisplay();
}

void THelmetsDlg::Save(Scope scope) {
    const std::optional<QString> chosen = ChoosePath(*SaveDialog1);
    if (!chosen) return;
    if (scope == Scope::AllHelmets) {
        editor_.SaveHelmets();
        // The path changes only when the file it names was written.
        if (WriteBitmap(*chosen, editor_.FileImage())) HelmetsEB->setText(*chosen);
    } else {
        editor_.SaveHelmet();
        WriteBitmap(*chosen, editor_.SingleImage());
    }
}

std::optional<pictures::BmpImage> THelmetsDlg::ReadBitmap(const QString& path, Scope scope) {
    const files::ReadResult read = files::ReadFile(PathBytes(path), LargestBitmapFile + 1);
    if (!read.Ok) {
        ui::CurrentInteraction().ShowError(this,
                                           QStringLiteral("Cannot read the file %1:\r\n%2")
                                               .arg(path, QString::fromStdString(read.Error)));
        return std::nullopt;
    }
    const pictures::Size wanted =
        scope == Scope::AllHelmets ? pictures::HelmetsFileSize : pictures::HelmetSize;
    pictures::BmpReadResult bitmap =
        read.Bytes.size() <= LargestBitmapFile
            ? pictures::BmpImage::Read(read.Bytes)
            : pictures::BmpReadResult{std::nullopt, pictures::BmpError::BadDimensions};
    if (!bitmap.Image || bitmap.Image->Dimensions() != wanted) {
        ui::CurrentInteraction().ShowError(
            this,
            QString::fromUtf8(scope == Scope::AllHelmets ? NotAHelmetsBitmap : NotAHelmetBitmap));
        return std::nullopt;
    }
    return std::move(bitmap.Image);
}

bool THelmetsDlg::WriteBitmap(const QString& path, const pictures::BmpImage& image) {
    const files::WriteResult written = files::WriteFileAtomically(PathBytes(path), image.Bytes());
    if (!written.Ok) {
        ui::CurrentInteraction().ShowError(this,
                                           QStringLiteral("Cannot write the file %1:\r\n%2")
                                               .arg(path, QString::fromStdString(written.Error)));
    }
    return written.Ok;
}

void THelmetsDlg::OKClick() {
    if (refusedAtOpen_ && HelmetsEB->text() == *refusedAtOpen_) {
        ui::CurrentInteraction().ShowError(this, QString::fromUtf8(NotAHelmetsBitmap));
        return;
    }
    if (!HelmetsEB->text().isEmpty()) {
        editor_.SaveHelmets();
        if (!WriteBitmap(HelmetsEB->text(), editor_.FileImage())) return;
    } else {
        switch (ui::CurrentInteraction().AskYesNoCancel(this, QString::fromLatin1(SaveQuestion))) {
            case ui::Answer::Yes:
                if (const std::optional<QString> chosen = ChoosePath(*SaveDialog1)) {
                    editor_.SaveHelmets();
                    if (!WriteBitmap(*chosen, editor_.FileImage())) return;
                    HelmetsEB->setText(*chosen);
                }
                break;
            case ui::Answer::No:
                break;
            case ui::Answer::Cancel:
                return;
        }
    }
    const std::string path = PathBytes(HelmetsEB->text());
    if (path != doc_.HelmetsBitmap.Text()) MarkModified(state_);
    doc_.HelmetsBitmap.SetText(path);
    accept();
}

}  // namespace kelvo::artwork
