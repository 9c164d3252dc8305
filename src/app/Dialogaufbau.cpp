#include "app/Dialogaufbau.h"

#include "platform/Meldung.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace {

// The font is set before the units are measured from it.
QDialog& MitDialogschrift(QDialog& dialog) {
    SetzeDialogschrift(dialog);
    return dialog;
}

// A static text is one line of the dialog font; the resources give it this height.
constexpr int kTexthoehe = 8;

void Benenne(QWidget& element, int id) {
    element.setObjectName(QString::number(id));
}

} // namespace

CDialogaufbau::CDialogaufbau(QDialog& dialog, const char* titel, int breite, int hoehe)
    : m_Dialog(dialog), m_Einheiten(MitDialogschrift(dialog)) {
    dialog.setWindowTitle(Q(titel));
    dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    dialog.setModal(true);
    dialog.setFixedSize(m_Einheiten.Groesse(breite, hoehe));
}

void CDialogaufbau::Setze(QWidget& element, int x, int y, int breite, int hoehe) const {
    QRect r = m_Einheiten.Rechteck(x, y, breite, hoehe);
    QSize noetig = element.sizeHint();
    // A push button's size hint has a minimum width of its own; only its text counts here.
    if (auto* knopf = qobject_cast<QPushButton*>(&element)) {
        noetig.setWidth(knopf->fontMetrics().horizontalAdvance(knopf->text()) +
                        2 * knopf->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, knopf));
    }
    // Texts run to the right: a wider control grows there. An edit field keeps its width (it
    // scrolls) but not less height than its font needs.
    if (qobject_cast<QLineEdit*>(&element) == nullptr && noetig.width() > r.width()) {
        r.setWidth(noetig.width());
    }
    if (noetig.height() > r.height()) {
        const int mehr = noetig.height() - r.height();
        r.adjust(0, -mehr / 2, 0, mehr - mehr / 2);
    }
    element.setGeometry(r);
}

QLabel* CDialogaufbau::Text(const char* text, int x, int y) {
    auto* element = new QLabel(Q(text), &m_Dialog);
    Setze(*element, x, y, 0, kTexthoehe);
    return element;
}

QLineEdit* CDialogaufbau::Eingabe(int id, int x, int y, int breite, int hoehe) {
    auto* element = new QLineEdit(&m_Dialog);
    Benenne(*element, id);
    Setze(*element, x, y, breite, hoehe);
    return element;
}

QPushButton* CDialogaufbau::Knopf(int id, const char* text, int x, int y, int breite, int hoehe) {
    auto* element = new QPushButton(Q(text), &m_Dialog);
    Benenne(*element, id);
    Setze(*element, x, y, breite, hoehe);
    return element;
}

QCheckBox* CDialogaufbau::Haken(int id, const char* text, int x, int y, int breite, int hoehe) {
    auto* element = new QCheckBox(Q(text), &m_Dialog);
    Benenne(*element, id);
    Setze(*element, x, y, breite, hoehe);
    return element;
}

QRadioButton* CDialogaufbau::Auswahl(int id, const char* text, int x, int y, int breite,
                                     int hoehe) {
    auto* element = new QRadioButton(Q(text), &m_Dialog);
    Benenne(*element, id);
    Setze(*element, x, y, breite, hoehe);
    return element;
}

QGroupBox* CDialogaufbau::Rahmen(const char* text, int x, int y, int breite, int hoehe) {
    auto* element = new QGroupBox(Q(text), &m_Dialog);
    element->setFocusPolicy(Qt::NoFocus);
    // As in the resources: a plain frame whose top line runs through the middle of the title,
    // half a line below the box's top, with or without a title.
    const int halbeZeile = QFontMetrics(m_Dialog.font()).height() / 2;
    element->setStyleSheet(
        QStringLiteral("QGroupBox { border: 1px solid palette(mid); margin-top: %1px; }"
                       "QGroupBox::title { subcontrol-origin: margin; left: %2px;"
                       " padding: 0px 2px; }")
            .arg(halbeZeile)
            .arg(m_Einheiten.X(3)));
    element->setGeometry(m_Einheiten.Rechteck(x, y, breite, hoehe));
    return element;
}

void CDialogaufbau::OKUndAbbrechen(const char* abbrechen, int xOK, int xAbbrechen, int y) {
    QPushButton* ok = Knopf(kKnopfOK, "OK", xOK, y, 50, 14);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &m_Dialog, &QDialog::accept);
    QPushButton* nein = Knopf(kKnopfAbbrechen, abbrechen, xAbbrechen, y, 50, 14);
    QObject::connect(nein, &QPushButton::clicked, &m_Dialog, &QDialog::reject);
}

QLineEdit* CEingabefelder::Feld(int id) const {
    auto it = m_Felder.find(id);
    return it == m_Felder.end() ? nullptr : it->second;
}

Feldtexte CEingabefelder::Texte() const {
    Feldtexte texte;
    for (const auto& [id, feld] : m_Felder) {
        texte[id] = feld->text().toStdString();
    }
    return texte;
}

void CEingabefelder::Setze(const Feldtexte& texte) {
    for (const auto& [id, text] : texte) {
        if (QLineEdit* feld = Feld(id)) {
            feld->setText(QString::fromStdString(text));
            // A long name shows its beginning, as a field that was just filled does.
            feld->setCursorPosition(0);
        }
    }
}

void CEingabefelder::Verweigere(const Feldfehler& fehler) {
    const auto name = m_Namen.find(fehler.m_Feld);
    ZeigeMeldung(name == m_Namen.end() ? fehler.m_Meldung : name->second + "\n" + fehler.m_Meldung,
                 Knoepfe::OK);
    if (QLineEdit* feld = Feld(fehler.m_Feld)) {
        feld->setFocus(Qt::OtherFocusReason);
        feld->selectAll();
    }
}
