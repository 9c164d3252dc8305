#include "doc/Datenblattwerte.h"

#include "doc/RuvekDoc.h"
#include "platform/Feldtext.h"
#include "platform/Meldung.h"

#include <array>
#include <filesystem>
#include <system_error>

const std::array<const char*, 15> kDatenblattMeldungen = {
    "",
    "Die Leistung darf nicht kleiner oder gleich Null sein !",
    "Die Anzahl der Flügel darf nicht kleiner oder gleich Null sein !",
    "Die Schnellaufzahl darf nicht kleiner oder gleich Null sein !",
    "Die Windgeschwindigkeit darf nicht kleiner oder gleich Null sein !",
    "Der Wirkungsgrad darf nicht kleiner oder gleich Null sein !",
    "Der örtliche Durchmesser der Nabe muß zwischen 0.0 und 1.0 liegen!",
    "Der Wert für das Feld VARIATION METHODE 3(1) muß zwischen 0.0 und 1.0 liegen !",
    "Der Wert für das Feld VARIATION METHODE 3(2) muß zwischen 0.0 und 1.0 liegen !",
    "Es wurde kein Dateiname für die Profildaten angegeben !",
    "Der Auftriebsbeiwert darf nicht kleiner oder gleich Null sein !",
    "Die Gleitzahl darf nicht kleiner oder gleich Null sein !",
    "Es wurde nicht angegeben, ob der Flügel vereinfacht oder optimal sein soll !",
    "Der Wert für das Feld EINBAUWINKEL muß zwischen 0.0 und 1.0 liegen !",
    "Der Wert für das Feld FLÜGELBREITE muß zwischen 0.0 und 1.0 liegen !",
};

namespace {

// Written as "not inside" so that a NaN, which compares false with everything, breaks the rule
// as well.
bool NichtPositiv(float x) {
    return !(x > 0.0F);
}

bool NichtAnteil(float x) {
    return !(x > 0.0F && x <= 1.0F);
}

bool MethodeGewaehlt(int vereinfachung) {
    return vereinfachung >= 0 && vereinfachung < kMethodenknoepfe;
}

} // namespace

DatenblattWerte DatenblattAusRadDaten(const RadDaten& d) {
    DatenblattWerte w;
    w.m_Anstellwinkel = VerengeAufFloat(d.m_Anstellwinkel);
    w.m_Auftriebsbeiwert = VerengeAufFloat(d.m_Auftriebsbeiwert);
    w.m_Gleitzahl = VerengeAufFloat(d.m_Gleitzahl);
    w.m_AnzahlFluegel = d.m_AnzahlFluegel;
    w.m_Schnellaufzahl = VerengeAufFloat(d.m_Schnellaufzahl);
    w.m_FluegelbreiteLin = VerengeAufFloat(d.m_FluegelbreiteLin);
    w.m_EinbauwinkelLin = VerengeAufFloat(d.m_EinbauwinkelLin);
    w.m_VariationM3a = VerengeAufFloat(d.m_VariationM3a);
    w.m_VariationM3b = VerengeAufFloat(d.m_VariationM3b);
    w.m_Nabe = VerengeAufFloat(d.m_Nabe);
    w.m_ProfilDatei = ProfilDateiName(d);
    w.m_Windgeschwindigkeit = VerengeAufFloat(d.m_Windgeschwindigkeit);
    w.m_Leistung = VerengeAufFloat(d.m_Leistung);
    w.m_Wirkungsgrad = VerengeAufFloat(d.m_Wirkungsgrad);
    // m_Methode - 1, without the overflow that the lowest value of a strange file would cause.
    w.m_Vereinfachung = d.m_Methode >= 1 && d.m_Methode <= kMethodenknoepfe ? d.m_Methode - 1 : -1;
    return w;
}

