#include "app/QtMeldungen.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

namespace {

constexpr const char* kTitel = "Ruvek";

} // namespace

Antwort ZeigeQtMeldung(QWidget* eltern, const std::string& text, Knoepfe knoepfe) {
    if (eltern == nullptr) {
        eltern = QApplication::activeWindow();
    }
    const QString inhalt = QString::fromStdString(text);
    switch (knoepfe) {
    case Knoepfe::OK:
        QMessageBox::information(eltern, kTitel, inhalt, QMessageBox::Ok, QMessageBox::Ok);
        return Antwort::OK;
    case Knoepfe::JaNein:
        return QMessageBox::question(eltern, kTitel, inhalt, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::Yes) == QMessageBox::Yes
                   ? Antwort::Ja
                   : Antwort::Nein;
    case Knoepfe::JaNeinAbbrechen:
        switch (QMessageBox::question(eltern, kTitel, inhalt,
                                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                      QMessageBox::Yes)) {
        case QMessageBox::Yes:
            return Antwort::Ja;
        case QMessageBox::No:
            return Antwort::Nein;
        default:
            return Antwort::Abbrechen;
        }
    }
    return Antwort::OK;
}

CQtMeldungen::CQtMeldungen()
    : m_Vorher(SetzeMeldungsHandler([](const std::string& text, Knoepfe knoepfe) {
          return ZeigeQtMeldung(nullptr, text, knoepfe);
      })) {}

CQtMeldungen::~CQtMeldungen() {
    SetzeMeldungsHandler(std::move(m_Vorher));
}
