/*
 * Takes a requested section export from the order to its recorded outcome.
 * ExportiereAusstehendenSchnitt attaches an order to the engine and lets it draw; the drawing
 * hands its collected lines to SchreibeSchnittexport or its reason to VerwerfeSchnittexport. Both
 * finish in Beende, which stores the outcome in the attached order and shows the reason. An
 * existing file is first checked against the protected files and for its kind, and only then does
 * the caller's rule decide.
 */
#include "drawings/Schnittexport.h"

#include "doc/RadDaten.h"
#include "drawings/Anzeige.h"
#include "engine/BerechneRad.h"
#include "engine/ProfilSpeicher.h"
#include "platform/Ausgabetor.h"
#include "platform/Dateizugriff.h"
#include "platform/Meldung.h"
#include "platform/Rueckmeldung.h"

#include <sys/stat.h>

#include <cstdint>
#include <vector>

namespace {

const char* const kOhneName = "Für die Profildaten ist kein Dateiname angegeben.";

// The message of a request that ends without a file: which file, then why.
std::string Nachricht(const std::string& name, const std::string& grund) {
    const std::string kopf =
        name.empty() ? std::string("Die Profildaten wurden nicht gespeichert.")
                     : "Die Profildaten wurden nicht in die Datei " + name + " gespeichert.";
    return grund.empty() ? kopf : kopf + "\n" + grund;
}

// Without an attached order the outcome goes into a local one and is dropped, so that only the
// message remains. An empty grund shows no message, which serves both success and a user who has
// just declined.
void Beende(CBerechneRad& rad, Exportergebnis ergebnis, const std::string& grund) {
    Schnittexport ohne;
    Schnittexport& auftrag = rad.m_Schnittexport != nullptr ? *rad.m_Schnittexport : ohne;
    auftrag.m_Ergebnis = ergebnis;
    auftrag.m_Grund = grund;
    if (!grund.empty()) {
        ZeigeMeldung(grund, Knoepfe::OK);
    }
}

// Why an existing file must not or need not be replaced; empty when it may be.
std::string Hindernis(const CBerechneRad& rad, const std::string& name, const struct stat& st,
                      Exportergebnis& ergebnis) {
    // ergebnis is set ahead of each group of checks, so it fits whichever reason is returned; with
    // an empty return it has no meaning. The protected files come first, so that they are reported
    // as Geschuetzt whatever else is wrong.
    ergebnis = Exportergebnis::Geschuetzt;
    if (std::string grund = GeschuetzteDatei(name, rad.m_Dokumentpfad,
                                             ProfilDateiName(*rad.m_Daten), rad.m_Entwurfsordner);
        !grund.empty()) {
        return grund;
    }
    ergebnis = Exportergebnis::Fehlgeschlagen;
    // st comes from stat, which follows links: a link is judged by what it points to.
    if (S_ISDIR(st.st_mode)) {
        return "An dieser Stelle steht ein Ordner.";
    }
    // A device or a pipe is never renamed away.
    if (!S_ISREG(st.st_mode)) {
        return "Das ist keine gewöhnliche Datei.";
    }
    return {};
}

// The question of the rule Fragen: true when the user agrees to replace the file.
bool ErsetzenBestaetigt(const std::string& name) {
    return ZeigeMeldung("Die Datei " + name +
                            " gibt es schon.\nSoll sie durch die Profildaten ersetzt werden?",
                        Knoepfe::JaNein) == Antwort::Ja;
}

} // namespace

Ausgabeschutz SchutzDesEntwurfs(const std::string& entwurfspfad, const std::string& profilname,
                                const std::string& entwurfsordner, bool ersetzen) {
    Ausgabeschutz schutz;
    schutz.m_Ersetzen = ersetzen;
    // The order matters to GeschuetzteDatei, which gives the reason of the first entry that
    // matches. The profile stands here twice, as the resolved path and as the bare name.
    schutz.m_Geschuetzt = {
        {entwurfspfad, "Das ist die Datei des geöffneten Entwurfs."},
        {ProfilPfad(profilname, entwurfsordner), "Das ist die Profildatei des Entwurfs."},
        {profilname, "Das ist die Profildatei des Entwurfs."},
    };
    return schutz;
}

std::string GeschuetzteDatei(const std::string& ziel, const std::string& entwurfspfad,
                             const std::string& profilname, const std::string& entwurfsordner) {
    // Only the list is used here, so ersetzen keeps its default.
    for (const Geschuetzt& g :
         SchutzDesEntwurfs(entwurfspfad, profilname, entwurfsordner).m_Geschuetzt) {
        if (DieselbeDatei(ziel, g.m_Pfad)) {
            return g.m_Grund;
        }
    }
    return {};
}