void TauscheDatenblatt(CDatenaustausch& dx, DatenblattWerte& w) {
    dx.Zahl(kFeldAnstellwinkel, w.m_Anstellwinkel);
    dx.Zahl(kFeldAuftriebsbeiwert, w.m_Auftriebsbeiwert);
    dx.Zahl(kFeldGleitzahl, w.m_Gleitzahl);
    dx.Ganzzahl(kFeldAnzahlFluegel, w.m_AnzahlFluegel);
    dx.Zahl(kFeldSchnellaufzahl, w.m_Schnellaufzahl);
    dx.Zahl(kFeldFluegelbreiteLin, w.m_FluegelbreiteLin);
    dx.Zahl(kFeldEinbauwinkelLin, w.m_EinbauwinkelLin);
    dx.Zahl(kFeldVariationM3a, w.m_VariationM3a);
    dx.Zahl(kFeldVariationM3b, w.m_VariationM3b);
    dx.Zahl(kFeldNabe, w.m_Nabe);
    dx.Name(kFeldProfilDatei, w.m_ProfilDatei, kProfilDateiZeichen);
    dx.Zahl(kFeldWindgeschwindigkeit, w.m_Windgeschwindigkeit);
    dx.Zahl(kFeldLeistung, w.m_Leistung);
    dx.Zahl(kFeldWirkungsgrad, w.m_Wirkungsgrad);
}

bool VariationAktiv(int vereinfachung) {
    return vereinfachung == 3;
}

int PruefeDatenblatt(const DatenblattWerte& w) {
    if (NichtPositiv(w.m_Auftriebsbeiwert)) {
        return 10;
    }
    if (w.m_AnzahlFluegel <= 0) {
        return 2;
    }
    if (NichtPositiv(w.m_Schnellaufzahl)) {
        return 3;
    }
    if (NichtAnteil(w.m_FluegelbreiteLin)) {
        return 14;
    }
    if (NichtAnteil(w.m_EinbauwinkelLin)) {
        return 13;
    }
    if (VariationAktiv(w.m_Vereinfachung) && NichtAnteil(w.m_VariationM3a)) {
        return 7;
    }
    if (VariationAktiv(w.m_Vereinfachung) && NichtAnteil(w.m_VariationM3b)) {
        return 8;
    }
    // A hub as wide as the rotor leaves no blade: the engine refuses 1.0, so the data sheet
    // does as well, with the hub's own message.
    if (!(w.m_Nabe > 0.0F && w.m_Nabe < 1.0F)) {
        return 6;
    }
    if (w.m_ProfilDatei.empty()) {
        return 9;
    }
    if (NichtPositiv(w.m_Windgeschwindigkeit)) {
        return 4;
    }
    if (NichtPositiv(w.m_Leistung)) {
        return 1;
    }
    if (NichtAnteil(w.m_Wirkungsgrad)) {
        return 5;
    }
    // The engine divides by the glide ratio; the table has a message for it.
    if (NichtPositiv(w.m_Gleitzahl)) {
        return 11;
    }
    // Without a method nothing would be drawn, and nothing would say why.
    if (!MethodeGewaehlt(w.m_Vereinfachung)) {
        return 12;
    }
    return 0;
}

std::string DatenblattFehlertext(int nummer) {
    const bool bekannt = nummer > 0 && nummer < static_cast<int>(kDatenblattMeldungen.size());
    return std::string("Fehler im Datenblatt !!\n") +
           kDatenblattMeldungen[bekannt ? static_cast<std::size_t>(nummer) : 0] + "\nBitte ändern.";
}

bool SpeichereDatenblatt(const DatenblattWerte& w, CRuvekDoc& dokument) {
    RadDaten d = dokument.m_Daten;
    if (!SetzeProfilDatei(d, w.m_ProfilDatei)) {
        return false;
    }
    d.m_Anstellwinkel = static_cast<double>(w.m_Anstellwinkel);
    d.m_Auftriebsbeiwert = static_cast<double>(w.m_Auftriebsbeiwert);
    d.m_Gleitzahl = static_cast<double>(w.m_Gleitzahl);
    d.m_AnzahlFluegel = w.m_AnzahlFluegel;
    d.m_Schnellaufzahl = static_cast<double>(w.m_Schnellaufzahl);
    d.m_FluegelbreiteLin = static_cast<double>(w.m_FluegelbreiteLin);
    d.m_EinbauwinkelLin = static_cast<double>(w.m_EinbauwinkelLin);
    d.m_VariationM3a = static_cast<double>(w.m_VariationM3a);
    d.m_VariationM3b = static_cast<double>(w.m_VariationM3b);
    d.m_Nabe = static_cast<double>(w.m_Nabe);
    d.m_Windgeschwindigkeit = static_cast<double>(w.m_Windgeschwindigkeit);
    d.m_Leistung = static_cast<double>(w.m_Leistung);
    d.m_Wirkungsgrad = static_cast<double>(w.m_Wirkungsgrad);
    d.m_Methode = MethodeGewaehlt(w.m_Vereinfachung) ? w.m_Vereinfachung + 1 : 0;
    d.m_NeuBerechnen = 1;
    dokument.m_Daten = d;
    // Marks the document modified and lets its views repaint.
    dokument.MeldeAenderung(Datenaenderung::Datenblatt);
    return true;
}

