// The documentation window over the built-in help pages: which page each context opens, that
// every page loads with its title, its text and its style sheet, that no link between the
// pages leads nowhere, that the window is one and reused, and that the profile example the
// help explains is a file the program reads.

#include "app/Hilfefenster.h"
#include "engine/Profildatei.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

const QUrl kStartseite(QStringLiteral("qrc:/hilfe/index.html"));

// The resource file behind a page address (qrc:/hilfe/x.html is :/hilfe/x.html).
QString Ressource(const QUrl& seite) {
    return QStringLiteral(":") + seite.path();
}

// The pages as the resource holds them, as addresses.
std::set<QString> AlleSeiten() {
    std::set<QString> seiten;
    for (const QString& name : QDir(QStringLiteral(":/hilfe")).entryList({"*.html"})) {
        seiten.insert(QStringLiteral("qrc:/hilfe/") + name);
    }
    return seiten;
}

// Every block's text fragments, in document order.
template <class Tu> void FuerJedesFragment(const QTextDocument& dokument, Tu tu) {
    for (QTextBlock block = dokument.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().isValid()) {
                tu(block, it.fragment());
            }
        }
    }
}

// The links of a page as the browser rendered it.
std::set<QString> Verweise(const QTextDocument& dokument) {
    std::set<QString> verweise;
    FuerJedesFragment(dokument, [&](const QTextBlock&, const QTextFragment& f) {
        if (f.charFormat().isAnchor() && !f.charFormat().anchorHref().isEmpty()) {
            verweise.insert(f.charFormat().anchorHref());
        }
    });
    return verweise;
}

// The anchor names a link's fragment may go to.
std::set<QString> Anker(const QTextDocument& dokument) {
    std::set<QString> anker;
    FuerJedesFragment(dokument, [&](const QTextBlock&, const QTextFragment& f) {
        for (const QString& name : f.charFormat().anchorNames()) {
            anker.insert(name);
        }
    });
    return anker;
}

bool IstExtern(const QUrl& verweis) {
    return verweis.scheme() == "http" || verweis.scheme() == "https" ||
           verweis.scheme() == "mailto";
}

std::string LiesDatei(const char* pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    std::ostringstream inhalt;
    inhalt << datei.rdbuf();
    return inhalt.str();
}

// The help window opened under an owner of the test's own, so it goes when the test ends.
struct Hilfe {
    QWidget eltern;
    CHilfefenster& Oeffne(int kontext) {
        ZeigeDokumentation(&eltern, kontext);
        CHilfefenster* fenster = Dokumentationsfenster();
        EXPECT_NE(fenster, nullptr);
        return *fenster;
    }
};

TEST(Hilfe, JederKontextOeffnetSeineSeiteUnbekannteDieStartseite) {
    struct Fall {
        int kontext;
        const char* seite;
    };
    const Fall faelle[] = {
        {kHilfeStartseite, "index.html"},
        {kHilfeDatenblatt, "datenblatt.html"},
        {kHilfeAnzeigen, "anzeigen.html"},
        {kHilfeProfile, "profile.html"},
        {kHilfeDrucken, "drucken.html"},
        {kHilfeKommandozeile, "kommandozeile.html"},
        {0, "index.html"},
        {-1, "index.html"},
        {7, "index.html"},
        {57670, "index.html"},
    };
    Hilfe hilfe;
    for (const Fall& fall : faelle) {
        CHilfefenster& fenster = hilfe.Oeffne(fall.kontext);
        EXPECT_EQ(fenster.Browser().source(),
                  QUrl(QStringLiteral("qrc:/hilfe/") + QString::fromLatin1(fall.seite)))
            << "Kontext " << fall.kontext;
        EXPECT_TRUE(fenster.isVisible());
        EXPECT_TRUE(fenster.isWindow()) << "ein eigenes Fenster, nicht im Hauptfenster";
        EXPECT_EQ(fenster.windowTitle(), QString::fromUtf8("Ruvek – Dokumentation"));
    }
}

TEST(Hilfe, DieStartseiteFuehrtZuJederSeiteUndJedeLaedtMitTitelTextUndStil) {
    Hilfe hilfe;
    QTextBrowser& browser = hilfe.Oeffne(kHilfeStartseite).Browser();
    ASSERT_EQ(browser.source(), kStartseite);
    std::set<QString> erreicht = {kStartseite.toString()};
    for (const QString& verweis : Verweise(*browser.document())) {
        const QUrl ziel = kStartseite.resolved(QUrl(verweis)).adjusted(QUrl::RemoveFragment);
        if (!IstExtern(ziel)) {
            erreicht.insert(ziel.toString());
        }
    }
    // A page the start page does not name could only be found by chance.
    EXPECT_EQ(erreicht, AlleSeiten());
    EXPECT_EQ(AlleSeiten().size(), 6U);

    for (const QString& seite : erreicht) {
        browser.setSource(QUrl(seite));
        const QTextDocument& dokument = *browser.document();
        const QString text = dokument.toPlainText();
        EXPECT_GT(text.size(), 500) << seite.toStdString();
        EXPECT_TRUE(browser.documentTitle().startsWith(QString::fromUtf8("Ruvek – ")))
            << seite.toStdString();
        // Read as UTF-8: no replacement characters and no umlauts split into two Latin-1
        // characters.
        EXPECT_FALSE(text.contains(QChar(0xFFFD)) || text.contains(QString::fromUtf8("Ã")))
            << seite.toStdString();
        // The shared style sheet was found and applied: the heading has its colour.
        bool ueberschriftGefaerbt = false;
        FuerJedesFragment(dokument, [&](const QTextBlock& block, const QTextFragment& f) {
            if (block.blockFormat().headingLevel() == 1 &&
                f.charFormat().foreground().color() == QColor(0x1a, 0x3d, 0x6d)) {
                ueberschriftGefaerbt = true;
            }
        });
        EXPECT_TRUE(ueberschriftGefaerbt) << seite.toStdString();
    }
}

