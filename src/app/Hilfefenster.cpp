#include "app/Hilfefenster.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <array>

namespace {

struct Hilfeseite {
    int m_Kontext;
    const char* m_Datei;
};

constexpr std::array<Hilfeseite, 6> kHilfeseiten = {{
    {kHilfeStartseite, "index.html"},
    {kHilfeDatenblatt, "datenblatt.html"},
    {kHilfeAnzeigen, "anzeigen.html"},
    {kHilfeProfile, "profile.html"},
    {kHilfeDrucken, "drucken.html"},
    {kHilfeKommandozeile, "kommandozeile.html"},
}};

// The one help window of the program run; QPointer forgets it when its owner destroys it.
QPointer<CHilfefenster>& Hilfefenster() {
    static QPointer<CHilfefenster> fenster;
    return fenster;
}

} // namespace

QUrl HilfeseiteFuer(int kontext) {
    const char* datei = kHilfeseiten[0].m_Datei;
    for (const Hilfeseite& seite : kHilfeseiten) {
        if (seite.m_Kontext == kontext) {
            datei = seite.m_Datei;
        }
    }
    return {QStringLiteral("qrc:/hilfe/") + QString::fromLatin1(datei)};
}

CHilfefenster::CHilfefenster(QWidget* eltern)
    : QWidget(eltern, Qt::Window), m_Browser(new QTextBrowser(this)),
      m_Zurueck(new QPushButton(QString::fromUtf8("Zurück"), this)),
      m_Vor(new QPushButton(QString::fromUtf8("Vor"), this)),
      m_Startseite(new QPushButton(QString::fromUtf8("Startseite"), this)) {
    // The pages are compiled into this static library; without a reference to their
    // registration the linker would leave them out of the program. The macro declares that
    // function where it stands, so it has to stand outside any namespace.
    Q_INIT_RESOURCE(hilfe);
    setWindowTitle(QString::fromUtf8("Ruvek – Dokumentation"));
    // The pages link only to each other; a web address, should one appear, goes to the
    // desktop's browser instead of a blank page here.
    m_Browser->setOpenExternalLinks(true);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(m_Zurueck);
    knoepfe->addWidget(m_Vor);
    knoepfe->addWidget(m_Startseite);
    knoepfe->addStretch();
    auto* aufbau = new QVBoxLayout(this);
    aufbau->addLayout(knoepfe);
    aufbau->addWidget(m_Browser);
    connect(m_Zurueck, &QPushButton::clicked, m_Browser, &QTextBrowser::backward);
    connect(m_Vor, &QPushButton::clicked, m_Browser, &QTextBrowser::forward);
    // Home is the start page, not the first page of the history, which may be another one.
    connect(m_Startseite, &QPushButton::clicked, this, [this] { ZeigeSeite(kHilfeStartseite); });
    connect(m_Browser, &QTextBrowser::historyChanged, this, &CHilfefenster::AktualisiereKnoepfe);
    AktualisiereKnoepfe();
    resize(760, 860);
}

void CHilfefenster::ZeigeSeite(int kontext) {
    m_Browser->setSource(HilfeseiteFuer(kontext));
}

void CHilfefenster::AktualisiereKnoepfe() {
    m_Zurueck->setEnabled(m_Browser->isBackwardAvailable());
    m_Vor->setEnabled(m_Browser->isForwardAvailable());
}

void ZeigeDokumentation(QWidget* eltern, int kontext) {
    QPointer<CHilfefenster>& fenster = Hilfefenster();
    if (fenster.isNull()) {
        QWidget* besitzer = eltern != nullptr ? eltern->window() : nullptr;
        fenster = new CHilfefenster(besitzer);
        if (besitzer == nullptr) {
            // Without an owner nothing else would free it: closing does, and so does the end
            // of the program's event loop.
            fenster->setAttribute(Qt::WA_DeleteOnClose);
            QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                             fenster.data(), &QObject::deleteLater);
        }
    }
    fenster->ZeigeSeite(kontext);
    fenster->setWindowState(fenster->windowState() & ~Qt::WindowMinimized);
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
}

CHilfefenster* Dokumentationsfenster() {
    return Hilfefenster().data();
}
