// The manufacturing export: the blade table (CSV, JSON), the section sheet (DXF, SVG) and the
// solid (STEP, STL) of a design, written whole or not at all.

#include "cli/Argumente.h"
#include "cli/Befehle.h"
#include "cli/Zeichenlauf.h"
#include "fertigung/Fertigungsdatei.h"
#include "fertigung/Fertigungsformat.h"

#include "drawings/Komplettdruck.h"
#include "platform/Dateizugriff.h"

#include <optional>

namespace {

// Put together on each call and not kept as a constant like the help of other commands, because
// the format names come from Formatnamen. A new format then appears in the first line by itself,
// but its description below must be added by hand.
std::string HilfeExport() {
    return "Aufruf: ruvek-cli export DATEI.rvk --format " + Formatnamen("|", "|") +
           " -o AUSGABE\n"
           "                         [--schnitte N] [--projektion] [--ueberschreiben] "
           "[--schablonen]\n"
           "                         [--wurzel DURCHMESSER_MM LAENGE_MM [--uebergang MM]]\n"
           "\n"
           "Gibt den Flügel für die Fertigung aus, an den Schnittmarken der Flügelzeichnung.\n"
           "  --format csv|json  Tabelle: r/R, r (m), Tiefe abgewickelt und projiziert (m),\n"
           "                     Einbauwinkel (Grad), Reynoldszahl, örtliche Schnellaufzahl\n"
           "  --format dxf|svg   jeder Schnitt in wahrer Größe (mm) auf eigener Ebene mit Sehne,\n"
           "                     Rotorebene und Beschriftung, dazu der Grundriss\n"
           "  --format step      der Flügel als ein geschlossener Körper (AP214, mm), durch die\n"
           "                     Schnitte und so viele Zwischenschnitte, dass Tiefe und\n"
           "                     Einbauwinkel zwischen ihnen gerade verlaufen (Tiefe auf 1 %)\n"
           "  --format stl       derselbe Körper als Dreiecksnetz (binär, Sehnenfehler 0.05 mm,\n"
           "                     über 2.5 m Ausdehnung 2e-5 davon)\n"
           "  --schnitte N       N gleiche Abstände von der Nabe zur Spitze (1 bis 1000)\n"
           "                     statt der Schnittanzahl des Entwurfs (step, stl: bis 99)\n"
           "  --projektion       Grundriss mit der projizierten Tiefe\n"
           "  --schablonen       (dxf, svg) dazu je Schnitt eine Negativschablone zum Anlegen an\n"
           "                     den fertigen Flügel: der Schnitt aus einem Rechteck geschnitten,\n"
           "                     20 mm länger als die Sehne, mit r/R beschriftet, unter dem "
           "Grundriss\n"
           "  --wurzel D L       (step, stl) ein runder Wurzelzapfen zum Einspannen: Durchmesser "
           "D\n"
           "                     und Länge L in mm auf der Drehachse des Blatts (Mitte der Sehne "
           "an\n"
           "                     der Nabe) von der Nabe nach innen, gerade übergehend in den "
           "Schnitt\n"
           "                     --uebergang MM außerhalb der Nabe (Vorgabe 10 % der "
           "Flügellänge);\n"
           "                     ein Körper mit dem Flügel\n"
           "  --ueberschreiben   ersetzt eine vorhandene Datei AUSGABE\n"
           "Nie in den Entwurf oder seine Profildatei.\n";
}

// For mistakes in the call: the reason, then the whole help. The return value lets the reading
// functions report and leave in one statement.
int FalscherAufruf(CliLauf& lauf, const std::string& grund) {
    lauf.fehler += grund + "\n\n" + HilfeExport();
    return kFalscherAufruf;
}

// For a correct call that cannot be carried out. The help is left out here, as it would not tell
// the user anything about the cause.
int Unbrauchbar(CliLauf& lauf, const std::string& grund) {
    lauf.fehler += grund + "\n";
    return kUnbrauchbar;
}

// Why the target must not be written; empty when it may.
std::string Zielhindernis(const std::string& ziel, const CRuvekDoc& dokument, bool ueberschreiben) {
    // Asked first and without regard to ueberschreiben, so the option cannot lift an obstacle
    // found here.
    if (std::string grund = Fertigungszielhindernis(ziel, dokument); !grund.empty()) {
        return grund;
    }
    // Only an existing file needs the permission; the message names the option that gives it.
    if (PruefeSpeicherziel(ziel) == Speicherziel::Datei && !ueberschreiben) {
        return "Die Datei " + ziel +
               " wird nicht geschrieben.\n"
               "Die Datei gibt es schon; sie wird nicht überschrieben.\n"
               "Mit --ueberschreiben wird sie ersetzt.";
    }
    return {};
}

// The options of one call after checking. LeseAuftrag fills it, and its content counts only if
// that returned kErfolg, because a refused call may leave it half filled.
struct Auftrag {
    std::string m_Entwurf;
    Fertigungsformat m_Format = kVorgabeFertigungsformat;
    std::string m_Ziel;
    // Empty means that the design's own number of sections is used.
    std::optional<int> m_Schnitte;
    // Empty means a blade without a root stub.
    std::optional<Wurzelmass> m_Wurzel;
    bool m_Schablonen = false;
    bool m_Projektion = false;
    bool m_Ueberschreiben = false;
};

// --wurzel D L and --uebergang MM, for the solid only.
int LeseWurzel(Argumente& a, Auftrag& auftrag, CliLauf& lauf) {
    // Must come before the next test, which returns kErfolg when --wurzel is missing and would let
    // a lone --uebergang pass unnoticed.
    if (a.Hat("uebergang") && !a.Hat("wurzel")) {
        return FalscherAufruf(lauf, "--uebergang gilt nur mit --wurzel.");
    }
    if (!a.Hat("wurzel")) {
        return kErfolg;
    }
    // Reads m_Format, so the format has to be stored before this function is called.
    if (auftrag.m_Format != Fertigungsformat::Step && auftrag.m_Format != Fertigungsformat::Stl) {
        return FalscherAufruf(lauf, "--wurzel gilt nur für step und stl.");
    }
    const auto d = a.Zahl("wurzel", 0);
    // The length is read only after a readable diameter, so testing l alone covers both values.
    const auto l = d ? a.Zahl("wurzel", 1) : std::nullopt;
    if (!l) {
        return FalscherAufruf(lauf, a.Fehler());
    }
    // The transition stays empty unless it is given: --wurzel 60 120 makes {60, 120, empty}, and
    // --uebergang 200 then sets the last member to 200. An empty one is passed on as such, so that
    // the default can be chosen where the blade length is known. Only readability is checked here,
    // not the size of the numbers.
    Wurzelmass w{*d, *l, std::nullopt};
    if (a.Hat("uebergang")) {
        const auto u = a.Zahl("uebergang");
        if (!u) {
            return FalscherAufruf(lauf, a.Fehler());
        }
        w.m_UebergangMm = *u;
    }
    // Stored only after all values could be read.
    auftrag.m_Wurzel = w;
    return kErfolg;
}

// The options, or kFalscherAufruf with its message.
int LeseAuftrag(Argumente& a, Auftrag& auftrag, CliLauf& lauf) {
    if (!a.Gut()) {
        return FalscherAufruf(lauf, a.Fehler());
    }
    if (a.Positionen().size() != 1) {
        return FalscherAufruf(lauf, "Es muss genau eine Entwurfsdatei angegeben werden.");
    }
    auftrag.m_Entwurf = a.Positionen()[0];
    // A missing --format and an unknown name both end as an empty optional and get the same
    // message, which lists the valid names.
    const std::optional<Fertigungsformat> format =
        a.Hat("format") ? FertigungsformatNamens(a.Werte("format")[0]) : std::nullopt;
    if (!format) {
        return FalscherAufruf(lauf,
                              "Mit --format ist " + Formatnamen(", ", " oder ") + " anzugeben.");
    }
    auftrag.m_Format = *format;
    // Hat() guards the access to index 0. An empty name is refused as well, as with -o "".
    if (!a.Hat("o") || a.Werte("o")[0].empty()) {
        return FalscherAufruf(lauf, "Mit -o ist die Ausgabedatei anzugeben.");
    }
    auftrag.m_Ziel = a.Werte("o")[0];
    if (a.Hat("schnitte")) {
        auftrag.m_Schnitte = a.Ganzzahl("schnitte");
        // The empty optional is tested first, so the range tests dereference a number: 1 passes, 0
        // and abc are refused. The upper limit is a constant here, but the message and the help
        // spell out 1000 and have to be changed along with it. The lower limit for step and stl
        // named in the help is not tested at this point.
        if (!auftrag.m_Schnitte || *auftrag.m_Schnitte < 1 ||
            *auftrag.m_Schnitte > kMaxSchnitteKomplett) {
            return FalscherAufruf(lauf, "--schnitte muss eine ganze Zahl von 1 bis 1000 sein.");
        }
    }
    auftrag.m_Projektion = a.Hat("projektion");
    auftrag.m_Ueberschreiben = a.Hat("ueberschreiben");
    auftrag.m_Schablonen = a.Hat("schablonen");
    // Refused and not ignored, so nobody waits for templates that a table or a solid cannot
    // contain.
    if (auftrag.m_Schablonen && auftrag.m_Format != Fertigungsformat::Dxf &&
        auftrag.m_Format != Fertigungsformat::Svg) {
        return FalscherAufruf(lauf, "--schablonen gilt nur für dxf und svg.");
    }
    // Last, because the root depends on the format stored above; its status becomes the status of
    // the whole reading.
    return LeseWurzel(a, auftrag, lauf);
}

} // namespace

