// The manufacturing export: the blade table (CSV, JSON), the section sheet (DXF, SVG) and the
// solid (STEP, STL) of a design, written whole or not at all.

#include "cad/DxfAusgabe.h"
#include "cad/Volumenmodell.h"
#include "cli/Argumente.h"
#include "cli/Befehle.h"
#include "cli/Blatttabelle.h"
#include "cli/Zeichenlauf.h"

#include "doc/Datenblattwerte.h"
#include "doc/RadDaten.h"
#include "drawings/Anzeige.h"
#include "drawings/Fertigung.h"
#include "drawings/Komplettdruck.h"
#include "engine/BerechneRad.h"
#include "engine/ProfilSpeicher.h"
#include "engine/Radfabrik.h"
#include "platform/Dateizugriff.h"
#include "platform/qt/Fertigungssvg.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <system_error>

namespace {

namespace fs = std::filesystem;

const char* const kHilfeExport =
    "Aufruf: ruvek-cli export DATEI.rvk --format csv|json|dxf|svg|step|stl -o AUSGABE\n"
    "                         [--schnitte N] [--projektion] [--ueberschreiben]\n"
    "\n"
    "Gibt den Flügel für die Fertigung aus, an den Schnittmarken der Flügelzeichnung.\n"
    "  --format csv|json  Tabelle: r/R, r (m), Tiefe abgewickelt und projiziert (m),\n"
    "                     Einbauwinkel (Grad), Reynoldszahl, örtliche Schnellaufzahl\n"
    "  --format dxf|svg   jeder Schnitt in wahrer Größe (mm) auf eigener Ebene mit Sehne,\n"
    "                     Rotorebene und Beschriftung, dazu der Grundriss\n"
    "  --format step      der Flügel als ein geschlossener Körper (AP214, mm)\n"
    "  --format stl       derselbe Körper als Dreiecksnetz (binär, Sehnenfehler 0.05 mm)\n"
    "  --schnitte N       N gleiche Abstände von der Nabe zur Spitze (1 bis 1000)\n"
    "                     statt der Schnittanzahl des Entwurfs (step, stl: bis 99)\n"
    "  --projektion       Grundriss mit der projizierten Tiefe\n"
    "  --ueberschreiben   ersetzt eine vorhandene Datei AUSGABE\n"
    "Nie in den Entwurf oder seine Profildatei.\n";

constexpr std::array<const char*, 6> kFormate = {"csv", "json", "dxf", "svg", "step", "stl"};

int FalscherAufruf(CliLauf& lauf, const std::string& grund) {
    lauf.fehler += grund + "\n\n" + kHilfeExport;
    return kFalscherAufruf;
}

int Unbrauchbar(CliLauf& lauf, const std::string& grund) {
    lauf.fehler += grund + "\n";
    return kUnbrauchbar;
}

// Whether two names reach the same file: the same device and inode when both exist, else the
// same path once "." and ".." are resolved.
bool DieselbeDatei(const std::string& a, const std::string& b) {
    struct stat sa {};
    struct stat sb {};
    if (::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0) {
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    }
    std::error_code e1;
    std::error_code e2;
    const fs::path pa = fs::weakly_canonical(fs::absolute(a, e1), e1);
    const fs::path pb = fs::weakly_canonical(fs::absolute(b, e2), e2);
    return !e1 && !e2 && pa == pb;
}

// Why the target must not be written; empty when it may.
std::string Zielhindernis(const std::string& ziel, const std::string& entwurf,
                          const CRuvekDoc& dokument, bool ueberschreiben) {
    const std::string kopf = "Die Datei " + ziel + " wird nicht geschrieben.\n";
    if (DieselbeDatei(ziel, entwurf)) {
        return kopf + "Das ist die Datei des geöffneten Entwurfs.";
    }
    // The profile the engine reads: beside the design first, else in the working folder.
    const std::string profil = ProfilDateiName(dokument.m_Daten);
    if (!profil.empty() && (DieselbeDatei(ziel, profil) ||
                            DieselbeDatei(ziel, ProfilPfad(profil, Entwurfsordner(dokument))))) {
        return kopf + "Das ist die Profildatei des Entwurfs.";
    }
    const Speicherziel art = PruefeSpeicherziel(ziel);
    if (!IstErsetzbar(art)) {
        return kopf + GrundFuerSpeicherziel(art);
    }
    if (art == Speicherziel::Datei && !ueberschreiben) {
        return kopf + "Die Datei gibt es schon; sie wird nicht überschrieben.\n"
                      "Mit --ueberschreiben wird sie ersetzt.";
    }
    return {};
}

// The two engines of the export: true size for the geometry, the data sheet's for the
// Reynolds number.
struct Motoren {
    explicit Motoren(const Ausgabeziel& ziel)
        : m_FlaecheWahr(Probeflaeche(ziel)), m_FlaecheRotor(Probeflaeche(ziel)) {}
    CAufzeichnungsDC m_FlaecheWahr;
    CAufzeichnungsDC m_FlaecheRotor;
    std::unique_ptr<CBerechneRad> m_Wahr;
    std::unique_ptr<CBerechneRad> m_Rotor;
};

std::unique_ptr<Motoren> ErzeugeMotoren(Zeichenlauf& zl) {
    auto m = std::make_unique<Motoren>(zl.m_Ziel);
    zl.Zeige(kAnzeigeSchnitt);
    m->m_Wahr = ErzeugeRad(zl.Umgebung(m->m_FlaecheWahr));
    zl.Zeige(kAnzeigeRad);
    m->m_Rotor = ErzeugeRad(zl.Umgebung(m->m_FlaecheRotor));
    return m;
}

// The relative radii of the stations.
std::vector<double> Lagen(const CBerechneRad& rad, std::optional<int> schnitte) {
    const std::vector<double> radien =
        schnitte ? Stationsradien(rad.m_Radius, rad.m_Daten->m_Nabe, *schnitte)
                 : Schnittradien(rad);
    std::vector<double> lagen;
    lagen.reserve(radien.size());
    for (double r : radien) {
        lagen.push_back(r / rad.m_Radius);
    }
    return lagen;
}

// A file made by a writer that takes a path, in a folder of its own that is removed again.
class Arbeitsordner {
public:
    Arbeitsordner() {
        std::string muster = (fs::temp_directory_path(m_Fehler) / "ruvek_export_XXXXXX").string();
        if (!m_Fehler && ::mkdtemp(muster.data()) != nullptr) {
            m_Ordner = muster;
        }
    }
    Arbeitsordner(const Arbeitsordner&) = delete;
    Arbeitsordner& operator=(const Arbeitsordner&) = delete;
    ~Arbeitsordner() {
        if (!m_Ordner.empty()) {
            fs::remove_all(m_Ordner, m_Fehler);
        }
    }
    bool Gut() const { return !m_Ordner.empty(); }
    std::string Datei(const char* name) const { return (m_Ordner / name).string(); }

private:
    fs::path m_Ordner;
    std::error_code m_Fehler;
};

bool LeseGanz(const std::string& pfad, std::string& inhalt) {
    std::ifstream f(pfad, std::ios::binary);
    inhalt.assign(std::istreambuf_iterator<char>(f), {});
    return f.good() || f.eof();
}

// The bytes of a writer that takes a path, made in a folder of its own; false with a German
// reason (the writer's, else grund as given).
bool UeberDatei(const std::function<bool(const std::string&, std::string&)>& schreibe,
                std::string& inhalt, std::string& grund) {
    Arbeitsordner ordner;
    if (!ordner.Gut()) {
        grund = "Für die Ausgabe ist kein temporärer Ordner verfügbar.";
        return false;
    }
    const std::string datei = ordner.Datei("ausgabe");
    return schreibe(datei, grund) && LeseGanz(datei, inhalt);
}

// The file's bytes, or false with a German reason.
bool Erzeuge(const std::string& format, Motoren& m, const std::vector<double>& lagen,
             int projektion, std::string& inhalt, std::string& grund) {
    CBerechneRad& wahr = *m.m_Wahr;
    CBerechneRad& rotor = *m.m_Rotor;
    if (format == "csv" || format == "json") {
        std::vector<Blattstation> stationen;
        for (double lage : lagen) {
            stationen.push_back(Station(wahr, rotor, lage));
        }
        inhalt = format == "csv" ? BlatttabelleCsv(stationen) : BlatttabelleJson(stationen);
        return true;
    }
    if (format == "svg" || format == "dxf") {
        const Fertigungsblatt blatt = LegeFertigungsblattAn(wahr, rotor, lagen, projektion);
        if (format == "svg") {
            inhalt = FertigungsSvg(blatt);
            grund = "Das SVG-Bild kann nicht erzeugt werden.";
            return !inhalt.empty();
        }
        grund = "Die DXF-Datei kann nicht erzeugt werden.";
        return UeberDatei(
            [&](const std::string& datei, std::string&) { return SchreibeDxf(blatt, datei); },
            inhalt, grund);
    }
    // The solid takes the sections where they are on the blade, not spread on a sheet.
    std::vector<Fertigungsschnitt> schnitte;
    for (double lage : lagen) {
        schnitte.push_back(Schnittgeometrie(wahr, rotor, lage));
    }
    const Volumenmodell modell = BaueVolumenmodell(schnitte, grund);
    if (!modell.Gut()) {
        return false;
    }
    return UeberDatei(
        [&](const std::string& datei, std::string& warum) {
            return format == "step" ? SchreibeStep(modell, datei, warum)
                                    : SchreibeStl(modell, datei, kStlSehnenfehlerMm, warum);
        },
        inhalt, grund);
}

struct Auftrag {
    std::string m_Entwurf;
    std::string m_Format;
    std::string m_Ziel;
    std::optional<int> m_Schnitte;
    bool m_Projektion = false;
    bool m_Ueberschreiben = false;
};

// The options, or kFalscherAufruf with its message.
int LeseAuftrag(Argumente& a, Auftrag& auftrag, CliLauf& lauf) {
    if (!a.Gut()) {
        return FalscherAufruf(lauf, a.Fehler());
    }
    if (a.Positionen().size() != 1) {
        return FalscherAufruf(lauf, "Es muss genau eine Entwurfsdatei angegeben werden.");
    }
    auftrag.m_Entwurf = a.Positionen()[0];
    auftrag.m_Format = a.Hat("format") ? a.Werte("format")[0] : std::string();
    if (std::find(kFormate.begin(), kFormate.end(), auftrag.m_Format) == kFormate.end()) {
        return FalscherAufruf(lauf, "Mit --format ist csv, json, dxf, svg, step oder stl "
                                    "anzugeben.");
    }
    if (!a.Hat("o") || a.Werte("o")[0].empty()) {
        return FalscherAufruf(lauf, "Mit -o ist die Ausgabedatei anzugeben.");
    }
    auftrag.m_Ziel = a.Werte("o")[0];
    if (a.Hat("schnitte")) {
        auftrag.m_Schnitte = a.Ganzzahl("schnitte");
        if (!auftrag.m_Schnitte || *auftrag.m_Schnitte < 1 ||
            *auftrag.m_Schnitte > kMaxSchnitteKomplett) {
            return FalscherAufruf(lauf, "--schnitte muss eine ganze Zahl von 1 bis 1000 sein.");
        }
    }
    auftrag.m_Projektion = a.Hat("projektion");
    auftrag.m_Ueberschreiben = a.Hat("ueberschreiben");
    return kErfolg;
}

} // namespace

