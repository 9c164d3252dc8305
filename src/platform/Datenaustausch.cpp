/*
 * Moves values between a dialog's variables and its map of field texts, in the direction fixed at
 * construction. When filling, each exchange method stores a text and returns. When reading, it
 * parses the text and either assigns the value or records a refusal in m_Fehler. From then on
 * Aktiv() is false and the remaining calls do nothing, so a range check belongs directly after the
 * call that read its value.
 */
#include "platform/Datenaustausch.h"

#include "platform/Feldtext.h"
#include "platform/Text.h"

#include <cmath>
#include <utility>

const std::string& CDatenaustausch::TextVon(int feld) const {
    // A field the widget did not hand over reads as empty, which no number passes.
    static const std::string leer;
    // find instead of operator[], which would insert an entry for a missing field.
    auto it = m_Texte.find(feld);
    return it == m_Texte.end() ? leer : it->second;
}

// Callers check Aktiv() first, so the first refusal is never overwritten by a later one.
void CDatenaustausch::Verweigere(int feld, std::string meldung) {
    m_Fehler = Feldfehler{feld, std::move(meldung), TextVon(feld)};
}

void CDatenaustausch::Zahl(int feld, float& wert) {
    if (!Liest()) {
        m_Texte[feld] = FeldtextZahl(wert);
        return;
    }
    if (!Aktiv()) {
        return;
    }
    // The untouched text is compared before parsing: 1234567 is shown as "1.23457e+06", which
    // would read back as 1234570.
    const std::string& text = TextVon(feld);
    // A value that is not finite shows as "inf" or "nan", which is no number: it cannot come
    // back unchanged into the record.
    if (std::isfinite(wert) && text == FeldtextZahl(wert)) {
        return;
    }
    if (std::optional<float> zahl = ZahlAusFeldtext(text)) {
        wert = *zahl;
    } else {
        Verweigere(feld, kMeldungKeineZahl);
    }
}

void CDatenaustausch::Ganzzahl(int feld, std::int32_t& wert) {
    if (!Liest()) {
        m_Texte[feld] = FeldtextGanzzahl(wert);
        return;
    }
    if (!Aktiv()) {
        return;
    }
    if (std::optional<std::int32_t> zahl = GanzzahlAusFeldtext(TextVon(feld))) {
        wert = *zahl;
    } else {
        Verweigere(feld, kMeldungKeineGanzeZahl);
    }
}

void CDatenaustausch::Text(int feld, std::string& wert, std::size_t hoechstens) {
    if (!Liest()) {
        m_Texte[feld] = wert;
        return;
    }
    if (!Aktiv()) {
        return;
    }
    const std::string& text = TextVon(feld);
    if (Utf8Laenge(text) > hoechstens) {
        Verweigere(feld, MeldungMit(kMeldungZuVieleZeichen, std::to_string(hoechstens)));
        return;
    }
    wert = text;
}

// Text works on a copy, so wert keeps its old content when the character check below refuses. When
// filling, or after Text refused, the method ends at Aktiv().
void CDatenaustausch::Name(int feld, std::string& wert, std::size_t hoechstens) {
    std::string neu = wert;
    Text(feld, neu, hoechstens);
    if (!Aktiv()) {
        return;
    }
    std::optional<std::string> bytes = Utf8NachCp1252(neu);
    if (!bytes || bytes->find('\0') != std::string::npos) {
        Verweigere(feld, kMeldungZeichensatz);
        return;
    }
    wert = std::move(neu);
}

void CDatenaustausch::GanzzahlZwischen(int feld, std::int32_t wert, std::int32_t min,
                                       std::int32_t max) {
    // Both limits are allowed: with 1 and 10, the values 1 and 10 pass while 0 and 11 are refused.
    if (Aktiv() && (wert < min || wert > max)) {
        Verweigere(feld, MeldungMit(kMeldungGanzeZahlZwischen, FeldtextGanzzahl(min),
                                    FeldtextGanzzahl(max)));
    }
}

void CDatenaustausch::ZahlGroesserAls(int feld, float wert, float grenze) {
    // Written as a negated comparison so that NaN is refused too; wert <= grenze would let it
    // pass.
    if (Aktiv() && !(wert > grenze)) {
        Verweigere(feld, MeldungMit(kMeldungZahlGroesserAls, FeldtextZahl(grenze)));
    }
}
