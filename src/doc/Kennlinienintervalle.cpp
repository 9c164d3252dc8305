/*
 * Moves the chart's axis limits and grid divisions between the design record, the dialog values
 * and the edit texts. Typed manual limits run through a working copy of the values, and the record
 * is written once the exchange has accepted the texts.
 */
#include "doc/Kennlinienintervalle.h"

#include "platform/Feldtext.h"

KennlinienWerte KennlinienWerteAusRadDaten(const RadDaten& d) {
    KennlinienWerte w;
    w.m_Automatik = d.m_Automatik;
    w.m_MaxX = VerengeAufFloat(d.m_MaxX);
    w.m_MaxY = VerengeAufFloat(d.m_MaxY);
    w.m_MinX = VerengeAufFloat(d.m_MinX);
    w.m_MinY = VerengeAufFloat(d.m_MinY);
    w.m_TeilungX = d.m_TeilungX;
    w.m_TeilungY = d.m_TeilungY;
    return w;
}

void TauscheKennlinienWerte(CDatenaustausch& dx, KennlinienWerte& w) {
    dx.Zahl(kFeldMaxX, w.m_MaxX);
    dx.Zahl(kFeldMaxY, w.m_MaxY);
    dx.Zahl(kFeldMinX, w.m_MinX);
    dx.Zahl(kFeldMinY, w.m_MinY);
    dx.Ganzzahl(kFeldTeilungX, w.m_TeilungX);
    dx.Ganzzahl(kFeldTeilungY, w.m_TeilungY);
}

void SpeichereKennlinienWerte(const KennlinienWerte& w, RadDaten& d) {
    // A check box has two states, whatever number a file had put into the dialog.
    d.m_Automatik = w.m_Automatik != 0 ? 1 : 0;
    // Widening a float is exact, so the record gets what the dialog held: 0.5 stays 0.5, while a
    // typed 0.1 is stored as about 0.1000000015.
    d.m_MaxX = static_cast<double>(w.m_MaxX);
    d.m_MaxY = static_cast<double>(w.m_MaxY);
    d.m_MinX = static_cast<double>(w.m_MinX);
    d.m_MinY = static_cast<double>(w.m_MinY);
    d.m_TeilungX = w.m_TeilungX;
    d.m_TeilungY = w.m_TeilungY;
    d.m_NeuBerechnen = 1;
}

std::optional<Feldfehler> SetzeManuelleIntervalle(RadDaten& d,
                                                  const std::array<std::string, 6>& texte) {
    KennlinienWerte w = KennlinienWerteAusRadDaten(d);
    // The exchange covers the edit fields but not the check box, so the tick has to be cleared
    // here.
    w.m_Automatik = 0;
    // The texts come minimum first while the exchange takes the maximum first, so each text is
    // tied to its control id.
    const Feldtexte felder = {{kFeldMinX, texte[0]},     {kFeldMaxX, texte[1]},
                              {kFeldMinY, texte[2]},     {kFeldMaxY, texte[3]},
                              {kFeldTeilungX, texte[4]}, {kFeldTeilungY, texte[5]}};
    if (std::optional<Feldfehler> fehler = LiesFelder(felder, w, TauscheKennlinienWerte)) {
        return fehler;
    }
    SpeichereKennlinienWerte(w, d);
    return std::nullopt;
}
