/*
 * Carries the section count and the section options between the design record, the dialog values
 * and the edit texts. The section options and the large profile print share the exchange of
 * position and scale; the section options add the file name and the export tick. Number ranges are
 * checked in the exchange, so the storing functions rely on it having run.
 */
#include "doc/Schnittdialoge.h"

#include "platform/Feldtext.h"
#include "platform/Meldung.h"

SchnittAnzahlWerte SchnittAnzahlAusRadDaten(const RadDaten& d) {
    return SchnittAnzahlWerte{d.m_AnzahlSchnitte};
}

void TauscheSchnittAnzahl(CDatenaustausch& dx, SchnittAnzahlWerte& w) {
    // The number is exchanged first, and the range check then works on that value: 1 and 100 pass,
    // 0 and 101 do not.
    dx.Ganzzahl(kFeldAnzahlSchnitte, w.m_AnzahlSchnitte);
    dx.GanzzahlZwischen(kFeldAnzahlSchnitte, w.m_AnzahlSchnitte, kWenigsteSchnitte,
                        kMeisteSchnitte);
}

void SpeichereSchnittAnzahl(const SchnittAnzahlWerte& w, RadDaten& d) {
    d.m_AnzahlSchnitte = w.m_AnzahlSchnitte;
}

SchnittWerte SchnittWerteAusRadDaten(const RadDaten& d) {
    SchnittWerte w;
    w.m_SchnittPosition = VerengeAufFloat(d.m_SchnittPosition);
    w.m_Massstab = VerengeAufFloat(d.m_Massstab);
    return w;
}

bool SchnittDateiAktiv(std::int32_t schnittSpeichern) {
    return schnittSpeichern != 0;
}

namespace {

// A scale 1:n with n of 0 or less has no size to draw at.
void TauschePositionUndMassstab(CDatenaustausch& dx, SchnittWerte& w) {
    dx.Zahl(kFeldSchnittPosition, w.m_SchnittPosition);
    dx.Zahl(kFeldMassstab, w.m_Massstab);
    // The bound itself is refused, so a scale of 0 fails.
    dx.ZahlGroesserAls(kFeldMassstab, w.m_Massstab, 0.0F);
}

} // namespace

void TauscheSchnittWerte(CDatenaustausch& dx, SchnittWerte& w) {
    TauschePositionUndMassstab(dx, w);
    dx.Name(kFeldSchnittDatei, w.m_SchnittDatei, kSchnittDateiZeichen);
}

void TauscheGrossdruckWerte(CDatenaustausch& dx, SchnittWerte& w) {
    TauschePositionUndMassstab(dx, w);
}

bool SpeichereSchnittWerte(const SchnittWerte& w, RadDaten& d) {
    const bool speichern = w.m_SchnittSpeichern != 0;
    if (speichern && w.m_SchnittDatei.empty()) {
        ZeigeMeldung(kMeldungSchnittDateiFehlt, Knoepfe::OK);
        return false;
    }
    // All changes go into a copy that replaces the record at the end, so a refused name leaves
    // position, scale and tick untouched too.
    RadDaten neu = d;
    // The exchange has already refused a name that does not fit; this keeps the record whole
    // for values that did not come through it.
    if (!SetzeSchnittDatei(neu, w.m_SchnittDatei)) {
        return false;
    }
    neu.m_SchnittPosition = static_cast<double>(w.m_SchnittPosition);
    neu.m_Massstab = static_cast<double>(w.m_Massstab);
    neu.m_SchnittSpeichern = speichern ? 1 : 0;
    d = neu;
    return true;
}

void SpeichereGrossdruckWerte(const SchnittWerte& w, RadDaten& d) {
    // The tick and file name in the values are left aside, so the record keeps its own.
    d.m_SchnittPosition = static_cast<double>(w.m_SchnittPosition);
    d.m_Massstab = static_cast<double>(w.m_Massstab);
}
