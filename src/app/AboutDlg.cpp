#include "app/AboutDlg.h"

#include "app/Dialogaufbau.h"
#include "app/Dialogeinheiten.h"
#include "app/Startbild.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>

namespace {

constexpr QColor kRandfarbe(0x4a, 0x6a, 0x8f);

} // namespace

CAboutDlg::CAboutDlg(QWidget* eltern) : QDialog(eltern, Qt::Dialog | Qt::FramelessWindowHint) {
    // The box is laid out in dialog units of the dialog font; with a parent, Qt centres it on
    // that window when it is shown.
    SetzeDialogschrift(*this);
    const CDialogeinheiten einheiten(*this);
    setModal(true);
    setFixedSize(einheiten.Groesse(230, 178));

    m_Bild = new QLabel(this);
    m_Bild->setObjectName(QStringLiteral("Bild"));
    einheiten.Setze(*m_Bild, 0, 0, 223, 178);
    // Drawn for the label's own size and the screen's pixel ratio rather than scaled from the
    // splash's pixels, so it is sharp at every scaling.
    m_Bild->setPixmap(QPixmap::fromImage(Startbild(m_Bild->size(), devicePixelRatioF())));

    auto* version = new QLabel(Q("Version 3.4 (August 2004)"), this);
    version->setObjectName(QStringLiteral("Version"));
    QRect lage = einheiten.Rechteck(39, 158, 82, 8);
    // A font wider than the resource's gets the room its text needs, to the right.
    lage.setWidth(std::max(lage.width(), version->sizeHint().width()));
    version->setGeometry(lage);

    // Without a border of its own the box needs an edge against the window behind it, over
    // the picture too.
    auto* rand = new QFrame(this);
    rand->setFrameShape(QFrame::Box);
    rand->setStyleSheet(QStringLiteral("QFrame { border: 1px solid %1; }").arg(kRandfarbe.name()));
    rand->setAttribute(Qt::WA_TransparentForMouseEvents);
    rand->setGeometry(rect());
}

void CAboutDlg::keyPressEvent(QKeyEvent* ereignis) {
    if (ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    // Esc rejects, as in every dialog.
    QDialog::keyPressEvent(ereignis);
}

void CAboutDlg::mousePressEvent(QMouseEvent* /*ereignis*/) {
    // The labels take no clicks, so a click anywhere in the box ends up here.
    accept();
}

void CAboutDlg::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // Qt places a dialog allowing for a title bar and a frame, which this box does not have:
    // it is centred on its parent's window here, kept on the screen.
    const QWidget* eltern = parentWidget();
    if (ereignis->spontaneous() || eltern == nullptr) {
        return;
    }
    QRect lage(QPoint(), size());
    lage.moveCenter(eltern->window()->geometry().center());
    if (const QScreen* bildschirm = eltern->screen()) {
        const QRect flaeche = bildschirm->availableGeometry();
        lage.moveLeft(
            std::max(flaeche.left(), std::min(lage.left(), flaeche.right() - width() + 1)));
        lage.moveTop(
            std::max(flaeche.top(), std::min(lage.top(), flaeche.bottom() - height() + 1)));
    }
    move(lage.topLeft());
}

void CAboutDlg::paintEvent(QPaintEvent* /*ereignis*/) {
    // The box is a little wider than its picture: the sky and the ground go on to its edge.
    QPainter maler(this);
    MaleStartgrund(maler, QRectF(m_Bild->geometry()), QRectF(rect()));
}