int BefehlExport(const std::vector<std::string>& args, CliLauf& lauf) {
    Argumente a(args, {{"o", 1},
                       {"format", 1},
                       {"schnitte", 1},
                       {"projektion", 0},
                       {"ueberschreiben", 0},
                       {"wurzel", 2},
                       {"uebergang", 1},
                       {"schablonen", 0}});
    if (a.Hilfe()) {
        lauf.aus += HilfeExport();
        return kErfolg;
    }
    Auftrag auftrag;
    if (int status = LeseAuftrag(a, auftrag, lauf); status != kErfolg) {
        return status;
    }
    Zeichenlauf zl;
    // The design is opened before the target is checked, because the check compares the target
    // with this document.
    if (!zl.m_Dokument.DateiOeffnen(auftrag.m_Entwurf)) {
        return kUnbrauchbar;
    }
    // Checked before the geometry is computed, so a forbidden target is reported at once and
    // without the work.
    if (auto grund = Zielhindernis(auftrag.m_Ziel, zl.m_Dokument, auftrag.m_Ueberschreiben);
        !grund.empty()) {
        return Unbrauchbar(lauf, grund);
    }
    std::string inhalt;
    std::string grund;
    // The whole content is built in memory first. If that fails, the command ends here and the
    // target has not been touched.
    if (!ErzeugeFertigungsdatei(zl.m_Dokument, zl.m_Lauf,
                                {auftrag.m_Format, auftrag.m_Schnitte, auftrag.m_Projektion,
                                 auftrag.m_Wurzel, auftrag.m_Schablonen},
                                inhalt, grund)) {
        return Unbrauchbar(lauf, grund);
    }
    // The protection goes along to the writing step too, so the permission to overwrite also
    // applies there and not only in the check above.
    if (!SchreibeAusgabe(auftrag.m_Ziel, Fertigungsschutz(zl.m_Dokument, auftrag.m_Ueberschreiben),
                         inhalt, grund)) {
        // grund may be empty after a failed write; the line break is added only when a reason
        // follows.
        return Unbrauchbar(lauf, "Die Datei " + auftrag.m_Ziel + " kann nicht geschrieben werden." +
                                     (grund.empty() ? "" : "\n" + grund));
    }
    return kErfolg;
}
