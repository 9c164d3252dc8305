/*
 * Turns the texts of an airfoil coordinate file and of optional polar files into the text of a
 * profile file. ImportiereProfil runs the contour first, then the choice and extension of the
 * polars, then the comment line and the tables, and stops at the first step that returns a reason.
 * Nothing is written to disk here: text, notes and preview data go back in Importergebnis, and the
 * text is kept only when LeseProfildatei accepts it. The helpers hold no state and hand their
 * results on as strings, where an empty reason means success.
 */
#include "engine/Profilimport.h"

#include "engine/Konturaufbereitung.h"
#include "engine/Polarerweiterung.h"
#include "engine/Profildatei.h"
#include "platform/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace {

// A value with the given decimals, never "-0.000": the reader would take it, but it reads badly.
std::string Zahl(double wert, int stellen) {
    // The rounded text is tested, not wert, because a small negative value becomes zero only in
    // print: -0.0004 with 3 decimals gives "-0.000", which converts to zero and is printed again
    // as "0.000".
    std::string text = Formatiere("%.*f", stellen, wert);
    if (ZahlAusText(text.c_str(), nullptr) == 0) {
        text = Formatiere("%.*f", stellen, 0.0);
    }
    return text;
}

std::string Dateiname(const std::string& pfad) {
    const std::size_t schraeg = pfad.find_last_of('/');
    std::string name = schraeg == std::string::npos ? pfad : pfad.substr(schraeg + 1);
    std::string ascii;
    // Only printable ASCII is kept. A line break in a file name would end the comment line early,
    // and with one byte per character Kommentar can cut the source at any position without
    // splitting a UTF-8 character.
    for (char z : name) {
        if (z >= ' ' && z <= '~') {
            ascii += z;
        }
    }
    return ascii;
}

// The longest start of name that ends at a word boundary and fits platz characters; a
// parenthesis that would be left open is dropped with what follows it. A first word longer
// than platz is cut (there is no boundary to cut at).
std::string NameBis(const std::string& name, std::size_t platz) {
    std::string kurz;
    std::size_t anfang = 0;
    // Each pass extends kurz by one word while its end still fits. "NACA 2412 (mod A)" with platz
    // 15 has word ends at 4, 9, 14 and 17, so kurz becomes "NACA 2412 (mod"; the parenthesis at 10
    // is still open, and the cut there and the trimming leave "NACA 2412".
    while (anfang < name.size()) {
        std::size_t ende = name.find(' ', anfang);
        if (ende == std::string::npos) {
            ende = name.size();
        }
        if (ende > platz) {
            break;
        }
        kurz = name.substr(0, ende);
        anfang = ende + 1;
    }
    if (kurz.empty()) {
        kurz = name.substr(0, platz);
    }
    int offen = 0;
    std::size_t letzteOffene = std::string::npos;
    for (std::size_t i = 0; i < kurz.size(); ++i) {
        if (kurz[i] == '(') {
            ++offen;
            letzteOffene = i;
        } else if (kurz[i] == ')' && offen > 0) {
            --offen;
        }
    }
    if (offen > 0) {
        kurz = kurz.substr(0, letzteOffene);
    }
    while (!kurz.empty() && kurz.back() == ' ') {
        kurz.pop_back();
    }
    return kurz;
}

// The shortest name part kept before the source is shortened for it.
constexpr std::size_t kNameMindestens = 12;

std::string Kommentar(const std::string& name, const std::string& quelle, const Polarwahl* wahl,
                      const ErweitertePolare* polare, double cwMax) {
    std::string rest;
    if (wahl == nullptr) {
        rest = ", Kontur ohne Polaren";
    } else {
        rest = " Re=" + ReText(wahl->m_Re) + " Ncrit=" +
               (std::isnan(wahl->m_Ncrit) ? std::string("?") : Formatiere("%g", wahl->m_Ncrit));
        // An assumed stall angle takes the place of the words about 90 degrees, so the file itself
        // records that this end of the polar was not measured up to stall.
        if (polare != nullptr && polare->m_StallNegativAngenommen) {
            rest += ", Viterna cDmax " + Formatiere("%.2f", cwMax) + ", Stall " +
                    Formatiere("%.1f", polare->m_StallNegativ.m_Alpha) + " angenommen";
        } else {
            rest += ", Viterna bis +-90 Grad cDmax " + Formatiere("%.2f", cwMax);
        }
    }
    const std::string ganzerName = name.empty() ? std::string("Profil") : name;
    // "* " before the name, "," after it, " " before the source.
    const std::size_t rahmen = 4;
    // The room left for name and source together. The comparison comes first because the sizes are
    // unsigned and the subtraction would wrap. Without polars rest has 21 characters, so platz is
    // 75 - 21 - 4 = 50; a source of 24 then leaves 26 for the name.
    const std::size_t platz =
        kKommentarMax > rest.size() + rahmen ? kKommentarMax - rest.size() - rahmen : 0;
    std::string q = quelle.substr(0, 24);
    const std::size_t fuerName = std::min(ganzerName.size(), kNameMindestens);
    // The source gives way before the name does, but is dropped when fewer than 5 characters of it
    // would remain. With a name of 12 or more and a source of 24, platz 30 shortens the source to
    // 18 and platz 16 removes it.
    if (q.size() + fuerName > platz) {
        q = platz > fuerName + 4 ? q.substr(0, platz - fuerName) : std::string();
    }
    std::string kopf = "* " + NameBis(ganzerName, platz - std::min(platz, q.size()));
    if (!q.empty()) {
        // Without a source the comma after the name is still needed before " Re=", while the text
        // for a contour without polars brings its own.
        kopf += ", " + q;
    } else if (rest.front() != ',') {
        kopf += ",";
    }
    // Cuts only when rest alone leaves no room (platz 0); otherwise the parts already add up to at
    // most kKommentarMax.
    return (kopf + rest).substr(0, kKommentarMax);
}

