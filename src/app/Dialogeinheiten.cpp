#include "app/Dialogeinheiten.h"

#include <QFont>
#include <QFontMetrics>
#include <QWidget>

namespace {

// The average width the resource compiler's convention takes: the 52 letters of the alphabet.
int MittlereBreite(const QFontMetrics& m) {
    const int summe =
        m.horizontalAdvance(QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    return (summe / 26 + 1) / 2;
}

} // namespace

CDialogeinheiten::CDialogeinheiten(const QWidget& dialog) {
    const QFontMetrics m(dialog.font());
    m_Breite = std::max(1, MittlereBreite(m));
    m_Hoehe = std::max(1, m.height());
}

void CDialogeinheiten::Setze(QWidget& element, int x, int y, int breite, int hoehe) const {
    element.setGeometry(Rechteck(x, y, breite, hoehe));
}

void SetzeDialogschrift(QWidget& dialog) {
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setStyleHint(QFont::SansSerif);
    schrift.setPointSize(8);
    dialog.setFont(schrift);
}