TEST(Hilfe, JederVerweisZwischenDenSeitenFuehrtZuEinerSeiteUndIhremAnker) {
    QTextBrowser browser;
    QTextBrowser ziel;
    int geprueft = 0;
    for (const QString& seite : AlleSeiten()) {
        browser.setSource(QUrl(seite));
        for (const QString& verweis : Verweise(*browser.document())) {
            const QUrl adresse = QUrl(seite).resolved(QUrl(verweis));
            const std::string wo = seite.toStdString() + " → " + verweis.toStdString();
            EXPECT_FALSE(IstExtern(adresse)) << wo << ": die Seiten verweisen nur aufeinander";
            const QUrl datei = adresse.adjusted(QUrl::RemoveFragment);
            const bool vorhanden = QFile::exists(Ressource(datei));
            EXPECT_TRUE(vorhanden) << wo;
            if (vorhanden && adresse.hasFragment()) {
                ziel.setSource(datei);
                EXPECT_EQ(Anker(*ziel.document()).count(adresse.fragment()), 1U) << wo;
            }
            ++geprueft;
        }
    }
    EXPECT_GT(geprueft, 50) << "die Verweise wurden nicht gefunden";
}

TEST(Hilfe, EinZweiterAufrufHoltDasselbeFensterUndSeineKnoepfeBlaettern) {
    Hilfe hilfe;
    CHilfefenster& erstes = hilfe.Oeffne(kHilfeStartseite);
    CHilfefenster& zweites = hilfe.Oeffne(kHilfeProfile);
    EXPECT_EQ(&erstes, &zweites);
    EXPECT_EQ(hilfe.eltern.findChildren<CHilfefenster*>().size(), 1);

    auto knopf = [&](const char* text) {
        for (QPushButton* k : zweites.findChildren<QPushButton*>()) {
            if (k->text() == QString::fromUtf8(text)) {
                return k;
            }
        }
        ADD_FAILURE() << "kein Knopf " << text;
        return static_cast<QPushButton*>(nullptr);
    };
    QPushButton* zurueck = knopf("Zurück");
    QPushButton* vor = knopf("Vor");
    QPushButton* startseite = knopf("Startseite");
    ASSERT_TRUE(zurueck && vor && startseite);
    const QUrl profile(QStringLiteral("qrc:/hilfe/profile.html"));
    EXPECT_TRUE(zurueck->isEnabled());
    EXPECT_FALSE(vor->isEnabled());
    zurueck->click();
    EXPECT_EQ(zweites.Browser().source(), kStartseite);
    EXPECT_TRUE(vor->isEnabled());
    vor->click();
    EXPECT_EQ(zweites.Browser().source(), profile);
    startseite->click();
    EXPECT_EQ(zweites.Browser().source(), kStartseite);

    // A window closed by the user is shown again, not made anew.
    zweites.close();
    EXPECT_EQ(&hilfe.Oeffne(kHilfeDrucken), &erstes);
    EXPECT_TRUE(erstes.isVisible());
}

TEST(Hilfe, EinFensterGehtMitSeinemBesitzerUndDerNaechsteAufrufOeffnetEinNeues) {
    {
        Hilfe hilfe;
        hilfe.Oeffne(kHilfeStartseite);
    }
    EXPECT_EQ(Dokumentationsfenster(), nullptr);
    Hilfe hilfe;
    EXPECT_EQ(hilfe.Oeffne(kHilfeAnzeigen).Browser().source(),
              QUrl(QStringLiteral("qrc:/hilfe/anzeigen.html")));
}

TEST(Hilfe, DasProfilbeispielIstDieBeispieldateiUndWirdFehlerfreiGelesen) {
    QFile seite(QStringLiteral(":/hilfe/profile.html"));
    ASSERT_TRUE(seite.open(QIODevice::ReadOnly));
    const std::string html = seite.readAll().toStdString();
    const std::string anfang = "<pre id=\"profilbeispiel\">";
    const std::size_t von = html.find(anfang);
    ASSERT_NE(von, std::string::npos);
    const std::size_t bis = html.find("</pre>", von);
    ASSERT_NE(bis, std::string::npos);
    const std::string beispiel = html.substr(von + anfang.size(), bis - von - anfang.size());
    // Markup or an entity in the block would make the shown text differ from the file.
    EXPECT_EQ(beispiel.find_first_of("<&"), std::string::npos);
    EXPECT_EQ(beispiel, LiesDatei(RUVEK_HILFE_PROFILBEISPIEL));

    std::FILE* datei = std::fopen(RUVEK_HILFE_PROFILBEISPIEL, "r");
    ASSERT_NE(datei, nullptr);
    Profilinhalt inhalt;
    const std::string grund = LeseProfildatei(datei, inhalt);
    std::fclose(datei);
    EXPECT_EQ(grund, "");
    EXPECT_EQ(inhalt.m_AnzahlKontur1, 6);
    EXPECT_EQ(inhalt.m_AnzahlKontur2, 6);
    EXPECT_EQ(inhalt.m_AnzahlAuftrieb, 4);
    EXPECT_EQ(inhalt.m_AnzahlWiderstand, 4);
    // The lines the page explains: the comment lines are skipped, not read as points.
    EXPECT_DOUBLE_EQ(inhalt.m_Kontur1[3].y, 0.09);
    EXPECT_DOUBLE_EQ(inhalt.m_Auftrieb[1].x, -10.0);
    EXPECT_DOUBLE_EQ(inhalt.m_Widerstand[4].y, 0.15);
}

} // namespace