std::string Profiltext(const std::string& kommentar, const Profilkontur& kontur,
                       const ErweitertePolare* polare) {
    std::string text = kommentar + "\n";
    // LeseAnzahl finds each count by its letter and skips the one character after it. Without c
    // and d it takes both polar counts as 0, which is how a file without polars is marked.
    text += Formatiere("a=%zu b=%zu", kontur.m_Oben.size(), kontur.m_Unten.size());
    if (polare != nullptr) {
        text += Formatiere(" c=%zu d=%zu", polare->m_Punkte.size(), polare->m_Punkte.size());
    }
    text += "\n";
    // The reader has no section marks and assigns lines by count alone, so the order must stay
    // upper side, lower side, lift, drag, matching a, b, c, d.
    for (const auto* seite : {&kontur.m_Oben, &kontur.m_Unten}) {
        for (const Punkt& p : *seite) {
            text += Zahl(p.x, 6) + "   " + Zahl(p.y, 6) + "\n";
        }
    }
    if (polare != nullptr) {
        for (const Polarpunkt& p : polare->m_Punkte) {
            text += Zahl(p.m_Alpha, 3) + "   " + Zahl(p.m_Ca, 4) + "\n";
        }
        for (const Polarpunkt& p : polare->m_Punkte) {
            text += Zahl(p.m_Alpha, 3) + "   " + Zahl(p.m_Cw, 5) + "\n";
        }
    }
    return text;
}

std::string Normierungshinweis(const Profilkontur& k) {
    return Formatiere("Die Kontur war nicht auf die Sehne normiert: Vorderkante bei (%.6g, "
                      "%.6g), Sehnenlänge %.6g, um %.4g Grad gedreht und auf Sehnenlänge 1 "
                      "gebracht",
                      k.m_Vorderkante.x, k.m_Vorderkante.y, k.m_Sehne, k.m_Drehung);
}

// A file kept in its own frame whose chord is not the line to its leading edge.
std::string Sehnenhinweis(const Profilkontur& k) {
    // One deviation over its limit is enough for the note. A normalised contour gets
    // Normierungshinweis instead, so the two notes never appear together.
    if (k.m_Normiert || (k.m_SehnenVersatz <= kSehnenversatzGrenze &&
                         std::fabs(k.m_SehnenWinkel) <= kSehnenwinkelGrenze)) {
        return {};
    }
    return Formatiere("Die Sehne der Datei weicht von der Linie Vorderkante–Hinterkante ab "
                      "(Vorderkante: der von der Hinterkante fernste Punkt, Zeile %d) um %.2g "
                      "der Sehne und %.3g Grad; die Kontur bleibt im Rahmen der Datei",
                      k.m_VorderkantenZeile, k.m_SehnenVersatz, k.m_SehnenWinkel);
}

// The written text must be one the program's own profile reader takes: whatever it refuses,
// the import refuses before a file is written.
std::string PruefeRueckgelesen(const std::string& text) {
    // fmemopen takes a writable buffer, hence the copy, which must live until the stream is
    // closed. Reading the finished text also checks the values as rounded by Zahl, where points
    // that were distinct before may coincide.
    std::string kopie = text;
    std::FILE* f = ::fmemopen(kopie.data(), kopie.size(), "r");
    if (f == nullptr) {
        return "Die Profildatei kann nicht geprüft werden";
    }
    Profilinhalt inhalt;
    const std::string grund = LeseProfildatei(f, inhalt);
    std::fclose(f);
    return grund.empty() ? "" : "Die erzeugte Profildatei wäre unbrauchbar: " + grund;
}

