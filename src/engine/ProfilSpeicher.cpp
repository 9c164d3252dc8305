#include "engine/ProfilSpeicher.h"

#include <filesystem>

#include "engine/Profildatei.h"
#include "platform/Dateizugriff.h"
#include "platform/Meldung.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <unistd.h>
#include <utility>

std::string ProfilPfad(const std::string& name, const std::string& entwurfsordner) {
    namespace fs = std::filesystem;
    if (name.empty() || entwurfsordner.empty() || fs::path(name).is_absolute()) {
        return name;
    }
    const fs::path daneben = fs::path(entwurfsordner) / name;
    std::error_code fehler;
    // Only an existing entry counts; anything else is left to the working directory's lookup
    // and its messages.
    return fs::exists(fs::symlink_status(daneben, fehler)) ? daneben.string() : name;
}

ProfilDaten ProfilSpeicher::LeseProfil(const std::string& name, const std::string& entwurfsordner) {
    if (m_Dateiname.empty() || m_Dateiname != name) {
        // Stored before opening, so that a missing file is reported only once.
        m_Dateiname = name;
        LadeDatei(name, ProfilPfad(name, entwurfsordner));
    }
    m_Letzte.m_Kontur1 = m_Kontur1.data();
    m_Letzte.m_Kontur2 = m_Kontur2.data();
    m_Letzte.m_Auftriebspunkte = m_Auftrieb.data();
    m_Letzte.m_Widerstandspunkte = m_Widerstand.data();
    m_Letzte.m_AnzahlKontur1 = m_AnzahlKontur1;
    m_Letzte.m_AnzahlKontur2 = m_AnzahlKontur2;
    m_Letzte.m_AnzahlAuftrieb = m_AnzahlAuftrieb;
    m_Letzte.m_AnzahlWiderstand = m_AnzahlWiderstand;
    m_Letzte.m_Ersatzprofil = m_Ersatzprofil;
    return m_Letzte;
}

namespace {

void MeldeUnbrauchbar(const std::string& name, const std::string& grund) {
    ZeigeMeldung(name + ": " + grund + " – die Datei kann nicht verwendet werden.", Knoepfe::OK);
}

// Opens the profile file as the documents are opened: a FIFO, a terminal or a device would
// block the reader or never end, so anything but a regular file is refused. nullptr after the
// message.
std::FILE* OeffneProfildatei(const std::string& name, const std::string& pfad) {
    std::int64_t groesse = 0;
    int fehler = 0;
    const int fd = OeffneZumLesen(pfad, groesse, fehler);
    if (fd < 0) {
        if (fehler == EINVAL) {
            MeldeUnbrauchbar(name, "keine gewöhnliche Datei");
        } else {
            ZeigeMeldung(name + " nicht gefunden!", Knoepfe::OK);
        }
        return nullptr;
    }
    std::FILE* datei = ::fdopen(fd, "r");
    if (datei == nullptr) {
        ::close(fd);
        MeldeUnbrauchbar(name, "Fehler beim Lesen");
    }
    return datei;
}

} // namespace

void ProfilSpeicher::LadeDatei(const std::string& name, const std::string& pfad) {
    std::FILE* datei = OeffneProfildatei(name, pfad);
    if (datei == nullptr) {
        SetzeErsatzprofil();
        m_Ersatzprofil = kProfilFehlt;
        return;
    }
    Profilinhalt inhalt;
    std::string grund = LeseProfildatei(datei, inhalt);
    std::fclose(datei);
    if (!grund.empty()) {
        MeldeUnbrauchbar(name, grund);
        SetzeErsatzprofil();
        m_Ersatzprofil = kProfilUnbrauchbar;
        return;
    }
    m_Ersatzprofil = 0;
    m_AnzahlKontur1 = inhalt.m_AnzahlKontur1;
    m_AnzahlKontur2 = inhalt.m_AnzahlKontur2;
    m_AnzahlAuftrieb = inhalt.m_AnzahlAuftrieb;
    m_AnzahlWiderstand = inhalt.m_AnzahlWiderstand;
    m_Kontur1 = std::move(inhalt.m_Kontur1);
    m_Kontur2 = std::move(inhalt.m_Kontur2);
    m_Auftrieb = std::move(inhalt.m_Auftrieb);
    m_Widerstand = std::move(inhalt.m_Widerstand);
}

// A flat line along the chord, so that the drawings still show the blade's sections. The
// polars of an earlier file are dropped: they would not belong to the profile asked for.
void ProfilSpeicher::SetzeErsatzprofil() {
    const Punktfeld sehne = {{0, 0}, {0, 0}, {0.5, 0}, {1, 0}};
    m_AnzahlKontur1 = 3;
    m_AnzahlKontur2 = 3;
    m_Kontur1 = sehne;
    m_Kontur2 = sehne;
    m_AnzahlAuftrieb = 0;
    m_AnzahlWiderstand = 0;
    m_Auftrieb.assign(5, Punkt{0, 0});
    m_Widerstand.assign(5, Punkt{0, 0});
}