// ZeichneSchnitt has already cleared m_SchnittSpeichern when it calls this, so every return here
// ends the request for good and must pass through Beende first.
void SchreibeSchnittexport(CBerechneRad& rad, const std::string& inhalt) {
    const VorhandeneDatei regel = rad.m_Schnittexport != nullptr ? rad.m_Schnittexport->m_Vorhandene
                                                                 : VorhandeneDatei::Fragen;
    const std::string name = SchnittDateiName(*rad.m_Daten);
    if (name.empty()) {
        Beende(rad, Exportergebnis::Fehlgeschlagen, Nachricht(name, kOhneName));
        return;
    }
    struct stat st {};
    // Any failure of stat counts as no file there; what is really wrong with the path then shows
    // when the write fails.
    const bool vorhanden = ::stat(name.c_str(), &st) == 0;
    if (vorhanden) {
        Exportergebnis ergebnis = Exportergebnis::Fehlgeschlagen;
        const std::string grund = Hindernis(rad, name, st, ergebnis);
        if (!grund.empty()) {
            Beende(rad, ergebnis, Nachricht(name, grund));
            return;
        }
        // Comes after Hindernis, so a protected file gives Geschuetzt even under the rule Nie, and
        // the user is never asked about a file that could not be replaced anyway.
        if (regel == VorhandeneDatei::Nie) {
            Beende(rad, Exportergebnis::Abgelehnt,
                   Nachricht(name, "Die Datei gibt es schon; sie wird nicht überschrieben."));
            return;
        }
        if (regel == VorhandeneDatei::Fragen && !ErsetzenBestaetigt(name)) {
            Beende(rad, Exportergebnis::Abgelehnt, ""); // the user said no: nothing to add
            return;
        }
    }
    std::string grund;
    // Replacing is allowed by now, since each refusal has returned above. The protected paths
    // still go along to the write.
    const Ausgabeschutz schutz = SchutzDesEntwurfs(
        rad.m_Dokumentpfad, ProfilDateiName(*rad.m_Daten), rad.m_Entwurfsordner, true);
    if (!SchreibeAusgabe(name, schutz, inhalt, grund)) {
        if (grund.empty()) {
            grund = "Die Datei kann nicht geschrieben werden.";
        }
        if (vorhanden) {
            grund += "\nDie vorhandene Datei bleibt unverändert.";
        }
        Beende(rad, Exportergebnis::Fehlgeschlagen, Nachricht(name, grund));
        return;
    }
    // The empty reason keeps Beende silent; success is reported by ZeigeRueckmeldung instead of a
    // message to confirm.
    Beende(rad, Exportergebnis::Geschrieben, "");
    ZeigeRueckmeldung("Schnittdaten geschrieben: " + VollerPfad(name));
}

void VerwerfeSchnittexport(CBerechneRad& rad, const std::string& grund) {
    // A request left standing would make the next section drawn export itself.
    rad.m_Daten->m_SchnittSpeichern = 0;
    Beende(rad, Exportergebnis::KeinSchnitt, Nachricht(SchnittDateiName(*rad.m_Daten), grund));
}

Schnittexport ExportiereAusstehendenSchnitt(CBerechneRad& rad, int anzeige, VorhandeneDatei regel) {
    Schnittexport auftrag;
    auftrag.m_Vorhandene = regel;
    // The order goes back untouched, with the KeinAuftrag it was created with.
    if (rad.m_Daten->m_SchnittSpeichern == 0) {
        return auftrag;
    }
    // auftrag lives only in this call, so the engine must get its former pointer back before the
    // return.
    Schnittexport* vorher = rad.m_Schnittexport;
    rad.m_Schnittexport = &auftrag;
    // Only these displays draw sections; the blade exports the first one it draws.
    if (anzeige == kAnzeigeSchnitt) {
        rad.ZeichneFluegelschnitt();
    } else if (anzeige == kAnzeigeFluegel) {
        rad.ZeichneFluegel();
    }
    // ZeichneSchnitt clears the flag however its section ends, so a flag still set means that no
    // section was reached. For the same reason only the first section of a blade is exported.
    if (rad.m_Daten->m_SchnittSpeichern != 0) {
        VerwerfeSchnittexport(rad, "Die gewählte Anzeige zeichnet keinen Schnitt.");
    }
    rad.m_Schnittexport = vorher;
    return auftrag;
}