bool FuehreDatenblattAus(CRuvekDoc& dokument,
                         const std::function<bool(DatenblattWerte&)>& zeigeDialog) {
    DatenblattWerte werte = DatenblattAusRadDaten(dokument.m_Daten);
    if (!zeigeDialog(werte)) {
        return false;
    }
    for (int nummer = PruefeDatenblatt(werte); nummer != 0; nummer = PruefeDatenblatt(werte)) {
        ZeigeMeldung(DatenblattFehlertext(nummer), Knoepfe::OK);
        if (!zeigeDialog(werte)) {
            return false;
        }
    }
    return SpeichereDatenblatt(werte, dokument);
}

int DatenblattRegelfeld(int nummer) {
    // Indexed by the message number; 11 and 12 name no field that a rule checks.
    static constexpr std::array<int, 15> kFelder = {
        0,
        kFeldLeistung,
        kFeldAnzahlFluegel,
        kFeldSchnellaufzahl,
        kFeldWindgeschwindigkeit,
        kFeldWirkungsgrad,
        kFeldNabe,
        kFeldVariationM3a,
        kFeldVariationM3b,
        kFeldProfilDatei,
        kFeldAuftriebsbeiwert,
        kFeldGleitzahl,
        0,
        kFeldEinbauwinkelLin,
        kFeldFluegelbreiteLin,
    };
    return nummer > 0 && nummer < static_cast<int>(kFelder.size())
               ? kFelder[static_cast<std::size_t>(nummer)]
               : 0;
}

int DatenblattFeldNummer(std::string_view name) {
    for (const DatenblattFeld& f : kDatenblattFelder) {
        if (name == f.m_Name) {
            return f.m_Feld;
        }
    }
    return 0;
}

std::string DatenblattFeldName(int feld) {
    for (const DatenblattFeld& f : kDatenblattFelder) {
        if (feld == f.m_Feld) {
            return f.m_Name;
        }
    }
    return {};
}

namespace {

namespace fs = std::filesystem;

// The folder as a path that every file in it or below it begins with, part by part.
fs::path AlsOrdner(const fs::path& ordner) {
    fs::path p = ordner.lexically_normal();
    return p.has_filename() ? p : p.parent_path();
}

bool BeginntMit(const fs::path& pfad, const fs::path& anfang) {
    auto p = pfad.begin();
    for (auto a = anfang.begin(); a != anfang.end(); ++a, ++p) {
        if (p == pfad.end() || *p != *a) {
            return false;
        }
    }
    return p != pfad.end(); // the folder itself is no file in it
}

} // namespace

std::string ProfilnameFuerPfad(const std::string& pfad, const std::string& ordner) {
    const fs::path basis = AlsOrdner(fs::path(ordner));
    const fs::path datei = (basis / fs::path(pfad)).lexically_normal();
    if (BeginntMit(datei, basis)) {
        return datei.lexically_relative(basis).generic_string();
    }
    return datei.generic_string();
}

std::string Entwurfsordner(const CRuvekDoc& dokument) {
    std::error_code fehler;
    const fs::path arbeit = fs::current_path(fehler);
    if (dokument.GetPathName().empty()) {
        return arbeit.string();
    }
    const fs::path datei = (arbeit / fs::path(dokument.GetPathName())).lexically_normal();
    const fs::path ordner = datei.parent_path();
    // A design opened through a symbolic link keeps its profile beside the file it leads to:
    // where the link's folder holds no such profile, the design's folder is the target's.
    const fs::path profil = fs::path(ProfilDateiName(dokument.m_Daten));
    if (profil.empty() || profil.is_absolute() || fs::exists(ordner / profil, fehler) ||
        !fs::is_symlink(datei, fehler)) {
        return ordner.string();
    }
    const fs::path ziel = fs::canonical(datei, fehler);
    if (fehler || !fs::exists(ziel.parent_path() / profil, fehler)) {
        return ordner.string();
    }
    return ziel.parent_path().string();
}
