// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bitmap viewer: one picture file in a window of its own, shown beside
// the dialog that owns it (the cars dialog or the Gp2jam Manager) without
// being modal. OK and Escape only hide it, so one viewer serves any number
// of pictures while its owner is open; the owner creates it when it is
// shown and destroys it when it closes.
//
// Given the JAM file a picture is for, the viewer shows beside it the same
// picture as the game will show it once the picture is repainted into that
// JAM, reduced to the game's colours where it has to be, with the JAM's
// entries outlined: so a player sees what the reduction does, and which
// part to repaint, before Run. A JAM file on view can be saved as a PNG or
// bitmap to start painting from.

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "ui/file_chooser.h"

namespace kelvo::artwork {

// Room around the picture: the window is this much wider and higher, the
// frame around the picture this much larger than the picture.
inline constexpr int ViewerExtraWidth = 30;
inline constexpr int ViewerExtraHeight = 90;
inline constexpr int BevelMargin = 10;

class TBitmapDlg : public QDialog {
    Q_OBJECT
public:
    explicit TBitmapDlg(QWidget* owner);

    // Shows the picture of any kind the installed image plugins read (BMP,
    // ICO, PNG, ...) and brings the viewer to the front. A file that is no
    // such picture gives an error box naming the file, and the viewer stays
    // as it was; false then.
    bool ShowBitmap(const QString& path);
    // ShowBitmap, and beside the picture the repainted JAM, its entries
    // outlined, and one line for each entry the reduction touched (red, with
    // its count, for one with more colours than slots). Where the JAM cannot
    // be repainted from the picture, the reason stands in its place.
    bool ShowForJam(const QString& path, const QString& jamPath);

    QLabel* Image1;
    QFrame* Bevel1;
    QPushButton* OKBtn;
    // A cancel button outside the visible area, as Escape's target.
    QPushButton* BitBtn1;
    // The picture as the game will show it; hidden without a JAM to compare.
    QLabel* GameImage;
    // What the reduction does, entry by entry.
    QLabel* EntriesLbl;
    // Saves the JAM on view as a picture; shown only when there is one.
    QPushButton* SaveBtn;
    ui::PatternFileDialog* SaveDialog1;

public slots:
    void BitBtn1Click();
    void SaveBtnClick();

private:
    void Arrange(QSize picture, QSize game);
    QString jam_;
};

}  // namespace kelvo::artwork
