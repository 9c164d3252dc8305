/*
 * Turns a picked path into a name the profile field can hold, trying the path relative to the
 * design's folder first and the bare file name, with the file copied there, second. The user is
 * asked before the copy and again before a different file is replaced; a refusal or a failed copy
 * comes back as nullopt, and then nothing is stored. UebernimmProfil puts the name among the
 * values filled from the record and stores them like a confirmed data sheet.
 */
#include "doc/Profilwahl.h"

#include "doc/RuvekDoc.h"
#include "platform/Ausgabetor.h"
#include "platform/Dateizugriff.h"
#include "platform/Meldung.h"
#include "platform/Text.h"
#include "platform/Textdatei.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// An empty name fails too: lexically_relative yields one when only one of the two paths is
// absolute, and the choice then goes on to the copy.
bool Passt(const std::string& name) {
    return !name.empty() && Utf8Laenge(name) <= kProfilDateiZeichen;
}

// Copies quelle to ziel through the guarded writer, asking before another file is replaced.
// False when nothing was copied and the field must stay (declined, or the reason was shown).
bool KopiereProfil(const fs::path& quelle, const fs::path& ziel) {
    std::error_code fehler;
    // The folder's file can be the picked one under another path, such as through a link; it then
    // needs no copy.
    if (DieselbeDatei(quelle.string(), ziel.string())) {
        return true;
    }
    std::string inhalt;
    std::string grund;
    if (!LeseTextdatei(quelle.string(), inhalt, grund)) {
        ZeigeMeldung(grund, Knoepfe::OK);
        return false;
    }
    // A target that cannot be read counts as different, so the question is still asked.
    if (fs::exists(ziel, fehler)) {
        std::string vorhanden;
        std::string egal;
        if (LeseTextdatei(ziel.string(), vorhanden, egal) && vorhanden == inhalt) {
            return true; // the same profile is there already
        }
        const std::string frage = "Im Ordner des Entwurfs gibt es schon eine andere Datei „" +
                                  ziel.filename().string() + "“.\nSoll sie ersetzt werden?";
        if (ZeigeMeldung(frage, Knoepfe::JaNein) != Antwort::Ja) {
            return false;
        }
    }
    // The user agreed to replace a different file; the source of the copy is never written.
    Ausgabeschutz schutz;
    schutz.m_Geschuetzt.push_back({quelle.string(), ""});
    schutz.m_Ersetzen = true;
    if (!SchreibeAusgabe(ziel.string(), schutz, inhalt, grund)) {
        ZeigeMeldung("Die Profildatei konnte nicht kopiert werden: " + ziel.string() +
                         (grund.empty() ? std::string() : "\n" + grund),
                     Knoepfe::OK);
        return false;
    }
    return true;
}

} // namespace

std::optional<std::string> ProfilnameAusWahl(const std::string& pfad, const std::string& ordner) {
    fs::path basis = fs::path(ordner).lexically_normal();
    if (!basis.has_filename()) {
        basis = basis.parent_path();
    }
    // An absolute pfad replaces basis here, a relative one is appended. With ordner /w/rad,
    // /w/profile/n.pro becomes ../profile/n.pro, 16 characters, and needs no copy.
    const fs::path datei = (basis / fs::path(pfad)).lexically_normal();
    const std::string relativ = datei.lexically_relative(basis).generic_string();
    if (Passt(relativ)) {
        return relativ;
    }
    const std::string name = datei.filename().string();
    // Checked before the copy is offered, since the copy keeps this name.
    if (!Passt(name)) {
        ZeigeMeldung("Der Name der Profildatei „" + name + "“ ist länger als " +
                         std::to_string(kProfilDateiZeichen) +
                         " Zeichen.\nBitte benennen Sie die Datei kürzer.",
                     Knoepfe::OK);
        return std::nullopt;
    }
    const std::string frage = "Die Profildatei „" + datei.string() +
                              "“ liegt zu weit vom Ordner des Entwurfs entfernt, um sie im "
                              "Datenblatt zu nennen (höchstens " +
                              std::to_string(kProfilDateiZeichen) +
                              " Zeichen).\nSoll sie in den Ordner des Entwurfs kopiert werden?";
    if (ZeigeMeldung(frage, Knoepfe::JaNein) != Antwort::Ja) {
        return std::nullopt;
    }
    if (!KopiereProfil(datei, basis / name)) {
        return std::nullopt;
    }
    return name;
}

bool UebernimmProfil(CRuvekDoc& dokument, const std::string& pfad) {
    const std::optional<std::string> name = ProfilnameAusWahl(pfad, Entwurfsordner(dokument));
    if (!name) {
        return false;
    }
    // Filled from the record first, so the other entries keep their values when all are stored
    // together.
    DatenblattWerte werte = DatenblattAusRadDaten(dokument.m_Daten);
    werte.m_ProfilDatei = *name;
    return SpeichereDatenblatt(werte, dokument);
}
