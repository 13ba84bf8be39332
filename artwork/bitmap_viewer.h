#pragma once
// The bitmap viewer: one picture file in a window of its own, shown beside
// the dialog that owns it (the cars dialog or the Gp2jam Manager) without
// being modal. OK and Escape only hide it, so one viewer serves any number
// of pictures while its owner is open; the owner creates it when it is
// shown and destroys it when it closes.

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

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

    QLabel* Image1;
    QFrame* Bevel1;
    QPushButton* OKBtn;
    // A cancel button outside the visible area, as Escape's target.
    QPushButton* BitBtn1;

public slots:
    void BitBtn1Click();
};

}  // namespace kelvo::artwork
