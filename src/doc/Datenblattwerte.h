#pragma once

// The data sheet without its widgets: the dialog's values and where they come from and go to
// in the record, the exchange with the edit texts, the rules its entries must pass and the
// messages for a broken rule, and the command's run from filling to storing.

#include "doc/RadDaten.h"
#include "platform/Datenaustausch.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class CRuvekDoc;

// Control ids of the data sheet's edit fields.
inline constexpr int kFeldLeistung = 1001;
inline constexpr int kFeldAnzahlFluegel = 1002;
inline constexpr int kFeldSchnellaufzahl = 1003;
inline constexpr int kFeldWindgeschwindigkeit = 1005;
inline constexpr int kFeldWirkungsgrad = 1006;
inline constexpr int kFeldAnstellwinkel = 1007;
inline constexpr int kFeldAuftriebsbeiwert = 1008;
inline constexpr int kFeldGleitzahl = 1009;
inline constexpr int kFeldNabe = 1010;
inline constexpr int kFeldProfilDatei = 1011;
inline constexpr int kFeldVariationM3a = 1012;
inline constexpr int kFeldVariationM3b = 1013;
inline constexpr int kFeldEinbauwinkelLin = 1020;
inline constexpr int kFeldFluegelbreiteLin = 1022;
// The six method buttons are 1024 to 1029; the button of index i is kErsterMethodenknopf + i.
inline constexpr int kErsterMethodenknopf = 1024;
inline constexpr int kMethodenknoepfe = 6;

inline constexpr std::size_t kProfilDateiZeichen = 30;

// The edit fields by the dialog member's name without "m_", in the members' order: the names
// the command line takes and prints. The method buttons go by kDatenblattMethode.
struct DatenblattFeld {
    const char* m_Name;
    int m_Feld; // control id
};
inline constexpr std::array<DatenblattFeld, 14> kDatenblattFelder = {{
    {"Anstellwinkel", kFeldAnstellwinkel},
    {"Auftriebsbeiwert", kFeldAuftriebsbeiwert},
    {"Gleitzahl", kFeldGleitzahl},
    {"AnzahlFluegel", kFeldAnzahlFluegel},
    {"Schnellaufzahl", kFeldSchnellaufzahl},
    {"FluegelbreiteLin", kFeldFluegelbreiteLin},
    {"EinbauwinkelLin", kFeldEinbauwinkelLin},
    {"VariationM3a", kFeldVariationM3a},
    {"VariationM3b", kFeldVariationM3b},
    {"Nabe", kFeldNabe},
    {"ProfilDatei", kFeldProfilDatei},
    {"Windgeschwindigkeit", kFeldWindgeschwindigkeit},
    {"Leistung", kFeldLeistung},
    {"Wirkungsgrad", kFeldWirkungsgrad},
}};
inline constexpr const char* kDatenblattMethode = "Vereinfachung";

// The control id of the edit field of that name, 0 for none; and the name of a control id
// (empty for none).
int DatenblattFeldNummer(std::string_view name);
std::string DatenblattFeldName(int feld);

// The dialog's values, single precision where the record holds doubles. m_Vereinfachung is
// the index of the chosen method button, -1 for none.
struct DatenblattWerte {
    float m_Anstellwinkel = 0;
    float m_Auftriebsbeiwert = 0;
    float m_Gleitzahl = 0;
    std::int32_t m_AnzahlFluegel = 0;
    float m_Schnellaufzahl = 0;
    float m_FluegelbreiteLin = 0;
    float m_EinbauwinkelLin = 0;
    float m_VariationM3a = 0;
    float m_VariationM3b = 0;
    float m_Nabe = 0;
    std::string m_ProfilDatei; // UTF-8
    float m_Windgeschwindigkeit = 0;
    float m_Leistung = 0;
    float m_Wirkungsgrad = 0;
    int m_Vereinfachung = -1;
};

// The view's message table, indexed by the result of PruefeDatenblatt; entry 0 is empty.
extern const std::array<const char*, 15> kDatenblattMeldungen;

// The dialog filled from the record: doubles narrowed to float, the profile name as UTF-8,
// the button of the record's method (none for a method outside 1 to 6).
DatenblattWerte DatenblattAusRadDaten(const RadDaten& daten);

// The edit fields in their exchange order; the method buttons are the widget's. The profile
// name takes at most kProfilDateiZeichen characters of Windows-1252.
void TauscheDatenblatt(CDatenaustausch& dx, DatenblattWerte& werte);

// The two variation fields are editable only with simplification method 3 chosen; their values
// are exchanged and stored all the same.
bool VariationAktiv(int vereinfachung);

// 0 when the entries pass every rule, else the number of the first broken rule's message.
int PruefeDatenblatt(const DatenblattWerte& werte);

// The field a broken rule (nummer 1 to 14) is about, which the dialog shows again with the
// focus; 0 for no number of a rule.
int DatenblattRegelfeld(int nummer);

// The text shown for a broken rule (nummer 1 to 14).
std::string DatenblattFehlertext(int nummer);

// Stores the entries into the document's record (floats widened), with the method of the
// chosen button, asks for the curves to be recomputed and tells the document's listeners of
// the new data sheet, which marks the document modified. False, with nothing changed, when the
// profile name does not fit the record, which the exchange already refuses.
bool SpeichereDatenblatt(const DatenblattWerte& werte, CRuvekDoc& dokument);

// The data-sheet command: fills the values from the document, lets zeigeDialog show them (it
// returns true for OK, with the values as confirmed), and shows the message of a broken rule
// and the dialog again with the entries made, until they pass or the dialog is cancelled.
// True when the entries were stored (and the views told).
bool FuehreDatenblattAus(CRuvekDoc& dokument,
                         const std::function<bool(DatenblattWerte&)>& zeigeDialog);

// The profile name to put into the data sheet for a profile file chosen by its path: relative
// to the design's folder when the file lies in that folder or below it, else the absolute
// path; lexically normalised, with '/' between the parts. A relative pfad counts from ordner.
// The name then has to pass the field's rules like a typed one.
std::string ProfilnameFuerPfad(const std::string& pfad, const std::string& ordner);

// The design's folder: that of its file, or the working directory for a design never saved. A
// design opened through a symbolic link whose folder holds no profile of the record's relative
// name has the folder of the link's target, when the profile lies there.
std::string Entwurfsordner(const CRuvekDoc& dokument);