std::string Fertig(Importergebnis& ergebnis, const std::string& kdatei) {
    if (std::string grund = PruefeRueckgelesen(ergebnis.m_Profiltext); !grund.empty()) {
        // Cleared so that a refused text cannot be written by the caller; notes, contour and polar
        // stay in ergebnis.
        ergebnis.m_Profiltext.clear();
        return kdatei + ": " + grund;
    }
    return "";
}

} // namespace

Ausgabeschutz SchutzDerEingaben(const Importauftrag& auftrag, bool ersetzen) {
    Ausgabeschutz schutz;
    schutz.m_Ersetzen = ersetzen;
    // The names go in whole, unlike in the comment line: reduced to their last part they would
    // point to files in another folder.
    schutz.m_Geschuetzt.push_back({auftrag.m_Koordinatendatei, {}});
    for (const auto& polare : auftrag.m_Polaren) {
        schutz.m_Geschuetzt.push_back({polare.first, {}});
    }
    return schutz;
}

std::string ImportiereProfil(const Importauftrag& auftrag, Importergebnis& ergebnis) {
    // Drops what an earlier import left. The text is set only just before Fertig, so m_Profiltext
    // is empty after every failure.
    ergebnis = Importergebnis{};
    const std::string& kdatei = auftrag.m_Koordinatendatei;
    Koordinaten koordinaten;
    std::string grund = LeseKoordinaten(auftrag.m_Koordinaten, koordinaten);
    Profilkontur kontur;
    if (grund.empty()) {
        grund = BereiteKonturAuf(koordinaten, auftrag.m_PunkteJeSeite, kontur, auftrag.m_Sehne);
    }
    if (!grund.empty()) {
        return kdatei + ": " + grund;
    }
    if (kontur.m_Normiert) {
        ergebnis.m_Hinweise.push_back(Normierungshinweis(kontur));
    }
    if (std::string hinweis = Sehnenhinweis(kontur); !hinweis.empty()) {
        ergebnis.m_Hinweise.push_back(std::move(hinweis));
    }
    // Stored before the polars are read, so the contour is there for a preview even when a polar
    // file then stops the import.
    ergebnis.m_Kontur = kontur;
    // The default aspect ratio of 10 gives 1.11 + 0.18 = 1.29. Without polars the value is passed
    // on but does not appear in the text.
    const double cwMax = GroessterWiderstand(auftrag.m_Seitenverhaeltnis);
    if (auftrag.m_Polaren.empty()) {
        ergebnis.m_Profiltext =
            Profiltext(Kommentar(koordinaten.m_Name, Dateiname(kdatei), nullptr, nullptr, cwMax),
                       kontur, nullptr);
        return Fertig(ergebnis, kdatei);
    }
    // One list for all files, so that WaehlePolare chooses among the blocks of all of them
    // together.
    std::vector<Polarblock> bloecke;
    for (const auto& [datei, text] : auftrag.m_Polaren) {
        if (grund = LesePolardatei(text, datei, bloecke); !grund.empty()) {
            return datei + ": " + grund;
        }
    }
    Polarwahl wahl;
    if (grund = WaehlePolare(bloecke, auftrag.m_Re, wahl); !grund.empty()) {
        // The choice concerns all polar files together, so the first one stands for them in the
        // message.
        return auftrag.m_Polaren.front().first + ": " + grund;
    }
    if (!wahl.m_Hinweis.empty()) {
        ergebnis.m_Hinweise.push_back(wahl.m_Hinweis);
    }
    ErweitertePolare polare;
    if (grund = ErweiterePolare(wahl.m_Zeilen, cwMax, polare); !grund.empty()) {
        // The rows of one Reynolds number may come from several files: name the one of the row.
        std::string datei = auftrag.m_Polaren.front().first;
        for (const Polarblock& b : bloecke) {
            if (b.m_Re == wahl.m_Re && !b.m_Zeilen.empty()) {
                datei = b.m_Datei;
            }
        }
        return datei + ": " + grund;
    }
    ergebnis.m_Hinweise.insert(ergebnis.m_Hinweise.end(), polare.m_Hinweise.begin(),
                               polare.m_Hinweise.end());
    // With polars the comment line names the first polar file as the source, not the coordinate
    // file.
    std::string quelle = Dateiname(auftrag.m_Polaren.front().first);
    ergebnis.m_Profiltext =
        Profiltext(Kommentar(koordinaten.m_Name, quelle, &wahl, &polare, cwMax), kontur, &polare);
    // Moved only after Profiltext has read the points through the pointer; moving earlier would
    // write empty polars.
    ergebnis.m_Polare = std::move(polare);
    return Fertig(ergebnis, kdatei);
}