int BefehlExport(const std::vector<std::string>& args, CliLauf& lauf) {
    Argumente a(
        args, {{"o", 1}, {"format", 1}, {"schnitte", 1}, {"projektion", 0}, {"ueberschreiben", 0}});
    if (a.Hilfe()) {
        lauf.aus += kHilfeExport;
        return kErfolg;
    }
    Auftrag auftrag;
    if (int status = LeseAuftrag(a, auftrag, lauf); status != kErfolg) {
        return status;
    }
    Zeichenlauf zl;
    if (!zl.m_Dokument.DateiOeffnen(auftrag.m_Entwurf)) {
        return kUnbrauchbar;
    }
    if (auto grund = Zielhindernis(auftrag.m_Ziel, auftrag.m_Entwurf, zl.m_Dokument,
                                   auftrag.m_Ueberschreiben);
        !grund.empty()) {
        return Unbrauchbar(lauf, grund);
    }
    const std::unique_ptr<Motoren> motoren = ErzeugeMotoren(zl);
    if (!motoren->m_Wahr || !motoren->m_Rotor) {
        return Unbrauchbar(lauf, "Im Entwurf ist keine Flügelform gewählt.");
    }
    const std::vector<double> lagen = Lagen(*motoren->m_Wahr, auftrag.m_Schnitte);
    if (auto grund = Fertigungsmangel(*motoren->m_Wahr, *motoren->m_Rotor, lagen); !grund.empty()) {
        return Unbrauchbar(lauf, grund);
    }
    std::string inhalt;
    std::string grund;
    if (!Erzeuge(auftrag.m_Format, *motoren, lagen, auftrag.m_Projektion ? 1 : 0, inhalt, grund)) {
        return Unbrauchbar(lauf, grund);
    }
    if (!SchreibeAtomar(auftrag.m_Ziel, inhalt.data(), inhalt.size(), grund)) {
        return Unbrauchbar(lauf, "Die Datei " + auftrag.m_Ziel + " kann nicht geschrieben werden." +
                                     (grund.empty() ? "" : "\n" + grund));
    }
    return kErfolg;
}
